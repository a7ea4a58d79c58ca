#pragma once

#include <optional>
#include <string_view>

namespace qm530 {

// The integer that a whole text spells in decimal (an optional sign, then
// digits only), or nothing when the text is no such number or does not fit.
std::optional<long long> parseDecimalField(std::string_view text);

} // namespace qm530
