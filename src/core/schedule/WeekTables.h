#pragma once

#include "schedule/ScheduleTable.h"
#include "schedule/Weekday.h"

#include <array>

namespace qm530 {

// The seven weekday tables, the work table that mirrors the weekday on screen,
// and which weekday that is. Large (about 3 MB): allocate it once, on the heap.
class WeekTables final {
public:
    ScheduleTable& weekday(Weekday day);
    const ScheduleTable& weekday(Weekday day) const;

    ScheduleTable& work() { return m_work; }
    const ScheduleTable& work() const { return m_work; }

    Weekday current() const { return m_current; }
    void setCurrent(Weekday day) { m_current = day; }
    ScheduleTable& currentTable() { return weekday(m_current); }
    const ScheduleTable& currentTable() const { return weekday(m_current); }

    // Copies all rows 1..1440 of the current weekday and its count into the work table.
    void loadWorkTable();
    // Copies work row r into row r of the current weekday, whose count becomes the work count.
    void storeWorkRow(int r);
    // Sets every weekday's count to 0; rows are not erased.
    void clearAllWeekdays();

private:
    std::array<ScheduleTable, 7> m_weekdays{};
    ScheduleTable m_work{};
    Weekday m_current = Weekday::Monday;
};

} // namespace qm530
