/*
 * Finds the minutes at which two weekday tables would differ once the device held them, and words
 * the outcome for the user. Both tables pass through the same encoding and decoding into maps
 * keyed by minute, so they are compared in one common form, in ascending order of the minutes
 * either side holds. The text functions work on those results: weekdays without differences are
 * gathered into one sentence, and each differing weekday gets a line of its own.
 */
#include "core/exchange/WeekdayComparison.h"

#include "core/protocol/TransferImage.h"
#include "core/schedule/EventFields.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace qm530 {

namespace {

constexpr std::size_t kMinutesListed = 8;
constexpr const char* kRangeDash = "\u2013";

// The events the device would hold for the table, by minute of the day.
std::map<std::size_t, ScheduleEvent> heldByMinute(const ScheduleTable& table) {
    TransferImage image;
    image.clear();
    image.loadWeekday(table);
    std::map<std::size_t, ScheduleEvent> byMinute;
    for (ScheduleEvent& event : eventsFromImage(image.image())) {
        // An event whose time gives no slot is dropped. Should two events give the same minute,
        // emplace keeps the first.
        if (const auto slot = slotOfTime(event.Time))
            byMinute.emplace(*slot, std::move(event));
    }
    return byMinute;
}

std::optional<ScheduleEvent> at(const std::map<std::size_t, ScheduleEvent>& events,
                                std::size_t minute) {
    if (const auto found = events.find(minute); found != events.end())
        return found->second;
    return std::nullopt;
}

} // namespace

std::vector<MinuteDifference> compareWeekday(const ScheduleTable& intended,
                                             const ScheduleTable& readBack) {
    const auto meant = heldByMinute(intended);
    const auto held = heldByMinute(readBack);
    std::vector<std::size_t> minutes;
    for (const auto& [minute, event] : meant)
        minutes.push_back(minute);
    for (const auto& [minute, event] : held)
        minutes.push_back(minute);
    // unique removes only neighbouring duplicates, so the sort must come first. Minutes 420, 480
    // from one side and 480, 500 from the other become 420, 480, 500.
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());

    std::vector<MinuteDifference> differences;
    for (std::size_t minute : minutes) {
        auto left = at(meant, minute);
        auto right = at(held, minute);
        // A minute held by one side only compares an event with nullopt, which counts as a
        // difference. The moves come after the comparison.
        if (left != right)
            differences.push_back({minute, std::move(left), std::move(right)});
    }
    return differences;
}

std::string minuteText(std::size_t minute) {
    char text[8];
    // The remainder by 100 keeps the hour to two digits, so five characters and the terminator fit
    // the buffer. Minute 1439 gives 23:59.
    std::snprintf(text, sizeof text, "%02zu:%02zu", (minute / 60) % 100, minute % 60);
    return text;
}

std::string eventSummary(const std::optional<ScheduleEvent>& event) {
    if (!event)
        return "none";
    std::string text;
    // Selection is shown only together with a MelodyVoice text.
    if (!event->MelodyVoice.empty())
        text = event->MelodyVoice + " " + event->Selection;
    if (!event->AC.empty())
        text += (text.empty() ? "" : ", ") + std::string("AC ") + event->AC;
    std::string channels;
    for (const EventField& channel : kChannelFields)
        channels += (*event).*channel.member;
    // The channels are added even when nothing precedes them, so an event never yields an empty
    // text.
    text += (text.empty() ? "" : ", ") + std::string("ch ") + channels;
    return text;
}

std::string weekdayListText(const std::vector<Weekday>& days) {
    std::vector<int> numbers;
    for (Weekday day : days)
        numbers.push_back(weekdayNumber(day));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    // The dereference relies on each number having come from weekdayNumber.
    const auto name = [](int number) {
        return std::string(weekdayName(*weekdayFromNumber(number)));
    };
    std::string text;
    // The loop header has no increment: each pass handles a whole run and then moves i past it.
    // Numbers 1, 2, 3, 5, 6 give a range for 1 to 3, then 5 and 6 as two names.
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        if (!text.empty())
            text += ", ";
        if (last - i >= 2) {
            text += name(numbers[i]) + kRangeDash + name(numbers[last]);
        } else {
            text += name(numbers[i]);
            if (last != i)
                text += ", " + name(numbers[last]);
        }
        i = last + 1;
    }
    return text;
}

std::string verificationSummary(const std::vector<WeekdayDifferences>& compared) {
    std::vector<Weekday> matching;
    std::string differing;
    for (const WeekdayDifferences& weekday : compared) {
        if (weekday.minutes.empty()) {
            matching.push_back(weekday.day);
            continue;
        }
        if (!differing.empty())
            differing += "\n";
        differing += std::string(weekdayName(weekday.day)) + " differs from the device at ";
        // With 11 differing minutes, 8 are listed, followed by "and 3 more" and the full count of
        // 11.
        const std::size_t listed = std::min(weekday.minutes.size(), kMinutesListed);
        for (std::size_t i = 0; i < listed; ++i)
            differing += (i ? ", " : "") + minuteText(weekday.minutes[i].minute);
        if (weekday.minutes.size() > listed)
            differing += " and " + std::to_string(weekday.minutes.size() - listed) + " more";
        const std::size_t count = weekday.minutes.size();
        differing += " (" + std::to_string(count) + (count == 1 ? " minute)." : " minutes).");
    }
    if (differing.empty()) {
        // Both lists are empty only when no weekday was passed in.
        if (matching.empty())
            return "Nothing was verified.";
        return "Verified: " + weekdayListText(matching) +
               (matching.size() == 1 ? " matches" : " match") + " the device.";
    }
    if (!matching.empty())
        differing += "\n" + weekdayListText(matching) +
                     (matching.size() == 1 ? " matches" : " match") + " the device.";
    return differing;
}

} // namespace qm530
