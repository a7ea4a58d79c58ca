#pragma once

#include <string>

namespace qm530::cli {

// A run stopped by Ctrl+C, kill or a hang-up still removes this file (the
// run's private data source file), then ends as the signal asks. Only one
// file; a later call replaces it.
void removeFileOnStopSignals(const std::string& path);

} // namespace qm530::cli
