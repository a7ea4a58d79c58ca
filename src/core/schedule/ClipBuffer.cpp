/*
 * Keeps copied rows in arrival order, up to the table's limit.
 */
#include "core/schedule/ClipBuffer.h"

namespace qm530 {

void ClipBuffer::add(Row row) {
    if (count() >= ScheduleTable::kMaxEvents)
        return;
    m_rows.push_back(std::move(row));
}

} // namespace qm530
