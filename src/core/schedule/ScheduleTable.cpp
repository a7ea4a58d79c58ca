#include "schedule/ScheduleTable.h"

namespace qm530 {

void ScheduleTable::setCount(int count) {
    m_count = std::clamp(count, 0, kMaxEvents);
}

} // namespace qm530
