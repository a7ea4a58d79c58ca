#include "core/addevents/TimeList.h"

#include "core/common/ClockText.h"

#include <algorithm>

namespace qm530 {

namespace {

constexpr std::string_view kSeparators = " \t\r\n,;";

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::variant<int, std::string> readListedTime(std::string_view text) {
    std::string typed(text);
    std::replace(typed.begin(), typed.end(), '.', ':');
    const std::optional<ClockReading> reading = readClockText(typed);
    if (!reading)
        return quoted(text) + " is not a time such as 7:30";
    if (reading->minute > 59)
        return quoted(text) + ": minutes run from 0 to 59";
    if (reading->hour > 23)
        return quoted(text) + ": hours run from 0 to 23";
    return reading->hour * 60 + reading->minute;
}

TimeList readTimeList(std::string_view text) {
    TimeList list;
    std::vector<int> typed;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(kSeparators, pos)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kSeparators, pos), text.size());
        auto time = readListedTime(text.substr(pos, end - pos));
        if (const int* minute = std::get_if<int>(&time))
            typed.push_back(*minute);
        else
            list.problems.push_back(std::move(std::get<std::string>(time)));
        pos = end;
    }
    std::sort(typed.begin(), typed.end());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (i > 0 && typed[i] == typed[i - 1]) {
            if (list.repeated.empty() || list.repeated.back() != typed[i])
                list.repeated.push_back(typed[i]);
            continue;
        }
        list.minutes.push_back(typed[i]);
    }
    return list;
}

std::string clockOfMinute(int minuteOfDay) {
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(minuteOfDay / 60) + ":" + two(minuteOfDay % 60);
}

} // namespace qm530
