/*
 * Allocates the ODBC environment that connections are made from and declares ODBC 3 behaviour,
 * storing any failure in m_status instead of throwing.
 */
#include "adapters/odbc/OdbcEnvironment.h"

#include "adapters/odbc/OdbcDiagnostics.h"

#include <sqlext.h>

namespace qm530 {

OdbcEnvironment::OdbcEnvironment() {
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_handle))) {
        m_handle = SQL_NULL_HENV;
        m_status = OdbcResult::failure("The ODBC driver manager could not be initialised.");
        return;
    }
    // The version must be set before a connection handle can be allocated from this environment.
    if (!SQL_SUCCEEDED(SQLSetEnvAttr(m_handle, SQL_ATTR_ODBC_VERSION,
                                     reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)))
        m_status = OdbcResult::failure(odbcDiagnosticText(SQL_HANDLE_ENV, m_handle));
}

OdbcEnvironment::~OdbcEnvironment() {
    if (m_handle != SQL_NULL_HENV)
        SQLFreeHandle(SQL_HANDLE_ENV, m_handle);
}

} // namespace qm530
