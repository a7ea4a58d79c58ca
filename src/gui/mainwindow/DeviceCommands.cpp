#include "gui/mainwindow/DeviceCommands.h"

#include "adapters/settings/AppSettings.h"
#include "core/editing/ScheduleState.h"
#include "core/exchange/WeekdayComparison.h"
#include "core/protocol/DeviceMessages.h"
#include "core/schedule/TableListSync.h"
#include "gui/device/DeviceBackup.h"
#include "gui/device/DownloadDialog.h"
#include "gui/device/TimeSettingDialog.h"
#include "gui/device/UploadDialog.h"
#include "gui/files/FileChooser.h"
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

DeviceCommands::DeviceCommands(ScheduleState& state, AppSettings& settings, MessageBoxes& messages,
                               Hooks hooks, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_state(state)
    , m_settings(settings)
    , m_messages(messages)
    , m_hooks(std::move(hooks))
    , m_dialogParent(dialogParent) {}

void DeviceCommands::timeSetting() {
    TimeSettingDialog dialog(m_state.speed.baudRate(), m_settings, m_messages, m_dialogParent);
    connect(&dialog, &TimeSettingDialog::statusMessage, this, &DeviceCommands::statusMessage);
    dialog.exec();
    hintAtThePort();
}

void DeviceCommands::hintAtThePort() {
    const QString hint = devicePathHint(m_settings.serialDevicePath(1));
    if (!hint.isEmpty())
        Q_EMIT statusMessage(hint);
}

void DeviceCommands::download() {
    commitList(m_state.list, m_state.tables);
    std::vector<Weekday> toVerify;
    {
        DownloadDialog dialog(m_state.tables, m_state.speed.baudRate(), m_settings, m_messages,
                              m_dialogParent);
        dialog.exec();
        if (dialog.completed() && dialog.verifyWanted())
            toVerify = dialog.sentWeekdays();
    } // the dialog closes its port: the read-back opens it again
    hintAtThePort();
    if (!toVerify.empty())
        verifyDownload(toVerify);
}

void DeviceCommands::verifyDownload(const std::vector<Weekday>& sent) {
    // Read into tables of their own: verifying never changes the week.
    auto readBack = std::make_unique<WeekTables>();
    ReadBackMessages messages(m_messages);
    UploadDialog dialog(*readBack, m_state.speed.baudRate(), m_settings, messages, m_dialogParent);
    dialog.setWindowTitle(u"Verify"_s);
    dialog.readAtOnce(sent);
    dialog.exec();
    std::vector<WeekdayDifferences> compared;
    for (const Weekday day : sent) {
        if (!dialog.exchange().replaced(day))
            return; // the read-back failed; its own message has said why
        compared.push_back(
            {day, compareWeekday(m_state.tables.weekday(day), readBack->weekday(day))});
    }
    const QString summary = QString::fromStdString(verificationSummary(compared));
    const bool match = std::all_of(compared.begin(), compared.end(),
                                   [](const WeekdayDifferences& d) { return d.minutes.empty(); });
    m_messages.show({.text = summary.toStdString(),
                     .title = {},
                     .icon = match ? UserMessage::Icon::Information : UserMessage::Icon::Warning},
                    m_dialogParent);
    Q_EMIT statusMessage(summary.section(u'\n', 0, 0));
}

void DeviceCommands::upload() {
    // Upload may replace the shown weekday: the list's edits are committed first.
    commitList(m_state.list, m_state.tables);
    m_hooks.recordChange(u"Upload"_s, [&] {
        UploadDialog dialog(m_state.tables, m_state.speed.baudRate(), m_settings, m_messages,
                            m_dialogParent);
        dialog.exec();
        // However it ended (OK, cancel, a line error), the list follows a weekday
        // that was replaced, and stays as it is when none was.
        if (dialog.replacedAnyWeekday())
            m_hooks.reloadShownWeekday();
    });
    hintAtThePort();
}

void DeviceCommands::backUpDevice() {
    const QString start =
        m_settings.backupFolder().isEmpty() ? QDir::homePath() : m_settings.backupFolder();
    const QString folder = m_hooks.fileChooser().chooseFolder(m_dialogParent, start);
    if (folder.isEmpty())
        return;
    m_settings.setBackupFolder(folder);
    const DeviceBackup::Result result = DeviceBackup::run(folder, m_settings.serialDevicePath(1),
                                                          m_state.speed.baudRate(), m_dialogParent);
    m_messages.show(
        {.text = result.text.toStdString(),
         .title = {},
         .icon = result.made ? UserMessage::Icon::Information : UserMessage::Icon::Warning},
        m_dialogParent);
    Q_EMIT statusMessage(result.text);
}

} // namespace qm530
