#include "gui/commands/DeviceCommands.h"

#include "adapters/settings/AppSettings.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/DocumentCommands.h"
#include "gui/commands/DownloadReadBack.h"
#include "gui/device/DeviceBackup.h"
#include "gui/device/DownloadDialog.h"
#include "gui/device/TimeSettingDialog.h"
#include "gui/device/UploadDialog.h"
#include "gui/files/FileChooser.h"
#include "gui/port/PortDialog.h"
#include "gui/port/SystemPorts.h"

#include <QDir>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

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
        verifyDownload(m_context, toVerify);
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
