/*
 * Runs the commands that need the serial port, each from its dialog to the closing status line and
 * the return of the focus. Time setting, Download and Upload clear m_deviceStatusGiven before
 * their dialog opens, and the port hint at their end is given only if the flag is still clear.
 * Download and Upload work on the week's tables and not on the list, so both commit the list's
 * rows first.
 */
#include "gui/commands/DeviceCommands.h"

#include "adapters/settings/AppSettings.h"
#include "core/editing/ScheduleState.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/DocumentCommands.h"
#include "gui/commands/DownloadReadBack.h"
#include "gui/device/DownloadDialog.h"
#include "gui/device/TimeSettingDialog.h"
#include "gui/device/UploadDialog.h"
#include "gui/files/FileChooser.h"
#include "gui/port/PortDialog.h"
#include "gui/port/SystemPorts.h"
#include "gui/schedule/ScheduleView.h"
#include "gui/widgets/MessageBoxes.h"

#include <QDir>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

void DeviceCommands::timeSetting() {
    if (refusedWhileBackingUp(u"Time setting"_s))
        return;
    m_deviceStatusGiven = false;
    {
        TimeSettingDialog dialog(m_context.state().speed.baudRate(), m_context.settings(),
                                 m_context.messages(), m_context.dialogParent());
        // The text goes through reportDeviceStatus and not straight to the context, because only
        // that sets the flag which keeps the port hint from replacing it.
        QObject::connect(&dialog, &TimeSettingDialog::statusMessage, &m_context,
                         [this](const QString& text) { reportDeviceStatus(text); });
        dialog.exec();
    }
    hintAtThePort();
    returnFocusToList();
}

bool DeviceCommands::refusedWhileBackingUp(const QString& command) {
    if (!m_backup.isRunning())
        return false;
    // The command's name fills the gap, so a refused Download reads "Download waits: the device is
    // being backed up."
    const QString text =
        u"%1 waits: the device is being backed up. Try again when the backup is done."_s.arg(
            command);
    m_context.messages().show(
        UserMessage{.text = text.toStdString(), .title = {}, .icon = UserMessage::Icon::Warning},
        m_backup.progressWindow());
    return true;
}

void DeviceCommands::reportDeviceStatus(const QString& text) {
    m_deviceStatusGiven = true;
    m_context.reportStatus(text);
}

void DeviceCommands::hintAtThePort() {
    if (m_deviceStatusGiven)
        return;
    // An empty hint means that there is nothing to say about the port, and the status bar keeps
    // its text.
    const QString hint = devicePathHint(m_context.settings().serialDevicePath(1));
    if (!hint.isEmpty())
        m_context.reportStatus(hint);
}

void DeviceCommands::returnFocusToList() {
    QWidget& list = m_context.view();
    // The window is activated first, since a widget receives the keys only while its window is the
    // active one.
    list.activateWindow();
    list.setFocus(Qt::OtherFocusReason);
}

void DeviceCommands::download() {
    if (refusedWhileBackingUp(u"Download"_s))
        return;
    m_deviceStatusGiven = false;
    // The dialog sends from the tables, and the read-back compares with them too, so rows still
    // only in the list would be missing from both.
    m_context.commitShownList();
    ScheduleState& state = m_context.state();
    // No verdict of an earlier run stays on screen while this one goes.
    m_context.reportStatus({});
    // Stays empty when the dialog did not complete or Verify was off, and the read-back is then
    // skipped. The weekdays and the position are copied out because the dialog is gone by the time
    // they are used.
    std::vector<Weekday> toVerify;
    QPoint where;
    {
        DownloadDialog dialog(state.tables, state.speed.baudRate(), m_context.settings(),
                              m_context.messages(), m_context.dialogParent());
        dialog.exec();
        if (dialog.completed() && dialog.verifyWanted())
            toVerify = dialog.sentWeekdays();
        where = dialog.pos();
    } // the dialog closes its port: the read-back opens it again
    if (!toVerify.empty()) {
        const DownloadVerdict verdict = verifyDownload(m_context, toVerify, where);
        const QString headline = QString::fromStdString(verdict.headline);
        // The headline counts as a device status, so hintAtThePort below leaves it standing.
        reportDeviceStatus(headline);
        m_context.showMessage(UserMessage{.text = verdict.text,
                                          .title = {},
                                          .icon = verdict.verified ? UserMessage::Icon::Information
                                                                   : UserMessage::Icon::Warning});
    }
    hintAtThePort();
    returnFocusToList();
}

void DeviceCommands::upload() {
    if (refusedWhileBackingUp(u"Upload"_s))
        return;
    m_deviceStatusGiven = false;
    // Upload may replace the shown weekday: the list's edits are committed first.
    m_context.commitShownList();
    ScheduleState& state = m_context.state();
    // The whole dialog runs inside the recorded change, so that however many weekdays it replaces,
    // they are undone together. The reload belongs inside as well, as it brings the list in line
    // with the tables.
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
    returnFocusToList();
}

void DeviceCommands::backUpDevice() {
    if (refusedWhileBackingUp(u"Back up Device"_s))
        return;
    AppSettings& settings = m_context.settings();
    // The chooser opens at the folder of the last backup, or at the home folder while none is
    // remembered.
    const QString start =
        settings.backupFolder().isEmpty() ? QDir::homePath() : settings.backupFolder();
    const QString folder = m_documents.fileChooser().chooseFolder(m_context.dialogParent(), start);
    // An empty name means that no folder was chosen: the remembered folder stays and no backup
    // starts.
    if (folder.isEmpty())
        return;
    // Stored before the run, so the next backup starts from this folder even if this one fails.
    settings.setBackupFolder(folder);
    const DeviceBackup::Result result =
        m_backup.run(folder, settings.serialDevicePath(1), m_context.state().speed.baudRate(),
                     m_context.dialogParent());
    // The progress window is gone: the result goes over the main window.
    m_context.showMessage(UserMessage{.text = result.text.toStdString(),
                                      .title = {},
                                      .icon = result.made ? UserMessage::Icon::Information
                                                          : UserMessage::Icon::Warning});
    m_context.reportStatus(result.text);
    returnFocusToList();
}

// Takes effect with the next device command, as each one reads the baud rate when it starts.
void DeviceCommands::chooseBaudrate(SerialSpeed::Choice choice) {
    m_context.state().speed.choose(choice);
}

void DeviceCommands::choosePort() {
    PortDialog::chooseCom1(m_context.settings(), m_context.dialogParent());
    returnFocusToList();
}

} // namespace qm530
