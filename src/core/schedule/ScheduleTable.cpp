#include "schedule/ScheduleTable.h"

#include <algorithm>
#include <cassert>

namespace qm530 {

ScheduleEvent& ScheduleTable::row(int r) {
    assert(r >= 0 && r <= kMaxEvents);
    return m_rows[static_cast<std::size_t>(std::clamp(r, 0, kMaxEvents))];
}

const ScheduleEvent& ScheduleTable::row(int r) const {
    assert(r >= 0 && r <= kMaxEvents);
    return m_rows[static_cast<std::size_t>(std::clamp(r, 0, kMaxEvents))];
}

void ScheduleTable::setCount(int count) {
    m_count = std::clamp(count, 0, kMaxEvents);
}

} // namespace qm530
