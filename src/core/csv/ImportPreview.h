#pragma once

#include "core/csv/WeekCsv.h"
#include "core/schedule/Weekday.h"

#include <array>
#include <string>
#include <vector>

namespace qm530 {

struct ScheduleState;

// What an import does to one weekday, minute by minute: the weekday's rows now
// (the shown weekday's list rows, uncommitted ones too) as the device would
// hold them, against the imported events. Minutes of the day, ascending.
struct WeekdayChange {
    Weekday day = Weekday::Monday;
    int rowsNow = 0;
    int rowsAfter = 0;
    std::vector<int> added;   // an event after the import, none now
    std::vector<int> removed; // an event now, none after
    std::vector<int> changed; // an event at both, but a different one

    bool unchanged() const { return added.empty() && removed.empty() && changed.empty(); }
};
using ImportPreview = std::array<WeekdayChange, 7>;

ImportPreview importPreview(const ScheduleState& state, const ImportedWeek& week);

// "3: 08:00, 08:15, 09:30, ..." (24-hour; at most `shown` minutes, then "...");
// "0" for none.
std::string minuteListText(const std::vector<int>& minutes, std::size_t shown = 3);

// The preview as a text table, a line per weekday, for a terminal.
std::string importPreviewTable(const ImportPreview& preview);

} // namespace qm530
