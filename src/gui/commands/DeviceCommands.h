#pragma once

#include "core/schedule/SerialSpeed.h"

#include <QtGlobal>

namespace qm530 {

class CommandContext;
class DocumentCommands;

// The commands that talk to the device: Time setting, Download (with its
// read-back), Upload and the device backup; and the serial speed and port they
// use. An Upload is one step of the history.
class DeviceCommands final {
    Q_DISABLE_COPY_MOVE(DeviceCommands)

public:
    // The backup folder is chosen where the documents choose their files.
    DeviceCommands(CommandContext& context, DocumentCommands& documents)
        : m_context(context)
        , m_documents(documents) {}

    void timeSetting();
    // Sends the ticked weekdays; with Verify on, reads them back and compares.
    void download();
    // Reads the ticked weekdays into the week.
    void upload();
    // All seven weekdays of the device into a new file; the week here stays.
    void backUpDevice();
    void chooseBaudrate(SerialSpeed::Choice choice);
    // The serial port that stands for COM1.
    void choosePort();

private:
    // A port setting that names no serial port says so.
    void hintAtThePort();

    CommandContext& m_context;
    DocumentCommands& m_documents;
};

} // namespace qm530
