#pragma once

#include "core/editing/MergeReport.h"
#include "core/schedule/Weekday.h"

#include <string>
#include <vector>

namespace qm530 {

struct ScheduleState;

enum class CopyMode {
    Replace, // a target becomes the shown weekday's rows as they are
    Merge,   // the shown weekday's rows go into each target as Paste would put them
};

// What a copy changed: the weekdays written, and per weekday what the merge fused
// or removed (empty for Replace).
struct WeekdayCopyResult {
    struct Target {
        Weekday day = Weekday::Monday;
        MergeReport report;
    };
    std::vector<Target> targets;

    // "Tuesday: 08:00 merged; Friday: ..." for the weekdays with a report; empty otherwise.
    std::string notice() const;
};

// Commits the list, then copies the shown weekday into every target; the shown
// weekday itself and targets named twice are written once at most, and the list
// stays as it is. No weekday ever holds more than 1440 rows.
WeekdayCopyResult copyWeekdayTo(ScheduleState& state, const std::vector<Weekday>& targets,
                                CopyMode mode);

// Before a Merge into the targets is taken: "Tuesday: Events that share a
// minute are combined ...: 08:00: Melody 1 and Voice 2 would become Voice 3."
// for each target where the merge would OR Selections into a new number;
// empty when none would. The shown weekday is read from its list, as the copy
// commits it first; nothing changes.
std::string copyMergeWarning(const ScheduleState& state, const std::vector<Weekday>& targets);

} // namespace qm530
