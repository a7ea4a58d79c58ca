/*
 * Finds a weekday's table by its number and keeps the work count between 0 and 1440.
 */
#include "core/schedule/WeekTables.h"

#include <algorithm>

namespace qm530 {

ScheduleTable& WeekTables::weekday(Weekday day) {
    // Weekday numbers start at 1 and the array at 0: Wednesday (3) is slot 2.
    return m_weekdays[static_cast<std::size_t>(weekdayNumber(day) - 1)];
}

const ScheduleTable& WeekTables::weekday(Weekday day) const {
    return m_weekdays[static_cast<std::size_t>(weekdayNumber(day) - 1)];
}

void WeekTables::setWorkCount(int count) {
    m_workCount = std::clamp(count, 0, ScheduleTable::kMaxEvents);
}

// The work count is left alone; it follows at the next loadWorkTable or setWorkCount.
void WeekTables::clearAllWeekdays() {
    for (ScheduleTable& table : m_weekdays)
        table.setCount(0);
}

} // namespace qm530
