#pragma once

#include "core/schedule/ScheduleTable.h"

#include <array>
#include <string>
#include <vector>

namespace qm530 {

// The private clip buffer: up to 1440 rows of the list's columns 1..9
// (AM/PM .. ch4, display texts), in the order Copy and Cut met them.
class ClipBuffer final {
public:
    static constexpr int kColumns = 9;
    using Row = std::array<std::string, kColumns>;

    int count() const { return static_cast<int>(m_rows.size()); }
    const Row& row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }

    void clear() { m_rows.clear(); }
    // Adds a row; a full buffer ignores further rows (a list never holds more).
    void add(Row row);

private:
    // Grows with the rows copied: a full clip is large, and most runs copy few rows.
    std::vector<Row> m_rows;
};

} // namespace qm530
