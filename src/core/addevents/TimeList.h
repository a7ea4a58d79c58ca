#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm530 {

// One time of a typed list as a minute of the day, or the reason it is none
// ("\"25:00\": hours run from 0 to 23"). Hours are a 24-hour clock, 0..23
// ("12:30" is half past noon, "0:30" half past midnight); a dot stands for the
// colon; minutes alone ("45") are minutes of hour 0, as the list's editor reads
// them. Everything that reads a time of the list goes through here.
std::variant<int, std::string> readListedTime(std::string_view text);

// A typed or pasted list of times: entries are separated by blanks, commas,
// semicolons or line breaks. A time may be followed by ON or OFF (any case):
// that time switches the AC so, whatever the form says ("7:30 on, 15:00 off").
struct TimeList {
    std::vector<int> minutes;          // each readable minute once, ascending
    std::vector<std::string> problems; // one per unreadable entry, in the order typed
    std::vector<int> repeated;         // minutes typed more than once, ascending
    std::vector<int> acOn, acOff;      // minutes followed by ON or OFF, ascending

    bool operator==(const TimeList&) const = default;
};

TimeList readTimeList(std::string_view text);

// "hh:mm" on a 24-hour clock.
std::string clockOfMinute(int minuteOfDay);

} // namespace qm530
