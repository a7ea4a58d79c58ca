#pragma once

#include "schedule/ScheduleEvent.h"

#include <array>

namespace qm530 {

// A weekday's events: rows 1..kMaxEvents (row 0 exists and holds no event) and
// a count. Rows above count are left-over data that nothing reads.
class ScheduleTable final {
public:
    static constexpr int kMaxEvents = 1440;

    ScheduleEvent& row(int r);
    const ScheduleEvent& row(int r) const;

    int count() const { return m_count; }
    void setCount(int count);

private:
    std::array<ScheduleEvent, kMaxEvents + 1> m_rows{};
    int m_count = 0;
};

} // namespace qm530
