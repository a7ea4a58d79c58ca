/*
 * Converts weekdays to and from numbers, names and device letters, using tables indexed by the
 * weekday number minus one.
 */
#include "core/schedule/Weekday.h"

namespace qm530 {

namespace {
constexpr std::array<std::string_view, 7> kNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                 "Friday", "Saturday", "Sunday"};
// In Monday-first order like kNames, so the device's first letter comes last: Monday gives 'B',
// Sunday 'A'.
constexpr std::array<char, 7> kLetters{'B', 'C', 'D', 'E', 'F', 'G', 'A'};

std::size_t indexOf(Weekday day) {
    return static_cast<std::size_t>(weekdayNumber(day) - 1);
}
} // namespace

std::optional<Weekday> weekdayFromNumber(int number) {
    // Checked before the cast, because indexOf's result is used without a bounds check; 0 and 8
    // give nothing.
    if (number < 1 || number > 7)
        return std::nullopt;
    return static_cast<Weekday>(number);
}

std::string_view weekdayName(Weekday day) {
    return kNames[indexOf(day)];
}

char deviceLetter(Weekday day) {
    return kLetters[indexOf(day)];
}

std::optional<Weekday> weekdayFromDeviceLetter(char letter) {
    for (Weekday day : kAllWeekdays) {
        if (deviceLetter(day) == letter)
            return day;
    }
    // Reached for 'H', for lower-case letters and for any other character outside 'A' to 'G'.
    return std::nullopt;
}

} // namespace qm530
