/*
 * Turns a typed list of times into sorted minutes of the day, with the AC switching and the
 * complaints kept beside them. readTimeList cuts the text at separators and hands each entry that
 * is not ON or OFF to readListedTime, which leaves the clock rules to readTimeOfDay. Minutes are
 * gathered as typed and sorted only at the end, since ON and OFF refer to the entry just before
 * them.
 */
#include "core/addevents/TimeList.h"

#include "core/common/ClockText.h"

#include <algorithm>

namespace qm530 {

namespace {

constexpr std::string_view kSeparators = " \t\r\n,;";

} // namespace

// The one reading of a typed time, as the list's editor and CSV have it.
std::variant<int, std::string> readListedTime(std::string_view text) {
    // Called without an end-of-day argument; the minute returned is hour times 60 plus minute, so
    // "7:30" gives 450.
    const auto time = readTimeOfDay(text);
    if (const auto* reason = std::get_if<std::string>(&time))
        return *reason;
    const ClockReading clock = std::get<ClockReading>(time);
    return clock.hour * 60 + clock.minute;
}

namespace {

bool isWord(std::string_view text, std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               // Only the typed character is raised to upper case, so word must be passed in
               // capitals.
               return (a >= 'a' && a <= 'z' ? char(a - 'a' + 'A') : a) == b;
           });
}

void sortOnce(std::vector<int>& minutes) {
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
}

} // namespace

TimeList readTimeList(std::string_view text) {
    TimeList list;
    std::vector<int> typed;
    int lastTime = -1; // the minute an ON or OFF would follow; -1: none
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(kSeparators, pos)) != std::string_view::npos) {
        // The last entry has no separator behind it; find_first_of then gives npos, which min cuts
        // back to the text's length.
        const std::size_t end = std::min(text.find_first_of(kSeparators, pos), text.size());
        const std::string_view entry = text.substr(pos, end - pos);
        pos = end;
        if (isWord(entry, "ON") || isWord(entry, "OFF")) {
            if (lastTime >= 0)
                (isWord(entry, "ON") ? list.acOn : list.acOff).push_back(lastTime);
            else
                list.problems.push_back("\"" + std::string(entry) + "\" follows no time");
            // A time takes one word at most: in "7:30 on off" the OFF finds no time and becomes a
            // problem.
            lastTime = -1;
            continue;
        }
        auto time = readListedTime(entry);
        // Cleared before the result is looked at, so an ON after an unreadable time cannot attach
        // to an earlier one.
        lastTime = -1;
        if (const int* minute = std::get_if<int>(&time)) {
            typed.push_back(*minute);
            lastTime = *minute;
        } else {
            list.problems.push_back(std::move(std::get<std::string>(time)));
        }
    }
    // Sorting puts equal minutes side by side, so comparing neighbours finds the repeats. 450
    // typed three times goes once into minutes and once into repeated, because back() already
    // holds it the third time.
    std::sort(typed.begin(), typed.end());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (i > 0 && typed[i] == typed[i - 1]) {
            if (list.repeated.empty() || list.repeated.back() != typed[i])
                list.repeated.push_back(typed[i]);
            continue;
        }
        list.minutes.push_back(typed[i]);
    }
    sortOnce(list.acOn);
    sortOnce(list.acOff);
    for (const int minute : list.acOn) {
        // The binary search needs acOff sorted, which sortOnce has just done. The minute stays in
        // both lists; only a problem is added.
        if (std::binary_search(list.acOff.begin(), list.acOff.end(), minute))
            list.problems.push_back(clockOfMinute(minute) + " is typed with both ON and OFF");
    }
    return list;
}

std::string clockOfMinute(int minuteOfDay) {
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(minuteOfDay / 60) + ":" + two(minuteOfDay % 60);
}

} // namespace qm530
