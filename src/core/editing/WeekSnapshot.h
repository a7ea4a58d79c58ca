#pragma once

#include "core/editing/PackedTexts.h"
#include "core/schedule/Weekday.h"

#include <array>
#include <optional>

namespace qm530 {

struct ScheduleState;

// What the user sees and edits of the week at one moment: the shown weekday,
// the list rows (with edits not yet committed), the work count and the
// weekday tables, packed. An undo step keeps two of them, reduced to the
// weekdays that differ.
struct WeekSnapshot {
    Weekday shown = Weekday::Monday;
    // Absent while the list shows just the shown weekday's work rows, as it
    // does after every committed change: it is drawn from the table again.
    std::optional<PackedTexts> list;
    std::optional<int> anchor;
    int workCount = 0;
    // Empty where the step did not change that weekday.
    std::array<std::optional<PackedTexts>, 7> weekdays;

    // The bytes it holds, roughly: what bounds the undo history.
    std::size_t footprint() const;
};

WeekSnapshot snapshotOf(const ScheduleState& state);

// Drops from both the weekday tables that are equal in both. False when the
// two hold the same tables and list rows (nothing to undo): another shown
// weekday or another selection alone is no change of the week.
bool keepDifferences(WeekSnapshot& before, WeekSnapshot& after);

// Puts the snapshot back: its weekday tables, the work count, the list and
// the shown weekday. Tables it does not hold stay as they are.
void restoreSnapshot(const WeekSnapshot& snapshot, ScheduleState& state);

} // namespace qm530
