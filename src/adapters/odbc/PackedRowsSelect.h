#pragma once

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcResult.h"
#include "core/schedule/ScheduleTable.h"
#include "core/schedule/Weekday.h"

#include <optional>
#include <string>
#include <vector>

namespace qm530 {

// Reads a weekday's rows as one value: SQLite packs them into one JSON text
// (json_group_array), which crosses the driver at once instead of value by
// value. Columns are taken by position, as the plain read takes them, and a
// text keeps any NUL it holds. Needs SQLite with its JSON functions.
class PackedRowsSelect final {
public:
    explicit PackedRowsSelect(const OdbcConnection& connection)
        : m_connection(connection) {}

    // Fills the table from its stored rows, as RowByRowSelect does (see
    // RowsById for what fails). Nothing when the engine cannot pack the table
    // (not nine columns, more rows than a weekday holds, a blob value, no such
    // table): RowByRowSelect then reads it and gives its own messages.
    std::optional<OdbcResult> select(Weekday day, ScheduleTable& table);

private:
    const OdbcConnection& m_connection;
    // Kept between weekdays to reuse their storage.
    std::string m_json;
    std::vector<bool> m_seen;
};

} // namespace qm530
