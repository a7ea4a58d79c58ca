#pragma once

#include "odbc/OdbcConnection.h"
#include "odbc/OdbcResult.h"
#include "schedule/ScheduleTable.h"
#include "schedule/Weekday.h"

#include <string>

namespace qm530 {

// Inserts a weekday's events with one statement: the rows travel as one bound
// blob of fixed-width records that SQLite cuts apart with substr, so the driver
// parses one statement per weekday instead of one per event. The rows, their
// order and their IDs are those of RowByRowInsert. Needs SQLite with json_each.
class PackedRowsInsert final {
public:
    explicit PackedRowsInsert(const OdbcConnection& connection)
        : m_connection(connection) {}

    static bool isSupported(const OdbcConnection& connection);

    OdbcResult insert(Weekday day, const ScheduleTable& table);

private:
    const OdbcConnection& m_connection;
    // Kept between weekdays to reuse their storage.
    std::string m_records;
    std::string m_rowNumbers;
};

} // namespace qm530
