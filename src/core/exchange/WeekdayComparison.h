#pragma once

#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/ScheduleTable.h"
#include "core/schedule/Weekday.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qm530 {

// One minute of a weekday where what was meant and what the device holds differ.
// An empty side means no event in that minute.
struct MinuteDifference {
    std::size_t minute = 0; // of the day, 0 .. 1439
    std::optional<ScheduleEvent> intended;
    std::optional<ScheduleEvent> held;

    bool operator==(const MinuteDifference&) const = default;
};

struct WeekdayDifferences {
    Weekday day = Weekday::Monday;
    std::vector<MinuteDifference> minutes; // empty: the weekday matches

    bool operator==(const WeekdayDifferences&) const = default;
};

// Compares what the device would hold for the intended table (the table encoded
// into a transfer image, as Download sends it) with a table read back from the
// device, minute by minute in the decoder's text forms. Rows the image cannot
// hold, or that share a minute, fuse as they do on the device, so they are no
// difference.
std::vector<MinuteDifference> compareWeekday(const ScheduleTable& intended,
                                             const ScheduleTable& readBack);

// "07:05" for a minute of the day.
std::string minuteText(std::size_t minute);
// One event in a line: "Melody 300, AC ON, ch 1010"; "none" for an empty side.
std::string eventSummary(const std::optional<ScheduleEvent>& event);
// "Monday", "Monday, Wednesday", "Monday–Sunday": runs of three or more
// consecutive weekdays become a range.
std::string weekdayListText(const std::vector<Weekday>& days);

// The result of a read-back for the user: "Verified: Monday–Sunday match the
// device", or which weekdays differ and at which minutes (the first few of each).
std::string verificationSummary(const std::vector<WeekdayDifferences>& compared);

} // namespace qm530
