#pragma once

#include "protocol/TransferImage.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace qm530::simulator {

using DeviceTables = std::array<ImageBytes, 8>; // 'A'..'H'

// The device's tables as a text a user can read and edit: a heading per table
// and one line per event ("07:59 Melody 300 ON 1000": time, sound, selection,
// AC, channels 1 to 4), "-" for no sound or no AC. '#' starts a comment.
std::string tablesToText(const DeviceTables& tables);

struct TableTextError {
    int line = 0;
    std::string reason;
};
// The tables written in the text; tables it does not name stay empty.
std::variant<DeviceTables, TableTextError> tablesFromText(std::string_view text);

} // namespace qm530::simulator
