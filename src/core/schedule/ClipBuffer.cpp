#include "schedule/ClipBuffer.h"

namespace qm530 {

void ClipBuffer::add(Row row) {
    if (m_count >= ScheduleTable::kMaxEvents)
        return;
    m_rows[static_cast<std::size_t>(m_count++)] = std::move(row);
}

} // namespace qm530
