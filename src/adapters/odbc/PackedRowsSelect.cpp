#include "adapters/odbc/PackedRowsSelect.h"

#include "adapters/odbc/JsonRowsReader.h"
#include "adapters/odbc/OdbcStatement.h"
#include "adapters/odbc/RowsById.h"
#include "core/schedule/ScheduleTable.h"

#include <algorithm>

namespace qm530 {

namespace {

// No row, and no JSON built, when the table holds more rows than a weekday has
// events. The CTE names the columns by position.
std::string selectText(Weekday day) {
    const std::string table(weekdayName(day));
    const std::string tooMany = std::to_string(ScheduleTable::kMaxEvents + 1);
    return "select (with r(c1, c2, c3, c4, c5, c6, c7, c8, c9) as (select * from " + table +
           ") select json_group_array(json_array(c1, c2, c3, c4, c5, c6, c7, c8, c9)) from r)"
           " where (select count(*) from (select 1 from " +
           table + " limit " + tooMany + ")) < " + tooMany;
}

} // namespace

std::optional<OdbcResult> PackedRowsSelect::select(Weekday day, ScheduleTable& table) {
    OdbcStatement statement(m_connection);
    bool hasRow = false;
    if (!statement.executeDirect(selectText(day)) || !statement.fetch(hasRow) || !hasRow ||
        !statement.text(1, m_json))
        return std::nullopt;
    // The rows go to the table as they are read; a malformed text (which
    // SQLite never makes) leaves the table to the plain read, which starts afresh.
    const std::string name(weekdayName(day));
    RowsById rows(name, table, m_seen);
    JsonRowsReader reader(m_json);
    StoredRowTexts row;
    for (;;) {
        switch (reader.next()) {
        case JsonRowsReader::Step::End:
            return rows.finish();
        case JsonRowsReader::Step::Malformed:
            return std::nullopt;
        case JsonRowsReader::Step::Row:
            break;
        }
        const auto& values = reader.values();
        if (values.size() != row.size())
            return std::nullopt;
        std::copy(values.begin(), values.end(), row.begin());
        if (OdbcResult added = rows.add(row); !added)
            return added;
    }
}

} // namespace qm530
