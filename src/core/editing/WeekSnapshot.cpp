#include "core/editing/WeekSnapshot.h"

#include "core/editing/ScheduleState.h"

namespace qm530 {

namespace {

std::size_t indexOf(Weekday day) {
    return static_cast<std::size_t>(weekdayNumber(day) - 1);
}

WeekSnapshot::Events eventsOf(const ScheduleTable& table) {
    WeekSnapshot::Events events;
    events.reserve(static_cast<std::size_t>(table.count()));
    for (int r = 1; r <= table.count(); ++r)
        events.push_back(table.row(r));
    return events;
}

void fill(ScheduleTable& table, const WeekSnapshot::Events& events) {
    for (std::size_t i = 0; i < events.size(); ++i)
        table.row(static_cast<int>(i) + 1) = events[i];
    table.setCount(static_cast<int>(events.size()));
}

bool sameRows(const ListRows& a, const ListRows& b) {
    if (a.size() != b.size() || a.anchor() != b.anchor())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.row(i).cells != b.row(i).cells)
            return false;
    }
    return true;
}

std::size_t eventBytes(const WeekSnapshot::Events& events) {
    std::size_t bytes = events.size() * sizeof(ScheduleEvent);
    for (const ScheduleEvent& e : events)
        bytes += e.Time.capacity() + e.Selection.capacity();
    return bytes;
}

} // namespace

std::size_t WeekSnapshot::footprint() const {
    std::size_t bytes = static_cast<std::size_t>(list.size()) * sizeof(ListRow);
    for (const std::optional<Events>& day : weekdays) {
        if (day)
            bytes += eventBytes(*day);
    }
    return bytes;
}

WeekSnapshot snapshotOf(const ScheduleState& state) {
    WeekSnapshot snapshot;
    snapshot.shown = state.tables.current();
    snapshot.list = state.list;
    snapshot.workCount = state.tables.workCount();
    for (const Weekday day : kAllWeekdays)
        snapshot.weekdays[indexOf(day)] = eventsOf(state.tables.weekday(day));
    return snapshot;
}

bool keepDifferences(WeekSnapshot& before, WeekSnapshot& after) {
    bool differs = before.shown != after.shown || before.workCount != after.workCount ||
                   !sameRows(before.list, after.list);
    for (std::size_t d = 0; d < before.weekdays.size(); ++d) {
        if (before.weekdays[d] == after.weekdays[d]) {
            before.weekdays[d].reset();
            after.weekdays[d].reset();
        } else {
            differs = true;
        }
    }
    return differs;
}

void restoreSnapshot(const WeekSnapshot& snapshot, ScheduleState& state) {
    for (const Weekday day : kAllWeekdays) {
        if (const std::optional<WeekSnapshot::Events>& events = snapshot.weekdays[indexOf(day)])
            fill(state.tables.weekday(day), *events);
    }
    state.tables.setCurrent(snapshot.shown);
    state.tables.setWorkCount(snapshot.workCount);
    state.list = snapshot.list;
}

} // namespace qm530
