#pragma once

#include "core/schedule/ScheduleTable.h"
#include "core/schedule/Weekday.h"

#include <array>

namespace qm530 {

// The seven weekday tables, which of them is on screen, and the work table
// that mirrors that weekday. Large (up to 3 MB): allocate it once, on the heap.
//
// The work table is the shown weekday's own rows under a count of its own: a
// separate copy would equal them wherever it is read (every read follows a
// load, every commit stores what it writes), so none is kept, and loading and
// storing move no row. The count is its own because it follows the list
// between commits: a row inserted into the list counts before it is stored.
class WeekTables final {
public:
    ScheduleTable& weekday(Weekday day);
    const ScheduleTable& weekday(Weekday day) const;

    int workCount() const { return m_workCount; }
    void setWorkCount(int count);

    Weekday current() const { return m_current; }
    void setCurrent(Weekday day) { m_current = day; }
    ScheduleTable& currentTable() { return weekday(m_current); }
    const ScheduleTable& currentTable() const { return weekday(m_current); }

    // The work table becomes the current weekday: its count is that weekday's.
    void loadWorkTable() { m_workCount = currentTable().count(); }
    // Sets every weekday's count to 0; rows are not erased.
    void clearAllWeekdays();

private:
    std::array<ScheduleTable, 7> m_weekdays{};
    int m_workCount = 0;
    Weekday m_current = Weekday::Monday;
};

} // namespace qm530
