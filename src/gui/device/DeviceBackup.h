#pragma once

#include <QString>

class QWidget;

namespace qm530 {

// Reads all seven weekdays of the device into a new schedule file in a
// folder (named by the date and time, never replacing a file), through
// qm530ctl in a process of its own: it has its own data source, so the week
// in the window and the file in use stay exactly as they are.
class DeviceBackup final {
public:
    struct Result {
        bool made = false;
        QString text; // what was written, or why nothing was
    };

    // qm530ctl beside the program, else on the PATH; empty when there is none.
    static QString controlToolPath();

    // Runs the backup with a busy dialog that can cancel it.
    static Result run(const QString& folder, const QString& port, int baudRate, QWidget* parent);
};

} // namespace qm530
