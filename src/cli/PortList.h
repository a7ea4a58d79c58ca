#pragma once

#include "cli/CommandReport.h"

#include <QString>

namespace qm530::cli {

// ports: the serial ports the system reports, and the one qm530ctl would use.
CommandReport listPorts(const QString& defaultPort);

} // namespace qm530::cli
