#pragma once

#include "schedule/ScheduleEvent.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace qm530 {

// A weekday's events: rows 1..kMaxEvents (row 0 exists and holds no event) and
// a count. Rows above count are left-over data that nothing reads.
class ScheduleTable final {
public:
    static constexpr int kMaxEvents = 1440;

    // Inline: the reload and the rebuild reach every row of a full day this way.
    ScheduleEvent& row(int r) { return m_rows[index(r)]; }
    const ScheduleEvent& row(int r) const { return m_rows[index(r)]; }

    int count() const { return m_count; }
    void setCount(int count);

private:
    static std::size_t index(int r) {
        assert(r >= 0 && r <= kMaxEvents);
        return static_cast<std::size_t>(std::clamp(r, 0, kMaxEvents));
    }

    std::array<ScheduleEvent, kMaxEvents + 1> m_rows{};
    int m_count = 0;
};

} // namespace qm530
