#pragma once

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace qm530 {

// Reads all seven weekdays of the device into a new schedule file in a
// folder (named by the date and time, never replacing a file), through
// qm530ctl in a process of its own: it has its own data source, so the week
// in the window and the file in use stay exactly as they are.
class DeviceBackup final {
    Q_DISABLE_COPY_MOVE(DeviceBackup)

public:
    struct Result {
        bool made = false;
        QString text; // what was written, or why nothing was
    };

    DeviceBackup() = default;

    // qm530ctl beside the program, else on the PATH; empty when there is none.
    static QString controlToolPath();

    // Runs the backup with a progress window that shows at once, holds the
    // parent window while it runs and can cancel it.
    Result run(const QString& folder, const QString& port, int baudRate, QWidget* parent);
    // While run() is on: the port is the tool's, and anything said about the
    // device goes over the progress window, never under it.
    bool isRunning() const { return m_running; }
    QWidget* progressWindow() const;

private:
    bool m_running = false;
    QPointer<QProgressDialog> m_progress;
};

} // namespace qm530
