#pragma once

#include "core/schedule/SerialSpeed.h"
#include "gui/device/DeviceBackup.h"

#include <QString>
#include <QtGlobal>

namespace qm530 {

class CommandContext;
class DocumentCommands;

// The commands that talk to the device: Time setting, Download (with its
// read-back), Upload and the device backup; and the serial speed and port they
// use. An Upload is one step of the history. While a backup runs the device
// is the backup's: the other device commands are refused with a message over
// its progress window. After each device dialog the keys are the list's again.
class DeviceCommands final {
    Q_DISABLE_COPY_MOVE(DeviceCommands)

public:
    // The backup folder is chosen where the documents choose their files.
    DeviceCommands(CommandContext& context, DocumentCommands& documents)
        : m_context(context)
        , m_documents(documents) {}

    void timeSetting();
    // Sends the ticked weekdays; with Verify on, reads them back and compares,
    // and ends with one verdict: a box and its headline in the status bar.
    void download();
    // Reads the ticked weekdays into the week.
    void upload();
    // All seven weekdays of the device into a new file; the week here stays.
    void backUpDevice();
    void chooseBaudrate(SerialSpeed::Choice choice);
    // The serial port that stands for COM1.
    void choosePort();

    // True while a backup holds the device.
    bool isBackingUp() const { return m_backup.isRunning(); }

private:
    // Refuses a device command while a backup runs, saying so over its window.
    bool refusedWhileBackingUp(const QString& command);
    // A status line about the device; no hint replaces it in the same command.
    void reportDeviceStatus(const QString& text);
    // A port setting that names no serial port says so, unless the command
    // has already said something about the device.
    void hintAtThePort();
    // The keys go back to the list, in its window, when a device dialog closes.
    void returnFocusToList();

    CommandContext& m_context;
    DocumentCommands& m_documents;
    DeviceBackup m_backup;
    bool m_deviceStatusGiven = false;
};

} // namespace qm530
