#include "schedule/ScheduleTable.h"

#include <algorithm>
#include <cassert>

namespace qm530 {

namespace {
std::size_t clampedRow(int r) {
    assert(r >= 0 && r <= ScheduleTable::kMaxEvents);
    return static_cast<std::size_t>(std::clamp(r, 0, ScheduleTable::kMaxEvents));
}
} // namespace

ScheduleTable::ScheduleTable(const ScheduleTable& other) {
    *this = other;
}

ScheduleTable& ScheduleTable::operator=(const ScheduleTable& other) {
    if (this == &other)
        return *this;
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

ScheduleEvent& ScheduleTable::row(int r) {
    const std::size_t index = clampedRow(r);
    std::unique_ptr<Block>& block = m_blocks[index / kBlockRows];
    if (!block)
        block = std::make_unique<Block>();
    return (*block)[index % kBlockRows];
}

const ScheduleEvent& ScheduleTable::row(int r) const {
    static const ScheduleEvent kNeverWritten;
    const std::size_t index = clampedRow(r);
    const std::unique_ptr<Block>& block = m_blocks[index / kBlockRows];
    return block ? (*block)[index % kBlockRows] : kNeverWritten;
}

void ScheduleTable::setCount(int count) {
    m_count = std::clamp(count, 0, kMaxEvents);
}

} // namespace qm530
