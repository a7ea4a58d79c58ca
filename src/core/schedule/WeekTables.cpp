#include "schedule/WeekTables.h"

#include "schedule/EventTexts.h"

namespace qm530 {

ScheduleTable& WeekTables::weekday(Weekday day) {
    return m_weekdays[static_cast<std::size_t>(weekdayNumber(day) - 1)];
}

const ScheduleTable& WeekTables::weekday(Weekday day) const {
    return m_weekdays[static_cast<std::size_t>(weekdayNumber(day) - 1)];
}

void WeekTables::loadWorkTable() {
    const ScheduleTable& source = currentTable();
    for (int r = 1; r <= ScheduleTable::kMaxEvents; ++r)
        overwriteEvent(m_work.row(r), source.row(r));
    m_work.setCount(source.count());
}

void WeekTables::storeWorkRow(int r) {
    ScheduleTable& target = currentTable();
    overwriteEvent(target.row(r), m_work.row(r));
    target.setCount(m_work.count());
}

void WeekTables::clearAllWeekdays() {
    for (ScheduleTable& table : m_weekdays)
        table.setCount(0);
}

} // namespace qm530
