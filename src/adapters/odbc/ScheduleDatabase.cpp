#include "adapters/odbc/ScheduleDatabase.h"

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcStatement.h"
#include "adapters/odbc/PackedRowsInsert.h"
#include "adapters/odbc/PackedRowsSelect.h"
#include "adapters/odbc/RowByRowInsert.h"
#include "adapters/odbc/RowByRowSelect.h"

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

} // namespace

ScheduleDatabase::ScheduleDatabase(std::string connectString)
    : m_connectString(std::move(connectString)) {}

OdbcResult ScheduleDatabase::loadAllWeekdays(WeekTables& tables) const {
    KeptConnection::Lease lease = m_connection.lease();
    if (!lease.status())
        return lease.status();
    OdbcConnection& connection = lease.connection();
    // One value per weekday where the engine can pack the rows; else, and for
    // any table it cannot pack, row by row. Both read the same texts.
    const bool packed = lease.hasSqliteJson();
    PackedRowsSelect byValue(connection);
    std::optional<RowByRowSelect> byRow; // its buffers only where a table needs it
    for (Weekday day : kAllWeekdays) {
        ScheduleTable& table = tables.weekday(day);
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
    KeptConnection::Lease lease = m_connection.lease();
    if (!lease.status())
        return lease.status();
    OdbcConnection& connection = lease.connection();
    if (OdbcResult begun = connection.beginTransaction(); !begun)
        return begun;
    // One statement per weekday where the engine can cut up a bound blob, else
    // one per event; both store the same rows.
    const bool packed = lease.hasSqliteJson();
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
    OdbcResult committed = connection.commit();
    if (committed)
        lease.keep();
    return committed;
}

} // namespace qm530
