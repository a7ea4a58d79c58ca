#pragma once

#include "core/schedule/ScheduleEvent.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <memory>

namespace qm530 {

// A weekday's events: rows 1..kMaxEvents (row 0 exists and holds no event) and
// a count. Rows above count are left-over data that nothing reads.
//
// The rows live in blocks made when a row of theirs is first written; a row
// never written reads as an empty event. A week of empty tables is the editor's
// largest object, and most of it is never used: built whole it would cost the
// program's start-up milliseconds of page faults. References to rows stay valid
// while the table lives (a block never moves).
class ScheduleTable final {
public:
    static constexpr int kMaxEvents = 1440;

    ScheduleTable() = default;
    ScheduleTable(const ScheduleTable& other);
    ScheduleTable& operator=(const ScheduleTable& other);
    ScheduleTable(ScheduleTable&& other) noexcept = default;
    ScheduleTable& operator=(ScheduleTable&& other) noexcept = default;
    ~ScheduleTable() = default;

    // Inline: the reload and the rebuild reach every row of a full day this way.
    ScheduleEvent& row(int r) {
        const std::size_t i = index(r);
        Block* block = m_blocks[i / kBlockRows].get();
        return block ? (*block)[i % kBlockRows] : rowInNewBlock(i);
    }
    const ScheduleEvent& row(int r) const {
        const std::size_t i = index(r);
        const Block* block = m_blocks[i / kBlockRows].get();
        return block ? (*block)[i % kBlockRows] : neverWritten();
    }

    int count() const { return m_count; }
    void setCount(int count);

private:
    static constexpr std::size_t kBlockRows = 64;
    static constexpr std::size_t kBlocks =
        (kMaxEvents + kBlockRows) / kBlockRows; // rows 0..kMaxEvents
    using Block = std::array<ScheduleEvent, kBlockRows>;

    static std::size_t index(int r) {
        assert(r >= 0 && r <= kMaxEvents);
        return static_cast<std::size_t>(std::clamp(r, 0, kMaxEvents));
    }
    ScheduleEvent& rowInNewBlock(std::size_t index);
    static const ScheduleEvent& neverWritten();

    std::array<std::unique_ptr<Block>, kBlocks> m_blocks{};
    int m_count = 0;
};

} // namespace qm530
