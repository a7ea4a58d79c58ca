#pragma once

#include "core/storage/StoreResult.h"

#include <string>
#include <string_view>

namespace qm530 {

// What the user reads when the memory ran out, SQLite's or the program's.
inline constexpr std::string_view kOutOfMemoryText =
    "There was not enough memory to read or write the file. Close other programs and try again.";

// A failed load or save in words: the driver's text (kept as the detail) read
// for what it means, with the file and its folder looked at where the text
// alone cannot tell (read-only file or folder, missing file, full disk).
StoreResult classifyOdbcFailure(const std::string& driverText, const std::string& path);

} // namespace qm530
