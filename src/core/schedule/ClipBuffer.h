#pragma once

#include "schedule/ScheduleTable.h"

#include <array>
#include <string>

namespace qm530 {

// The private clip buffer: up to 1440 rows of the list's columns 1..9
// (AM/PM .. ch4, display texts), in the order Copy and Cut met them.
class ClipBuffer final {
public:
    static constexpr int kColumns = 9;
    using Row = std::array<std::string, kColumns>;

    int count() const { return m_count; }
    const Row& row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }

    void clear() { m_count = 0; }
    // Adds a row; a full buffer ignores further rows (a list never holds more).
    void add(Row row);

private:
    std::array<Row, ScheduleTable::kMaxEvents> m_rows{};
    int m_count = 0;
};

} // namespace qm530
