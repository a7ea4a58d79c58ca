#pragma once

#include "adapters/serial/SerialLink.h"
#include "cli/ExitStatus.h"
#include "cli/ProgressReporter.h"
#include "core/exchange/ExchangeShell.h"
#include "core/schedule/WeekTables.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace qm530::cli {

class TerminalShell;

// The device at the end of one serial port for one run of qm530ctl: opens the
// port and runs the window's own Download and Upload exchanges on it through a
// TerminalShell, turning how each ended into a Failure or nothing.
class DeviceSession final {
public:
    DeviceSession(QString portPath, int baud, ProgressReporter& progress);

    // Opens the port unless it is open; the port error (missing, busy, not
    // permitted) with the reason. The exchanges below open it themselves.
    std::optional<Failure> open();

    // Sends the weekdays' tables, Monday first.
    std::optional<Failure> download(const WeekTables& tables, const std::vector<Weekday>& days);
    // ALL Clear: the empty image to all eight tables of the device.
    std::optional<Failure> clearAll();
    // Reads the weekdays into the tables; only weekdays that arrived whole are
    // replaced, and any that did not make it a failure.
    std::optional<Failure> upload(WeekTables& tables, const std::vector<Weekday>& days);

    QString portPath() const { return m_portPath; }
    SerialLink& link() { return m_link; }

private:
    // Ticks the boxes and presses Send.
    std::optional<Failure> runDownload(const WeekTables& tables,
                                       const std::vector<DeviceBox>& boxes);
    // The failure for a line that went away, naming the weekdays that were
    // through before it (doneVerb: "reached the device", "arrived").
    Failure lineLostFailure(const TerminalShell& shell, const std::string& message,
                            const char* doneVerb) const;

    QString m_portPath;
    int m_baud = 19200;
    ProgressReporter& m_progress;
    SerialLink m_link;
};

} // namespace qm530::cli
