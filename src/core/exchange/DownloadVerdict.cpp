/*
 * Turns the per-weekday results of a read-back into one verdict. Weekdays are sorted into
 * matching, differing and unread; these lists decide the headline, while the detail lines are
 * gathered alongside and appended to it. Verified is set only when there was at least one weekday
 * and all of them match.
 */
#include "core/exchange/DownloadVerdict.h"

#include <algorithm>
#include <map>

namespace qm530 {

namespace {

constexpr std::size_t kMinutesListed = 8;

std::string verb(const std::vector<Weekday>& days, const char* one, const char* many) {
    return days.size() == 1 ? one : many;
}

// Lists at most 8 minutes but counts them all: 10 differences give 8 minutes, then "and 2 more (10
// minutes)."
std::string differenceLine(const WeekdayVerification& weekday) {
    std::string line = std::string(weekdayName(weekday.day)) + " differs at ";
    const std::size_t listed = std::min(weekday.differences.size(), kMinutesListed);
    for (std::size_t i = 0; i < listed; ++i)
        line += (i ? ", " : "") + minuteText(weekday.differences[i].minute);
    const std::size_t count = weekday.differences.size();
    if (count > listed)
        line += " and " + std::to_string(count - listed) + " more";
    return line + " (" + std::to_string(count) + (count == 1 ? " minute)." : " minutes).");
}

} // namespace

DownloadVerdict downloadVerdict(const std::vector<WeekdayVerification>& weekdays) {
    std::vector<Weekday> matching;
    std::vector<Weekday> differing;
    std::vector<Weekday> unread;
    // The map orders its lines by the enum's order, so damaged weekdays come before unanswered
    // ones whatever the order of the input.
    std::map<ReadFailure, std::vector<Weekday>> unreadFor;
    std::string details;
    for (const WeekdayVerification& weekday : weekdays) {
        // A failure is tested first, since a weekday that was not read has no differences either
        // and would otherwise count as matching.
        if (weekday.failure) {
            unread.push_back(weekday.day);
            unreadFor[*weekday.failure].push_back(weekday.day);
        } else if (!weekday.differences.empty()) {
            differing.push_back(weekday.day);
            details += "\n" + differenceLine(weekday);
        } else {
            matching.push_back(weekday.day);
        }
    }
    // Weekdays that failed alike share a line.
    for (const auto& [failure, days] : unreadFor)
        details += "\n" + weekdayListText(days) +
                   " could not be read back: " + readFailureText(failure) + ".";

    DownloadVerdict verdict;
    // Must precede the next test: with no weekdays both lists are empty too, and that would read
    // as verified.
    if (weekdays.empty()) {
        verdict.headline = "Sent; nothing was verified.";
    } else if (differing.empty() && unread.empty()) {
        verdict.verified = true;
        verdict.headline = "Sent and verified: " + weekdayListText(matching) +
                           verb(matching, " matches", " match") + " the device.";
    } else {
        std::string what;
        if (!differing.empty())
            what = weekdayListText(differing) + verb(differing, " differs", " differ") +
                   " from the device";
        // The joining "and" appears only when differing weekdays came first.
        if (!unread.empty())
            what +=
                (what.empty() ? "" : " and ") + weekdayListText(unread) + " could not be read back";
        verdict.headline = "Sent, but " + what + ".";
        // Matching weekdays get a line only in a mixed result; in a full match the headline
        // already names them.
        if (!matching.empty())
            details += "\n" + weekdayListText(matching) + verb(matching, " matches", " match") +
                       " the device.";
    }
    verdict.text = verdict.headline + details;
    return verdict;
}

} // namespace qm530
