/*
 * Wraps an ODBC connection handle through its life: allocated in the constructor, connected by
 * open(), then disconnected and freed in the destructor. Transactions are made by switching
 * autocommit off and on around SQLEndTran, with m_inTransaction recording whether one is open.
 * Failures come back as results carrying the driver's text.
 */
#include "adapters/odbc/OdbcConnection.h"

#include "adapters/odbc/OdbcDiagnostics.h"
#include "adapters/odbc/OdbcStatement.h"

#include <sqlext.h>

#include <algorithm>
#include <vector>

namespace qm530 {

OdbcConnection::OdbcConnection(const OdbcEnvironment& environment) {
    // A failed allocation is only remembered as a null handle; open() is where the caller learns
    // of it.
    if (environment.handle() == SQL_NULL_HENV ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment.handle(), &m_handle)))
        m_handle = SQL_NULL_HDBC;
}

OdbcConnection::~OdbcConnection() {
    if (m_inTransaction)
        rollback();
    if (m_connected)
        SQLDisconnect(m_handle);
    if (m_handle != SQL_NULL_HDBC)
        SQLFreeHandle(SQL_HANDLE_DBC, m_handle);
}

OdbcResult OdbcConnection::open(const std::string& connectString) {
    if (m_handle == SQL_NULL_HDBC)
        return OdbcResult::failure("The ODBC driver manager could not make a connection handle.");
    // SQLDriverConnect takes a non-const, zero-terminated buffer, hence the copy. The completed
    // string it returns is not used.
    std::vector<SQLCHAR> text(connectString.begin(), connectString.end());
    text.push_back(0);
    std::vector<SQLCHAR> completed(1024);
    SQLSMALLINT completedLength = 0;
    const SQLRETURN rc = SQLDriverConnect(m_handle, nullptr, text.data(), SQL_NTS, completed.data(),
                                          static_cast<SQLSMALLINT>(completed.size()),
                                          &completedLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc))
        return OdbcResult::failure(odbcDiagnosticText(SQL_HANDLE_DBC, m_handle));
    // Must be set before dbmsName(), which gives an empty name while unconnected and would make
    // the SQLite step below be skipped.
    m_connected = true;
    // Functions named in a file's schema (a view, a trigger, a default) run
    // only if SQLite knows them harmless: the driver's blob_export writes files.
    if (dbmsName() != "SQLite")
        return OdbcResult::success();
    const OdbcResult untrusted = OdbcStatement(*this).executeDirect("PRAGMA trusted_schema = OFF");
    if (!untrusted) {
        SQLDisconnect(m_handle);
        m_connected = false;
    }
    return untrusted;
}

std::string OdbcConnection::dbmsName() const {
    std::vector<SQLCHAR> name(128);
    SQLSMALLINT length = 0;
    if (!m_connected || !SQL_SUCCEEDED(SQLGetInfo(m_handle, SQL_DBMS_NAME, name.data(),
                                                  static_cast<SQLSMALLINT>(name.size()), &length)))
        return {};
    // The reported length is that of the full name even when it was cut to fit: a length of 200 is
    // limited to the 127 characters the buffer can hold.
    return {reinterpret_cast<const char*>(name.data()),
            std::min<std::size_t>(static_cast<std::size_t>(length), name.size() - 1)};
}

// ODBC has no call to begin a transaction; with autocommit off, the next statement starts one.
OdbcResult OdbcConnection::beginTransaction() {
    const SQLRETURN rc = SQLSetConnectAttr(m_handle, SQL_ATTR_AUTOCOMMIT,
                                           reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    if (!SQL_SUCCEEDED(rc))
        return OdbcResult::failure(odbcDiagnosticText(SQL_HANDLE_DBC, m_handle));
    m_inTransaction = true;
    return OdbcResult::success();
}

OdbcResult OdbcConnection::commit() {
    return endTransaction(SQL_COMMIT);
}

OdbcResult OdbcConnection::rollback() {
    return endTransaction(SQL_ROLLBACK);
}

OdbcResult OdbcConnection::endTransaction(SQLSMALLINT completion) {
    // Ending with nothing open counts as success, so a rollback() after a failed commit() does no
    // harm.
    if (!m_inTransaction)
        return OdbcResult::success();
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_handle, completion);
    if (!SQL_SUCCEEDED(rc)) {
        // The message is fetched before the rollback, since the next call on the handle replaces
        // its diagnostics.
        OdbcResult failed = OdbcResult::failure(odbcDiagnosticText(SQL_HANDLE_DBC, m_handle));
        // A failed commit leaves the transaction open: roll it back so the file keeps its rows.
        if (completion == SQL_COMMIT)
            SQLEndTran(SQL_HANDLE_DBC, m_handle, SQL_ROLLBACK);
        m_inTransaction = false;
        return failed;
    }
    m_inTransaction = false;
    // Restored only after the transaction has ended, because switching autocommit on inside one
    // would commit it.
    SQLSetConnectAttr(m_handle, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    return OdbcResult::success();
}

} // namespace qm530
