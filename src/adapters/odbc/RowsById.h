#pragma once

#include "adapters/odbc/OdbcResult.h"
#include "core/schedule/EventFields.h"
#include "core/schedule/ScheduleTable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm530 {

// A stored row's columns as texts: the ID, then the event's fields.
inline constexpr int kStoredColumnCount = 1 + static_cast<int>(kEventFields.size());
using StoredRowTexts = std::array<std::string_view, kStoredColumnCount>;

// Puts each stored row into the table row its ID names, the first row of an ID
// winning; counts the rows and tells at the end whether IDs 1..N were all there.
class RowsById final {
public:
    // `seen` is scratch storage, kept by the caller to reuse between weekdays.
    RowsById(const std::string& tableName, ScheduleTable& table, std::vector<bool>& seen);

    // Fails once the table holds more rows than a weekday has events.
    OdbcResult add(const StoredRowTexts& row);
    // Sets the table's count to the rows read; fails when an ID of 1..N was missing.
    OdbcResult finish();

private:
    const std::string& m_name;
    ScheduleTable& m_table;
    std::vector<bool>& m_seen;
    int m_rowCount = 0;
};

} // namespace qm530
