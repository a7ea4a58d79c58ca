#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace qm530::test {

// The device simulator as a child process on a pty of its own. Its log lines
// tell the test what the device saw.
class SimulatorProcess final {
public:
    // The command line as options; arguments() gives the simulator's flags.
    struct Options {
        bool fast = true; // no line-time emulation
        int baud = 19200;
        QString fault;    // "", "silent", "refuse", ...
        QString loadFile; // tables to start with
        QString dumpFile; // where it writes its tables after every change
        QStringList arguments() const;
    };

    SimulatorProcess() = default;
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    // Starts it and waits for the line that names its device.
    bool start(const QStringList& arguments = {QStringLiteral("--fast")});
    bool start(const Options& options) { return start(options.arguments()); }
    QString devicePath() const { return m_devicePath; }
    // Waits (running the event loop) for a log line containing text.
    bool waitForLine(const QString& text, int msecs = 5000);
    QStringList lines() const { return m_lines; }
    // Whether a log line read so far contains text (does not wait).
    bool hasLine(const QString& text) const;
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
