#pragma once

#include <string>
#include <vector>

namespace qm530::cli {

// One run of qm530ctl: reads the command line, runs the command and returns
// the exit status. Needs a QCoreApplication and the private ODBC file in place.
int runControlTool(const std::vector<std::string>& arguments);

} // namespace qm530::cli
