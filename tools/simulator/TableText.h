#pragma once

#include "WireFormat.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace qm530::simulator {

using DeviceTables = std::array<wire::DayImage, wire::kTableCount>; // 'A'..'H'

// The device's tables as a text a user can read and edit: a heading per table
// and one line per event ("07:59 Melody 300 ON 1000": time, sound, selection,
// AC, channels 1 to 4), "-" for no sound or no AC. A slot that such a line
// cannot give back byte for byte (bits no sender should set) is written as its
// six bytes: "07:59 raw 21 30 40 20 30 40". '#' starts a comment.
// tablesFromText(tablesToText(t)) == t for every tagged image.
std::string tablesToText(const DeviceTables& tables);

struct TableTextError {
    int line = 0;
    std::string reason;
};
// The tables written in the text; tables it does not name stay blank. Lines for
// the same minute merge as the device merges them (their bits ORed).
std::variant<DeviceTables, TableTextError> tablesFromText(std::string_view text);

} // namespace qm530::simulator
