#pragma once

#include "core/schedule/ListRows.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/Weekday.h"

#include <array>
#include <optional>
#include <vector>

namespace qm530 {

struct ScheduleState;

// What the user sees and edits of the week at one moment: the shown weekday,
// the list rows (with edits not yet committed), the work count and the
// weekday tables. An undo step keeps two of them, reduced to what differs.
struct WeekSnapshot {
    using Events = std::vector<ScheduleEvent>; // rows 1..count

    Weekday shown = Weekday::Monday;
    ListRows list;
    int workCount = 0;
    // Empty where the step did not change that weekday.
    std::array<std::optional<Events>, 7> weekdays;

    // The bytes it holds, roughly: what bounds the undo history.
    std::size_t footprint() const;
};

WeekSnapshot snapshotOf(const ScheduleState& state);

// Drops from both the weekday tables that are equal in both. False when the
// two show the same week (nothing to undo).
bool keepDifferences(WeekSnapshot& before, WeekSnapshot& after);

// Puts the snapshot back: its weekday tables, the work count, the list and
// the shown weekday. Tables it does not hold stay as they are.
void restoreSnapshot(const WeekSnapshot& snapshot, ScheduleState& state);

} // namespace qm530
