#pragma once

#include "schedule/ScheduleEvent.h"

#include <array>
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

    ScheduleEvent& row(int r);
    const ScheduleEvent& row(int r) const;

    int count() const { return m_count; }
    void setCount(int count);

private:
    static constexpr int kBlockRows = 64;
    static constexpr int kBlocks = (kMaxEvents + kBlockRows) / kBlockRows; // rows 0..kMaxEvents
    using Block = std::array<ScheduleEvent, kBlockRows>;

    std::array<std::unique_ptr<Block>, kBlocks> m_blocks{};
    int m_count = 0;
};

} // namespace qm530
