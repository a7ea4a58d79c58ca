#pragma once

#include <string_view>

namespace qm530 {

// The decimal value of a text's leading digits, 0 when it starts with none
// ("12abc" is 12, "abc" is 0). Long runs of digits saturate at kLeadingNumberLimit
// instead of overflowing: every caller only asks whether a value is in a small range.
inline constexpr int kLeadingNumberLimit = 1'000'000'000;
int leadingNumber(std::string_view text);

} // namespace qm530
