#include "adapters/odbc/ScheduleDatabase.h"

#include "adapters/odbc/DataOnlyCheck.h"
#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcStatement.h"
#include "adapters/odbc/PackedRowsInsert.h"
#include "adapters/odbc/PackedRowsSelect.h"
#include "adapters/odbc/RowByRowInsert.h"
#include "adapters/odbc/RowByRowSelect.h"
#include "adapters/odbc/SqliteJson.h"
#include "adapters/odbc/SqliteUtf16.h"
#include "adapters/odbc/StoredSizeCheck.h"

#include <optional>
#include <string>

namespace qm530 {

namespace {

std::string tableName(Weekday day) {
    return std::string(weekdayName(day));
}

OdbcResult deleteRows(const OdbcConnection& connection, Weekday day) {
    OdbcStatement remove(connection);
    return remove.executeDirect("delete from " + tableName(day));
}

TextEncoding databaseEncoding(const OdbcConnection& connection) {
    OdbcStatement pragma(connection);
    bool hasRow = false;
    std::string name;
    if (!pragma.executeDirect("PRAGMA encoding") || !pragma.fetch(hasRow) || !hasRow ||
        !pragma.text(1, name))
        return TextEncoding::Utf8;
    return textEncodingNamed(name);
}

// A weekday the load would refuse is not saved either, and SQLite's own length
// limit is never reached (past it, the driver stores NULL without a word).
OdbcResult checkSavedSizes(const WeekTables& tables) {
    for (Weekday day : kAllWeekdays) {
        const ScheduleTable& table = tables.weekday(day);
        std::size_t bytes = 0;
        for (int r = 1; r <= table.count(); ++r) {
            const ScheduleEvent& e = table.row(r);
            for (const std::string* field :
                 {&e.Time, &e.MelodyVoice, &e.Selection, &e.AC, &e.ch1, &e.ch2, &e.ch3, &e.ch4})
                bytes += field->size();
        }
        if (bytes > kMaxWeekdayBytes)
            return OdbcResult::failure(
                std::string(weekdayName(day)) + "'s events hold " + std::to_string(bytes >> 20) +
                " MB of text, but a weekday holds at most " +
                std::to_string(kMaxWeekdayBytes >> 20) + " MB. Nothing was saved.");
    }
    return OdbcResult::success();
}

} // namespace

ScheduleDatabase::ScheduleDatabase(std::string connectString)
    : m_connectString(std::move(connectString)) {}

OdbcResult ScheduleDatabase::loadAllWeekdays(WeekTables& tables) const {
    KeptConnection::Lease lease = m_connection.lease();
    if (!lease.status())
        return lease.status();
    OdbcConnection& connection = lease.connection();
    if (OdbcResult dataOnly = DataOnlyCheck(connection).check(); !dataOnly)
        return dataOnly;
    // One value per weekday where the engine can pack the rows; else, and for
    // any table it cannot pack, row by row. Both read the same texts.
    const bool packed = lease.hasSqliteJson();
    PackedRowsSelect byValue(connection);
    std::optional<RowByRowSelect> byRow; // its buffers only where a table needs it
    const StoredSizeCheck size(connection);
    for (Weekday day : kAllWeekdays) {
        ScheduleTable& table = tables.weekday(day);
        if (OdbcResult sized = size.check(day); !sized)
            return sized;
        std::optional<OdbcResult> loaded;
        if (packed)
            loaded = byValue.select(day, table);
        if (!loaded)
            loaded = (byRow ? *byRow : byRow.emplace(connection)).select(day, table);
        if (!*loaded)
            return *loaded;
    }
    lease.keep();
    return OdbcResult::success();
}

OdbcResult ScheduleDatabase::saveAllWeekdays(const WeekTables& tables) const {
    if (OdbcResult sized = checkSavedSizes(tables); !sized)
        return sized;
    KeptConnection::Lease lease = m_connection.lease();
    if (!lease.status())
        return lease.status();
    OdbcConnection& connection = lease.connection();
    if (OdbcResult begun = connection.beginTransaction(); !begun)
        return begun;
    // Inside the transaction: the schema read is the one the rows are written under.
    if (OdbcResult dataOnly = DataOnlyCheck(connection).check(); !dataOnly)
        return dataOnly;
    // One statement per weekday where the engine can cut up a bound blob of
    // a sane size, else one per event; both store the same rows.
    const bool packed = lease.hasSqliteJson();
    PackedRowsInsert byRecords(connection,
                               packed ? databaseEncoding(connection) : TextEncoding::Utf8);
    const RowByRowInsert byRow(connection);
    const auto insertRows = [&](Weekday day, const ScheduleTable& table) {
        if (packed)
            if (std::optional<OdbcResult> done = byRecords.insert(day, table))
                return *done;
        return byRow.insert(day, table);
    };
    for (Weekday day : kAllWeekdays) {
        const ScheduleTable& table = tables.weekday(day);
        OdbcResult saved = deleteRows(connection, day);
        if (saved)
            saved = insertRows(day, table);
        if (!saved) {
            connection.rollback();
            return saved;
        }
    }
    OdbcResult committed = connection.commit();
    if (committed)
        lease.keep();
    return committed;
}

} // namespace qm530
