/*
 * Compares each weekday's present events with those an import would bring, and writes the
 * differences as text. importPreview lays both sides out in arrays indexed by minute and walks
 * them in step, which is why the minute lists come out ascending. The state is only read, so a
 * preview can be made and dropped without touching the schedule.
 */
#include "core/csv/ImportPreview.h"

#include "core/editing/ScheduleState.h"
#include "core/schedule/DisplayText.h"
#include "core/week/WeekdayImage.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace qm530 {

namespace {

// A weekday's events, one slot per minute of the day.
using MinuteEvents = std::array<std::optional<ScheduleEvent>, kSlotCount>;

// The arrays are reused for all weekdays, so they are emptied first; otherwise Monday's events
// would show up on Tuesday. An event whose time has no slot is left out, and of two in one minute
// the later stays.
void placeByMinute(const std::vector<ScheduleEvent>& events, MinuteEvents& minutes) {
    minutes.fill(std::nullopt);
    for (const ScheduleEvent& event : events) {
        if (const auto slot = slotOfTime(event.Time))
            minutes[*slot] = event;
    }
}

// The weekday now, passed through the image as the import passes the file:
// two rows that the device would hold as the same event compare equal.
std::vector<ScheduleEvent> eventsNow(const ScheduleState& state, Weekday day, int& rows) {
    WeekdayImage image;
    // The current weekday is read from the list instead of its table, as the list may hold edits
    // the table lacks. rows counts what is there before the image takes it, so it can differ from
    // the number of events returned.
    if (day == state.tables.current()) {
        rows = state.list.size();
        ScheduleEvent scratch;
        for (int i = 0; i < state.list.size(); ++i) {
            storeDisplayRow(state.list.row(i), scratch);
            image.add(scratch);
        }
    } else {
        const ScheduleTable& table = state.tables.weekday(day);
        rows = table.count();
        image.addTable(table);
    }
    return image.events();
}

// Two digits each for a minute of the day: 487 gives 487 / 60 = 8 and 487 % 60 = 7, so "08:07".
std::string clockText(int minute) {
    const auto two = [](int v) {
        return std::string{static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
    };
    return two(minute / 60) + ":" + two(minute % 60);
}

} // namespace

ImportPreview importPreview(const ScheduleState& state, const ImportedWeek& week) {
    ImportPreview preview;
    // Two days of slots: kept off the stack.
    auto now = std::make_unique<MinuteEvents>();
    auto after = std::make_unique<MinuteEvents>();
    for (const Weekday day : kAllWeekdays) {
        WeekdayChange& change = preview[static_cast<std::size_t>(weekdayNumber(day) - 1)];
        change.day = day;
        placeByMinute(eventsNow(state, day, change.rowsNow), *now);
        const std::vector<ScheduleEvent>& imported = week.eventsOf(day);
        change.rowsAfter = static_cast<int>(imported.size());
        placeByMinute(imported, *after);
        // A minute lands in one list at most; one that is empty on both sides, or holds equal
        // events, lands in none.
        for (std::size_t m = 0; m < kSlotCount; ++m) {
            const auto& before = (*now)[m];
            const auto& then = (*after)[m];
            if (!before && then)
                change.added.push_back(static_cast<int>(m));
            else if (before && !then)
                change.removed.push_back(static_cast<int>(m));
            else if (before && then && *before != *then)
                change.changed.push_back(static_cast<int>(m));
        }
    }
    return preview;
}

// The count covers all minutes even when few are shown: five minutes with shown at 3 give "5: ",
// three times and ", ...", while exactly three end without the dots.
std::string minuteListText(const std::vector<int>& minutes, std::size_t shown) {
    std::string text = std::to_string(minutes.size());
    for (std::size_t i = 0; i < std::min(shown, minutes.size()); ++i)
        text += (i == 0 ? ": " : ", ") + clockText(minutes[i]);
    if (minutes.size() > shown)
        text += ", ...";
    return text;
}

std::string importPreviewTable(const ImportPreview& preview) {
    const auto padded = [](std::string text, std::size_t width) {
        // Never shortens: a text wider than its column keeps its full length and pushes the rest
        // of the line to the right.
        text.resize(std::max(width, text.size()), ' ');
        return text;
    };
    constexpr std::size_t kDay = 11, kRows = 6, kMinutes = 30;
    std::string table = padded("weekday", kDay) + padded("now", kRows) + padded("after", kRows) +
                        padded("added", kMinutes) + padded("removed", kMinutes) + "changed\n";
    for (const WeekdayChange& change : preview) {
        table += padded(std::string(weekdayName(change.day)), kDay) +
                 padded(std::to_string(change.rowsNow), kRows) +
                 padded(std::to_string(change.rowsAfter), kRows) +
                 padded(minuteListText(change.added), kMinutes) +
                 padded(minuteListText(change.removed), kMinutes) + minuteListText(change.changed) +
                 "\n";
    }
    return table;
}

} // namespace qm530
