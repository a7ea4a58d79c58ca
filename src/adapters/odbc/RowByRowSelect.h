#pragma once

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcResult.h"
#include "adapters/odbc/OdbcTextBlock.h"
#include "core/schedule/ScheduleTable.h"
#include "core/schedule/Weekday.h"

#include <vector>

namespace qm530 {

// Reads a weekday's rows with "select *", columns by position: in blocks of
// rows where the driver can, else (and for a value too long for a block) value
// by value. Any driver takes it.
class RowByRowSelect final {
public:
    explicit RowByRowSelect(const OdbcConnection& connection);

    // Fills the table from its stored rows; see RowsById for what fails.
    OdbcResult select(Weekday day, ScheduleTable& table);

private:
    const OdbcConnection& m_connection;
    // Kept between weekdays to reuse their storage.
    OdbcTextBlock m_block;
    std::vector<bool> m_seen;
};

} // namespace qm530
