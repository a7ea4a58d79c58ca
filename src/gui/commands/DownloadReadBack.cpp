#include "gui/commands/DownloadReadBack.h"

#include "core/editing/ScheduleState.h"
#include "core/exchange/WeekdayComparison.h"
#include "core/protocol/DeviceMessages.h"
#include "gui/commands/CommandContext.h"
#include "gui/device/UploadDialog.h"
#include "gui/widgets/MessageBoxes.h"

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// The boxes of a read-back: its own "Uploading complete" would only repeat
// what the comparison says; every other message (a line error, no response)
// still shows.
class ReadBackMessages final : public MessageBoxes {
public:
    explicit ReadBackMessages(MessageBoxes& boxes)
        : m_boxes(boxes) {}
    void show(const UserMessage& message, QWidget* parent) override {
        if (message != uploadingCompleteMessage())
            m_boxes.show(message, parent);
    }

private:
    MessageBoxes& m_boxes;
};

} // namespace

void verifyDownload(CommandContext& context, const std::vector<Weekday>& sent) {
    const ScheduleState& state = context.state();
    // Read into tables of their own: verifying never changes the week.
    auto readBack = std::make_unique<WeekTables>();
    ReadBackMessages messages(context.messages());
    UploadDialog dialog(*readBack, state.speed.baudRate(), context.settings(), messages,
                        context.dialogParent());
    dialog.setWindowTitle(u"Verify"_s);
    dialog.readAtOnce(sent);
    dialog.exec();
    std::vector<WeekdayDifferences> compared;
    for (const Weekday day : sent) {
        if (!dialog.exchange().replaced(day))
            return; // the read-back failed; its own message has said why
        compared.push_back(
            {day, compareWeekday(state.tables.weekday(day), readBack->weekday(day))});
    }
    const QString summary = QString::fromStdString(verificationSummary(compared));
    const bool match = std::all_of(compared.begin(), compared.end(),
                                   [](const WeekdayDifferences& d) { return d.minutes.empty(); });
    context.showMessage(
        UserMessage{.text = summary.toStdString(),
                    .title = {},
                    .icon = match ? UserMessage::Icon::Information : UserMessage::Icon::Warning});
    context.reportStatus(summary.section(u'\n', 0, 0));
}

} // namespace qm530
