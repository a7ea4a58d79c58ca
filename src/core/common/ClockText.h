#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qm530 {

struct ClockReading {
    int hour = 0;
    int minute = 0;

    bool operator==(const ClockReading&) const = default;
};

// A typed time of day: one or two digits of hour, a colon (or a full stop,
// which a keypad types where the colon is far), one or two digits of minute
// ("7:30", "07:05", "14.5"); the hour may be left out ("45", ":7" are minutes
// of hour 0). Blanks around it are ignored. Anything else ("5:010", "1:2:30",
// "7;30", "", "7:") is no time and gives nullopt. Ranges are the caller's: the
// reading only says what the digits are.
std::optional<ClockReading> readClockText(std::string_view text);

// The one reading of a typed time wherever one is typed or imported: a
// 24-hour clock, 0:00..23:59 ("12:30" is half past noon, "0:30" half past
// midnight). With endOfDay, 24:00 is taken too (the end of a day's run).
// Anything else gives why, as a sentence part such as "\"7:\" is not a time
// such as 7:30" or "\"25:00\": hours run from 0 to 23".
enum class EndOfDay { Refused, Taken };
std::variant<ClockReading, std::string> readTimeOfDay(std::string_view text,
                                                      EndOfDay endOfDay = EndOfDay::Refused);

// "hh:mm", two digits each.
std::string clockText(int hour, int minute);
std::string clockText(int minuteOfDay);

} // namespace qm530
