#pragma once

#include "cli/CommandReport.h"

#include <QString>

#include <optional>
#include <string>

namespace qm530 {
class AppSettings;
}

namespace qm530::cli {

// The serial device one run talks to, and where that choice came from, so
// that a device error can say which port it tried and how to pick another.
struct PortChoice {
    enum class Origin { Option, Environment, Settings };
    QString path;
    Origin origin = Origin::Settings;
    QString variable; // the environment variable, for Origin::Environment

    // "on /dev/ttyS0, from the settings; use --port", "on /dev/pts/3, from --port"
    std::string description() const;
};

// --port when given, else the program's COM1 (its environment override first).
PortChoice choosePort(const std::optional<std::string>& requested, const AppSettings& settings);

// A port or device failure names the port it happened on; other reports pass as they are.
CommandReport withPortNamed(CommandReport report, const PortChoice& port);

} // namespace qm530::cli
