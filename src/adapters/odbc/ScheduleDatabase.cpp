#include "odbc/ScheduleDatabase.h"

#include "common/DecimalField.h"
#include "odbc/OdbcConnection.h"
#include "odbc/OdbcStatement.h"
#include "odbc/OdbcTextBlock.h"
#include "odbc/PackedRowsInsert.h"
#include "odbc/RowByRowInsert.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qm530 {

namespace {

constexpr int kColumnCount = 9;

std::string tableName(Weekday day) {
    return std::string(weekdayName(day));
}

OdbcResult connect(const OdbcEnvironment& environment, OdbcConnection& connection,
                   const std::string& connectString) {
    if (!environment.status())
        return environment.status();
    return connection.open(connectString);
}

// A row's nine columns as texts, the ID first.
using RowTexts = std::array<std::string_view, kColumnCount>;

// Puts each row into the table row its ID names, the first row of an ID
// winning; counts the rows and tells at the end whether IDs 1..N were all there.
class RowsById final {
public:
    RowsById(const std::string& name, ScheduleTable& table, std::vector<bool>& seen)
        : m_name(name)
        , m_table(table)
        , m_seen(seen) {
        m_seen.assign(ScheduleTable::kMaxEvents + 1, false);
    }

    OdbcResult add(const RowTexts& row) {
        if (++m_rowCount > ScheduleTable::kMaxEvents)
            return OdbcResult::failure("The table \"" + m_name + "\" holds more than " +
                                       std::to_string(ScheduleTable::kMaxEvents) +
                                       " rows, but a weekday holds at most " +
                                       std::to_string(ScheduleTable::kMaxEvents) + " events.");
        // An ID outside 1..1440 or seen before leaves some ID of 1..N without
        // its row, which finish() reports.
        const std::optional<long long> id = parseDecimalField(row[0]);
        if (!id || *id < 1 || *id > ScheduleTable::kMaxEvents ||
            m_seen[static_cast<std::size_t>(*id)])
            return OdbcResult::success();
        m_seen[static_cast<std::size_t>(*id)] = true;
        ScheduleEvent& event = m_table.row(static_cast<int>(*id));
        const std::array<std::string*, 8> fields{&event.Time, &event.MelodyVoice, &event.Selection,
                                                 &event.AC,   &event.ch1,         &event.ch2,
                                                 &event.ch3,  &event.ch4};
        for (std::size_t f = 0; f < fields.size(); ++f)
            fields[f]->assign(row[f + 1]);
        return OdbcResult::success();
    }

    // Rows above the first missing ID may have been written; the count keeps them out.
    OdbcResult finish() {
        int loaded = 0;
        while (loaded < m_rowCount && m_seen[static_cast<std::size_t>(loaded) + 1])
            ++loaded;
        if (loaded > 0)
            m_table.setCount(loaded);
        if (loaded < m_rowCount)
            return OdbcResult::failure(
                "The table \"" + m_name + "\" has no row with ID " + std::to_string(loaded + 1) +
                ": its " + std::to_string(m_rowCount) + " rows must have the IDs 1 to " +
                std::to_string(m_rowCount) + ".");
        return OdbcResult::success();
    }

private:
    const std::string& m_name;
    ScheduleTable& m_table;
    std::vector<bool>& m_seen;
    int m_rowCount = 0;
};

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
            RowTexts row;
            for (int c = 0; c < kColumnCount; ++c) {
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
    std::array<std::string, kColumnCount> texts;
    for (;;) {
        bool hasRow = false;
        if (OdbcResult fetched = statement.fetch(hasRow); !fetched)
            return fetched;
        if (!hasRow)
            return OdbcResult::success();
        RowTexts row;
        for (int c = 0; c < kColumnCount; ++c) {
            std::string& text = texts[static_cast<std::size_t>(c)];
            if (OdbcResult read = statement.text(c + 1, text); !read)
                return read;
            row[static_cast<std::size_t>(c)] = text;
        }
        if (OdbcResult added = rows.add(row); !added)
            return added;
    }
}

OdbcResult loadWeekday(const OdbcConnection& connection, Weekday day, ScheduleTable& table,
                       OdbcTextBlock& block, std::vector<bool>& seen) {
    const std::string name = tableName(day);
    const std::string select = "select * from " + name;
    bool complete = false;
    {
        OdbcStatement statement(connection);
        if (OdbcResult run = statement.executeDirect(select); !run)
            return run;
        RowsById rows(name, table, seen);
        if (OdbcResult read = readInBlocks(statement, block, rows, complete); !read)
            return read;
        if (complete)
            return rows.finish();
    }
    OdbcStatement statement(connection);
    if (OdbcResult run = statement.executeDirect(select); !run)
        return run;
    RowsById rows(name, table, seen);
    if (OdbcResult read = readValueByValue(statement, rows); !read)
        return read;
    return rows.finish();
}

OdbcResult deleteRows(const OdbcConnection& connection, Weekday day) {
    OdbcStatement remove(connection);
    return remove.executeDirect("delete from " + tableName(day));
}

} // namespace

ScheduleDatabase::ScheduleDatabase(std::string connectString)
    : m_connectString(std::move(connectString)) {}

OdbcResult ScheduleDatabase::loadAllWeekdays(WeekTables& tables) const {
    OdbcConnection connection(m_environment);
    if (OdbcResult opened = connect(m_environment, connection, m_connectString); !opened)
        return opened;
    // Values of a schedule are short; a longer one is read again value by value.
    OdbcTextBlock block(kColumnCount, 256, 64);
    std::vector<bool> seen;
    for (Weekday day : kAllWeekdays) {
        if (OdbcResult loaded = loadWeekday(connection, day, tables.weekday(day), block, seen);
            !loaded)
            return loaded;
    }
    return OdbcResult::success();
}

OdbcResult ScheduleDatabase::saveAllWeekdays(const WeekTables& tables) const {
    OdbcConnection connection(m_environment);
    if (OdbcResult opened = connect(m_environment, connection, m_connectString); !opened)
        return opened;
    if (OdbcResult begun = connection.beginTransaction(); !begun)
        return begun;
    // One statement per weekday where the engine can cut up a bound blob, else
    // one per event; both store the same rows.
    const bool packed = PackedRowsInsert::isSupported(connection);
    PackedRowsInsert byRecords(connection);
    const RowByRowInsert byRow(connection);
    for (Weekday day : kAllWeekdays) {
        const ScheduleTable& table = tables.weekday(day);
        OdbcResult saved = deleteRows(connection, day);
        if (saved)
            saved = packed ? byRecords.insert(day, table) : byRow.insert(day, table);
        if (!saved) {
            connection.rollback();
            return saved;
        }
    }
    return connection.commit();
}

} // namespace qm530
