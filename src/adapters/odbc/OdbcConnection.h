#pragma once

#include "adapters/odbc/OdbcEnvironment.h"
#include "adapters/odbc/OdbcResult.h"

#include <sql.h>

#include <string>

namespace qm530 {

// One connection. A transaction that is still open when the object goes is
// rolled back, because the driver refuses to disconnect inside one.
class OdbcConnection final {
public:
    explicit OdbcConnection(const OdbcEnvironment& environment);
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // SQLDriverConnect with exactly this string and no prompt.
    OdbcResult open(const std::string& connectString);
    bool isOpen() const { return m_connected; }

    // Starts a transaction that lasts until commit() or rollback().
    OdbcResult beginTransaction();
    OdbcResult commit();
    OdbcResult rollback();

    // The engine behind the driver as SQLGetInfo names it ("SQLite", ...); empty if unknown.
    std::string dbmsName() const;

    SQLHDBC handle() const { return m_handle; }

private:
    OdbcResult endTransaction(SQLSMALLINT completion);

    SQLHDBC m_handle = SQL_NULL_HDBC;
    bool m_connected = false;
    bool m_inTransaction = false;
};

} // namespace qm530
