#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qm530 {

// Weekdays in the editor's numbering, Monday first.
enum class Weekday : int {
    Monday = 1,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    Sunday,
};

inline constexpr std::array<Weekday, 7> kAllWeekdays{
    Weekday::Monday, Weekday::Tuesday,  Weekday::Wednesday, Weekday::Thursday,
    Weekday::Friday, Weekday::Saturday, Weekday::Sunday};

constexpr int weekdayNumber(Weekday day) {
    return static_cast<int>(day);
}
std::optional<Weekday> weekdayFromNumber(int number);

// "Monday" .. "Sunday": also the names of the database tables.
std::string_view weekdayName(Weekday day);

// The device names its tables 'A' (Sunday) .. 'G' (Saturday); 'H' is an eighth
// table that is no weekday.
char deviceLetter(Weekday day);
std::optional<Weekday> weekdayFromDeviceLetter(char letter);

} // namespace qm530
