#pragma once

#include <string>
#include <vector>

namespace qm530 {

// A serial port the system found, as the port choice lists it.
struct PortCandidate {
    std::string path;        // e.g. "/dev/ttyUSB0"
    std::string description; // what the driver or the adapter calls itself; may be empty
    bool usb = false;        // a USB adapter: the likeliest place of a timer today

    bool operator==(const PortCandidate&) const = default;
};

// Orders the ports for the choice: USB adapters first, then the others; within
// each, by path with numbers compared as numbers (ttyS2 before ttyS10).
void orderPortsForChoice(std::vector<PortCandidate>& ports);

} // namespace qm530
