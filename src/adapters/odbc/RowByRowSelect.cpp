#include "adapters/odbc/RowByRowSelect.h"

#include "adapters/odbc/OdbcStatement.h"
#include "adapters/odbc/RowsById.h"

#include <array>
#include <string>

namespace qm530 {

namespace {

// Fetches blocks of rows into bound buffers. `complete` is false when a value
// did not fit, or the driver cannot fetch blocks: the caller reads again value by value.
OdbcResult readInBlocks(OdbcStatement& statement, OdbcTextBlock& block, RowsById& rows,
                        bool& complete) {
    complete = false;
    if (!block.bind(statement))
        return OdbcResult::success();
    for (;;) {
        if (OdbcResult fetched = block.fetch(statement); !fetched)
            return fetched;
        if (block.rowCount() == 0)
            break;
        for (int r = 0; r < block.rowCount(); ++r) {
            StoredRowTexts row;
            for (int c = 0; c < kStoredColumnCount; ++c) {
                if (block.isCut(r, c + 1))
                    return OdbcResult::success();
                row[static_cast<std::size_t>(c)] = block.text(r, c + 1);
            }
            if (OdbcResult added = rows.add(row); !added)
                return added;
        }
    }
    complete = true;
    return OdbcResult::success();
}

OdbcResult readValueByValue(OdbcStatement& statement, RowsById& rows) {
    std::array<std::string, kStoredColumnCount> texts;
    for (;;) {
        bool hasRow = false;
        if (OdbcResult fetched = statement.fetch(hasRow); !fetched)
            return fetched;
        if (!hasRow)
            return OdbcResult::success();
        StoredRowTexts row;
        for (int c = 0; c < kStoredColumnCount; ++c) {
            std::string& text = texts[static_cast<std::size_t>(c)];
            if (OdbcResult read = statement.text(c + 1, text); !read)
                return read;
            row[static_cast<std::size_t>(c)] = text;
        }
        if (OdbcResult added = rows.add(row); !added)
            return added;
    }
}

} // namespace

// Values of a schedule are short; a longer one is read again value by value.
RowByRowSelect::RowByRowSelect(const OdbcConnection& connection)
    : m_connection(connection)
    , m_block(kStoredColumnCount, 256, 64) {}

OdbcResult RowByRowSelect::select(Weekday day, ScheduleTable& table) {
    const std::string name(weekdayName(day));
    std::string select = "select * from " + name;
    if (m_connection.dbmsName() == "SQLite") {
        // The driver hands a text over as a C string, cut at its first NUL,
        // and a blob whole; one row more than a weekday holds is enough to refuse.
        const auto asBytes = [&name](int rows) {
            return "with r(c1, c2, c3, c4, c5, c6, c7, c8, c9) as (select * from " + name +
                   " limit " + std::to_string(rows) +
                   ") select c1, cast(c2 as blob), cast(c3 as blob), cast(c4 as blob), cast(c5 "
                   "as blob), cast(c6 as blob), cast(c7 as blob), cast(c8 as blob), cast(c9 as "
                   "blob) from r";
        };
        const int rows = ScheduleTable::kMaxEvents + 1;
        // Only a table of nine columns takes it (asked of no row); any other is read as it is.
        select = OdbcStatement(m_connection).executeDirect(asBytes(0))
                     ? asBytes(rows)
                     : select + " limit " + std::to_string(rows);
    }
    bool complete = false;
    {
        OdbcStatement statement(m_connection);
        if (OdbcResult run = statement.executeDirect(select); !run)
            return run;
        RowsById rows(name, table, m_seen);
        if (OdbcResult read = readInBlocks(statement, m_block, rows, complete); !read)
            return read;
        if (complete)
            return rows.finish();
    }
    OdbcStatement statement(m_connection);
    if (OdbcResult run = statement.executeDirect(select); !run)
        return run;
    RowsById rows(name, table, m_seen);
    if (OdbcResult read = readValueByValue(statement, rows); !read)
        return read;
    return rows.finish();
}

} // namespace qm530
