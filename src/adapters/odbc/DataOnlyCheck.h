#pragma once

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcResult.h"

namespace qm530 {

// A schedule file is data: one that would run code of its own when its rows
// are read or written is refused before any row is touched. Looks at the
// schema SQLite keeps (sqlite_master): a weekday that is a view or a virtual
// table, and a trigger on any table. Other engines pass unchecked.
class DataOnlyCheck final {
public:
    explicit DataOnlyCheck(const OdbcConnection& connection)
        : m_connection(connection) {}

    // Success, or the refusal in words, naming what was found.
    OdbcResult check() const;

private:
    const OdbcConnection& m_connection;
};

} // namespace qm530
