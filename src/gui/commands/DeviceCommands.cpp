#include "gui/commands/DeviceCommands.h"

#include "adapters/settings/AppSettings.h"
#include "core/editing/ScheduleState.h"
#include "core/exchange/WeekdayComparison.h"
#include "core/protocol/DeviceMessages.h"
#include "core/schedule/TableListSync.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/DocumentCommands.h"
#include "gui/device/DeviceBackup.h"
#include "gui/device/DownloadDialog.h"
#include "gui/device/TimeSettingDialog.h"
#include "gui/device/UploadDialog.h"
#include "gui/files/FileChooser.h"
#include "gui/port/PortDialog.h"
#include "gui/port/SystemPorts.h"
#include "gui/widgets/MessageBoxes.h"

#include <QDir>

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

void DeviceCommands::timeSetting() {
    TimeSettingDialog dialog(m_context.state().speed.baudRate(), m_context.settings(),
                             m_context.messages(), m_context.dialogParent());
    QObject::connect(&dialog, &TimeSettingDialog::statusMessage, &m_context,
                     &CommandContext::statusMessage);
    dialog.exec();
    hintAtThePort();
}

void DeviceCommands::hintAtThePort() {
    const QString hint = devicePathHint(m_context.settings().serialDevicePath(1));
    if (!hint.isEmpty())
        m_context.reportStatus(hint);
}

void DeviceCommands::download() {
    ScheduleState& state = m_context.state();
    commitList(state.list, state.tables);
    std::vector<Weekday> toVerify;
    {
        DownloadDialog dialog(state.tables, state.speed.baudRate(), m_context.settings(),
                              m_context.messages(), m_context.dialogParent());
        dialog.exec();
        if (dialog.completed() && dialog.verifyWanted())
            toVerify = dialog.sentWeekdays();
    } // the dialog closes its port: the read-back opens it again
    hintAtThePort();
    if (!toVerify.empty())
        verifyDownload(toVerify);
}

void DeviceCommands::verifyDownload(const std::vector<Weekday>& sent) {
    const ScheduleState& state = m_context.state();
    // Read into tables of their own: verifying never changes the week.
    auto readBack = std::make_unique<WeekTables>();
    ReadBackMessages messages(m_context.messages());
    UploadDialog dialog(*readBack, state.speed.baudRate(), m_context.settings(), messages,
                        m_context.dialogParent());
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
    m_context.showMessage(
        UserMessage{.text = summary.toStdString(),
                    .title = {},
                    .icon = match ? UserMessage::Icon::Information : UserMessage::Icon::Warning});
    m_context.reportStatus(summary.section(u'\n', 0, 0));
}

void DeviceCommands::upload() {
    // Upload may replace the shown weekday: the list's edits are committed first.
    ScheduleState& state = m_context.state();
    commitList(state.list, state.tables);
    m_context.history().recordChange(u"Upload"_s, [&] {
        UploadDialog dialog(state.tables, state.speed.baudRate(), m_context.settings(),
                            m_context.messages(), m_context.dialogParent());
        dialog.exec();
        // However it ended (OK, cancel, a line error), the list follows a weekday
        // that was replaced, and stays as it is when none was.
        if (dialog.replacedAnyWeekday())
            m_context.reloadShownWeekday();
    });
    hintAtThePort();
}

void DeviceCommands::backUpDevice() {
    AppSettings& settings = m_context.settings();
    const QString start =
        settings.backupFolder().isEmpty() ? QDir::homePath() : settings.backupFolder();
    const QString folder = m_documents.fileChooser().chooseFolder(m_context.dialogParent(), start);
    if (folder.isEmpty())
        return;
    settings.setBackupFolder(folder);
    const DeviceBackup::Result result =
        DeviceBackup::run(folder, settings.serialDevicePath(1), m_context.state().speed.baudRate(),
                          m_context.dialogParent());
    m_context.showMessage(UserMessage{.text = result.text.toStdString(),
                                      .title = {},
                                      .icon = result.made ? UserMessage::Icon::Information
                                                          : UserMessage::Icon::Warning});
    m_context.reportStatus(result.text);
}

void DeviceCommands::chooseBaudrate(SerialSpeed::Choice choice) {
    m_context.state().speed.choose(choice);
}

void DeviceCommands::choosePort() {
    PortDialog::chooseCom1(m_context.settings(), m_context.dialogParent());
}

} // namespace qm530
