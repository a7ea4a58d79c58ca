#pragma once

#include <optional>
#include <string_view>

namespace qm530 {

struct ClockReading {
    int hour = 0;
    int minute = 0;

    bool operator==(const ClockReading&) const = default;
};

// A typed time of day: one or two digits of hour, a colon, one or two digits of
// minute ("7:30", "07:05", "14:5"); the hour may be left out ("45", ":7" are
// minutes of hour 0). Blanks around it are ignored. Anything else ("5:010",
// "1:2:30", "7;30", "", "7:") is no time and gives nullopt. Ranges are the
// caller's: the reading only says what the digits are.
std::optional<ClockReading> readClockText(std::string_view text);

} // namespace qm530
