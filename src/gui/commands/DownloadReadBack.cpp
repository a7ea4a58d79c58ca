#include "gui/commands/DownloadReadBack.h"

#include "core/editing/ScheduleState.h"
#include "core/exchange/DownloadVerdict.h"
#include "core/exchange/WeekdayComparison.h"
#include "gui/commands/CommandContext.h"
#include "gui/device/UploadDialog.h"
#include "gui/widgets/MessageBoxes.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// The read-back's own boxes ("Line Error", "Communication error", "Uploading
// complete") are held back: what each meant for its weekday is in the one
// verdict that ends the Download.
class HeldBackMessages final : public MessageBoxes {
public:
    void show(const UserMessage&, QWidget*) override {}
};

} // namespace

DownloadVerdict verifyDownload(CommandContext& context, const std::vector<Weekday>& sent,
                               std::optional<QPoint> where) {
    const ScheduleState& state = context.state();
    // Read into tables of their own: verifying never changes the week.
    auto readBack = std::make_unique<WeekTables>();
    HeldBackMessages heldBack;
    UploadDialog dialog(*readBack, state.speed.baudRate(), context.settings(), heldBack,
                        context.dialogParent());
    dialog.setWindowTitle(u"Download: verifying"_s);
    if (where)
        dialog.move(*where);
    dialog.readAtOnce(sent);
    dialog.exec();
    std::vector<WeekdayVerification> verified;
    for (const Weekday day : sent) {
        WeekdayVerification weekday{.day = day, .differences = {}, .failure = {}};
        weekday.failure = dialog.exchange().failure(day);
        if (!weekday.failure)
            weekday.differences = compareWeekday(state.tables.weekday(day), readBack->weekday(day));
        verified.push_back(std::move(weekday));
    }
    return downloadVerdict(verified);
}

} // namespace qm530
