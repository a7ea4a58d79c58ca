#pragma once

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcResult.h"
#include "core/schedule/ScheduleTable.h"
#include "core/schedule/Weekday.h"

namespace qm530 {

// Inserts a weekday's events with one prepared insert executed once per event,
// in row order, with nine bound values each. Works with any driver.
class RowByRowInsert final {
public:
    explicit RowByRowInsert(const OdbcConnection& connection)
        : m_connection(connection) {}

    OdbcResult insert(Weekday day, const ScheduleTable& table) const;

private:
    const OdbcConnection& m_connection;
};

} // namespace qm530
