#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace qm530::test {

// The device simulator as a child process on a pty of its own. Its log lines
// tell the test what the device saw.
class SimulatorProcess final {
public:
    SimulatorProcess() = default;
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    // Starts it and waits for the line that names its device.
    bool start(const QStringList& arguments = {QStringLiteral("--fast")});
    QString devicePath() const { return m_devicePath; }
    // Waits (running the event loop) for a log line containing text.
    bool waitForLine(const QString& text, int msecs = 5000);
    QStringList lines() const { return m_lines; }
    void kill();
    // SIGTERM, as a user's Ctrl+C or a service stop; the exit code, -1 if it did not end.
    int terminate();

private:
    void readLines();

    QProcess m_process;
    QString m_devicePath;
    QStringList m_lines;
    QByteArray m_partial;
};

} // namespace qm530::test
