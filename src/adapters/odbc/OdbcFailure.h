#pragma once

#include "core/storage/StoreResult.h"

#include <string>

namespace qm530 {

// A failed load or save in words: the driver's text (kept as the detail) read
// for what it means, with the file and its folder looked at where the text
// alone cannot tell (read-only file or folder, missing file, full disk).
StoreResult classifyOdbcFailure(const std::string& driverText, const std::string& path);

} // namespace qm530
