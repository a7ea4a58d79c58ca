#pragma once

#include <string>
#include <string_view>

namespace qm530 {

// What the system says about a serial device path before it is opened.
struct DevicePathFacts {
    bool exists = false;
    bool characterDevice = false; // a device node, not a plain file or folder
    bool pseudoTerminal = false;  // /dev/pts/N: the device simulator, or a terminal
    bool foundByScan = false;     // listed by the system's serial port scan
};

enum class DevicePathVerdict {
    Usable,     // a port the scan found, or a pseudo-terminal
    Missing,    // no such file: an adapter unplugged, or a mistyped path
    NotADevice, // a plain file or folder
    NoPort,     // a device node with no serial port behind it, e.g. /dev/ttyS0 on a PC without one
};

struct DevicePathAdvice {
    DevicePathVerdict verdict = DevicePathVerdict::Usable;
    std::string problem; // what is wrong with the path; empty when usable

    bool operator==(const DevicePathAdvice&) const = default;
};

// Whether path looks like a serial port worth opening and, when not, why.
DevicePathAdvice adviseDevicePath(std::string_view path, const DevicePathFacts& facts);

// The problem and where to choose another port, for a place outside the port
// choice (a device dialog's port line); empty when the path is usable.
std::string portChoiceHint(const DevicePathAdvice& advice);

} // namespace qm530
