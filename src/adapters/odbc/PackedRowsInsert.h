#pragma once

#include "adapters/odbc/EventRowNumbers.h"
#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcResult.h"
#include "core/schedule/ScheduleTable.h"
#include "core/schedule/Weekday.h"

#include <string>
#include <vector>

namespace qm530 {

// Inserts a weekday's events with one statement: the rows travel as one bound
// blob of fixed-width records (each field as wide as the weekday's values
// need) that SQLite cuts apart with substr, and a JSON array of one integer
// per event that json_each counts the rows off (holding the event's numbers
// where they are small), so the driver parses one statement per weekday
// instead of one per event. The rows, their
// order and their IDs are those of RowByRowInsert, and a text keeps any NUL it
// holds. Needs SQLite with its JSON functions (json_each).
class PackedRowsInsert final {
public:
    explicit PackedRowsInsert(const OdbcConnection& connection)
        : m_connection(connection) {}

    OdbcResult insert(Weekday day, const ScheduleTable& table);

private:
    const OdbcConnection& m_connection;
    // Kept between weekdays to reuse their storage.
    std::vector<EventRowNumbers> m_numbers;
    std::string m_records;
    std::string m_numbersJson;
};

} // namespace qm530
