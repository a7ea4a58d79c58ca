#include "odbc/ScheduleDatabase.h"

#include "common/DecimalField.h"
#include "odbc/OdbcConnection.h"
#include "odbc/OdbcStatement.h"
#include "odbc/PackedRowsInsert.h"
#include "odbc/RowByRowInsert.h"

#include <array>
#include <optional>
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

// Columns 2..9 of the current row, in field order.
OdbcResult readEvent(OdbcStatement& statement, ScheduleEvent& event) {
    std::array<std::string*, 8> fields{&event.Time, &event.MelodyVoice, &event.Selection,
                                       &event.AC,   &event.ch1,         &event.ch2,
                                       &event.ch3,  &event.ch4};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (OdbcResult read = statement.text(static_cast<int>(i) + 2, *fields[i]); !read)
            return read;
    }
    return OdbcResult::success();
}

OdbcResult loadWeekday(const OdbcConnection& connection, Weekday day, ScheduleTable& table,
                       std::vector<std::optional<ScheduleEvent>>& byId) {
    const std::string name = tableName(day);
    OdbcStatement statement(connection);
    if (OdbcResult run = statement.executeDirect("select * from " + name); !run)
        return run;

    for (auto& slot : byId)
        slot.reset();
    int rowCount = 0;
    std::string idText;
    for (;;) {
        bool hasRow = false;
        if (OdbcResult fetched = statement.fetch(hasRow); !fetched)
            return fetched;
        if (!hasRow)
            break;
        if (++rowCount > ScheduleTable::kMaxEvents)
            return OdbcResult::failure("The table \"" + name + "\" holds more than " +
                                       std::to_string(ScheduleTable::kMaxEvents) +
                                       " rows, but a weekday holds at most " +
                                       std::to_string(ScheduleTable::kMaxEvents) + " events.");
        if (OdbcResult read = statement.text(1, idText); !read)
            return read;
        ScheduleEvent event;
        if (OdbcResult read = readEvent(statement, event); !read)
            return read;
        // An ID outside 1..1440 or seen before leaves some ID of 1..N without
        // its row, which the check below reports.
        const std::optional<long long> id = parseDecimalField(idText);
        if (id && *id >= 1 && *id <= ScheduleTable::kMaxEvents &&
            !byId[static_cast<std::size_t>(*id)])
            byId[static_cast<std::size_t>(*id)] = std::move(event);
    }

    int loaded = 0;
    while (loaded < rowCount && byId[static_cast<std::size_t>(loaded) + 1]) {
        ++loaded;
        table.row(loaded) = std::move(*byId[static_cast<std::size_t>(loaded)]);
    }
    if (loaded > 0)
        table.setCount(loaded);
    if (loaded < rowCount)
        return OdbcResult::failure("The table \"" + name + "\" has no row with ID " +
                                   std::to_string(loaded + 1) + ": its " +
                                   std::to_string(rowCount) + " rows must have the IDs 1 to " +
                                   std::to_string(rowCount) + ".");
    return OdbcResult::success();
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
    std::vector<std::optional<ScheduleEvent>> byId(ScheduleTable::kMaxEvents + 1);
    for (Weekday day : kAllWeekdays) {
        if (OdbcResult loaded = loadWeekday(connection, day, tables.weekday(day), byId); !loaded)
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
