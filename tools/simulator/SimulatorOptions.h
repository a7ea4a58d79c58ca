#pragma once

#include "DeviceModel.h"

#include <optional>
#include <string>
#include <variant>

namespace qm530::simulator {

struct SimulatorOptions {
    std::optional<std::string> device; // a tty to serve; else a new pty pair
    int baud = 19200;
    bool fast = false; // no line-time emulation
    Fault fault = Fault::None;
    std::optional<std::string> loadFile;
    std::optional<std::string> dumpFile;
    bool help = false;
};

// The options, or the reason they make no sense.
std::variant<SimulatorOptions, std::string> parseOptions(int argc, const char* const* argv);
const char* usageText();

} // namespace qm530::simulator
