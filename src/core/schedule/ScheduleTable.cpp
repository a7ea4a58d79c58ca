/*
 * Copies a day's rows block by block and makes a block only when one of its rows is first written,
 * while reads of absent blocks share a single empty event.
 */
#include "core/schedule/ScheduleTable.h"

namespace qm530 {

ScheduleTable::ScheduleTable(const ScheduleTable& other) {
    *this = other;
}

ScheduleTable& ScheduleTable::operator=(const ScheduleTable& other) {
    if (this == &other)
        return *this;
    // A block absent in the source is dropped here and one present in both is overwritten in
    // place, so memory is allocated only for a block this table lacks.
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        if (!other.m_blocks[b])
            m_blocks[b].reset();
        else if (m_blocks[b])
            *m_blocks[b] = *other.m_blocks[b];
        else
            m_blocks[b] = std::make_unique<Block>(*other.m_blocks[b]);
    }
    m_count = other.m_count;
    return *this;
}

// Call it only where the block is absent, since it replaces the whole block. Index 130 gives block
// 2, slot 2.
ScheduleEvent& ScheduleTable::rowInNewBlock(std::size_t index) {
    std::unique_ptr<Block>& block = m_blocks[index / kBlockRows];
    block = std::make_unique<Block>();
    return (*block)[index % kBlockRows];
}

const ScheduleEvent& ScheduleTable::neverWritten() {
    static const ScheduleEvent kNeverWritten;
    return kNeverWritten;
}

void ScheduleTable::setCount(int count) {
    m_count = std::clamp(count, 0, kMaxEvents);
}

} // namespace qm530
