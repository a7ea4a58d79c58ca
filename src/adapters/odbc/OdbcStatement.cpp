#include "odbc/OdbcStatement.h"

#include "odbc/OdbcDiagnostics.h"

#include <sqlext.h>

#include <array>
#include <vector>

namespace qm530 {

OdbcStatement::OdbcStatement(const OdbcConnection& connection) {
    if (!connection.isOpen() ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &m_handle)))
        m_handle = SQL_NULL_HSTMT;
}

OdbcStatement::~OdbcStatement() {
    if (m_handle != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
}

OdbcResult OdbcStatement::failure() const {
    if (m_handle == SQL_NULL_HSTMT)
        return OdbcResult::failure("The database connection is not open.");
    return OdbcResult::failure(odbcDiagnosticText(SQL_HANDLE_STMT, m_handle));
}

namespace {
std::vector<SQLCHAR> sqlText(const std::string& sql) {
    std::vector<SQLCHAR> text(sql.begin(), sql.end());
    text.push_back(0);
    return text;
}
} // namespace

OdbcResult OdbcStatement::executeDirect(const std::string& sql) {
    if (m_handle == SQL_NULL_HSTMT)
        return failure();
    std::vector<SQLCHAR> text = sqlText(sql);
    const SQLRETURN rc = SQLExecDirect(m_handle, text.data(), SQL_NTS);
    // Deleting from an empty table reports SQL_NO_DATA, which is no error.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        return failure();
    return OdbcResult::success();
}

OdbcResult OdbcStatement::prepare(const std::string& sql) {
    if (m_handle == SQL_NULL_HSTMT)
        return failure();
    std::vector<SQLCHAR> text = sqlText(sql);
    if (!SQL_SUCCEEDED(SQLPrepare(m_handle, text.data(), SQL_NTS)))
        return failure();
    return OdbcResult::success();
}

OdbcResult OdbcStatement::bindText(int parameter, const std::string& value) {
    // The driver reads the length from m_textLength only while binding is in
    // force; SQL_NTS keeps it independent of each value.
    m_textLength = SQL_NTS;
    const SQLULEN size = value.empty() ? 1 : value.size();
    const SQLRETURN rc = SQLBindParameter(
        m_handle, static_cast<SQLUSMALLINT>(parameter), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
        size, 0, const_cast<SQLPOINTER>(static_cast<const void*>(value.c_str())),
        static_cast<SQLLEN>(value.size() + 1), &m_textLength);
    if (!SQL_SUCCEEDED(rc))
        return failure();
    return OdbcResult::success();
}

OdbcResult OdbcStatement::bindInteger(int parameter, const long long& value) {
    m_integerLength = 0;
    const SQLRETURN rc = SQLBindParameter(
        m_handle, static_cast<SQLUSMALLINT>(parameter), SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT,
        0, 0, const_cast<SQLPOINTER>(static_cast<const void*>(&value)), 0, &m_integerLength);
    if (!SQL_SUCCEEDED(rc))
        return failure();
    return OdbcResult::success();
}

OdbcResult OdbcStatement::bindBlob(int parameter, const std::string& value) {
    m_blobLength = static_cast<SQLLEN>(value.size());
    const SQLRETURN rc =
        SQLBindParameter(m_handle, static_cast<SQLUSMALLINT>(parameter), SQL_PARAM_INPUT,
                         SQL_C_BINARY, SQL_LONGVARBINARY, value.empty() ? 1 : value.size(), 0,
                         const_cast<SQLPOINTER>(static_cast<const void*>(value.data())),
                         m_blobLength, &m_blobLength);
    if (!SQL_SUCCEEDED(rc))
        return failure();
    return OdbcResult::success();
}

OdbcResult OdbcStatement::execute() {
    if (m_handle == SQL_NULL_HSTMT)
        return failure();
    const SQLRETURN rc = SQLExecute(m_handle);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        return failure();
    return OdbcResult::success();
}

OdbcResult OdbcStatement::fetch(bool& hasRow) {
    hasRow = false;
    if (m_handle == SQL_NULL_HSTMT)
        return failure();
    const SQLRETURN rc = SQLFetch(m_handle);
    if (rc == SQL_NO_DATA)
        return OdbcResult::success();
    if (!SQL_SUCCEEDED(rc))
        return failure();
    hasRow = true;
    return OdbcResult::success();
}

OdbcResult OdbcStatement::text(int column, std::string& value) {
    value.clear();
    if (m_handle == SQL_NULL_HSTMT)
        return failure();
    std::array<char, 512> chunk; // the driver fills what it reports, nothing more is read
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(m_handle, static_cast<SQLUSMALLINT>(column), SQL_C_BINARY, chunk.data(),
                       static_cast<SQLLEN>(chunk.size()), &indicator);
        if (rc == SQL_NO_DATA)
            return OdbcResult::success();
        if (!SQL_SUCCEEDED(rc))
            return failure();
        if (indicator == SQL_NULL_DATA)
            return OdbcResult::success();
        // Read as bytes with a length: a value stored as bytes (a blob) comes back
        // whole, NULs included, where SQL_C_CHAR would give its hex digits. A
        // chunk that did not hold the whole rest comes back full.
        const bool truncated =
            indicator == SQL_NO_TOTAL || indicator > static_cast<SQLLEN>(chunk.size());
        value.append(chunk.data(), truncated ? chunk.size() : static_cast<std::size_t>(indicator));
        if (!truncated)
            return OdbcResult::success();
    }
}

} // namespace qm530
