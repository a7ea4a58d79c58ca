#pragma once

#include "core/port/DevicePathHint.h"
#include "core/port/PortOrder.h"

#include <QString>

#include <vector>

namespace qm530 {

// The serial ports the system finds.
std::vector<PortCandidate> scanSerialPorts();

// What the file system says about path; scanned tells whether it is a port
// the system found.
DevicePathFacts devicePathFacts(const QString& path, const std::vector<PortCandidate>& scanned);

// What is wrong with path and where to choose another port (empty when it
// looks usable), against the system's own scan: for a device dialog's port line.
QString devicePathHint(const QString& path);

} // namespace qm530
