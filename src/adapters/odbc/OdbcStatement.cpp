/*
 * Runs SQL through one ODBC statement handle and turns each return code into an OdbcResult with
 * the driver's message. A statement is either sent at once with executeDirect(), or goes through
 * prepare(), the bind calls and execute(); rows are then read with fetch() and, column by column,
 * text(). The handle is null when the connection was closed or the allocation failed, and each
 * later operation then fails with a message instead of crashing. SQL_NO_DATA counts as success
 * throughout.
 */
#include "adapters/odbc/OdbcStatement.h"

#include "adapters/odbc/OdbcDiagnostics.h"

#include <sqlext.h>

#include <array>
#include <vector>

namespace qm530 {

// A constructor has no result to return, so a failure here only shows in the first call made on
// the statement.
OdbcStatement::OdbcStatement(const OdbcConnection& connection) {
    if (!connection.isOpen() ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &m_handle)))
        m_handle = SQL_NULL_HSTMT;
}

// SQLDisconnect frees a connection's statements itself, so this object has to be gone before its
// connection closes.
OdbcStatement::~OdbcStatement() {
    if (m_handle != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
}

// Has to follow the failed call directly, because the next ODBC call on the handle discards its
// diagnostics.
OdbcResult OdbcStatement::failure() const {
    if (m_handle == SQL_NULL_HSTMT)
        return OdbcResult::failure("The database connection is not open.");
    return OdbcResult::failure(odbcDiagnosticText(SQL_HANDLE_STMT, m_handle));
}

namespace {
// ODBC takes the text through a non-const pointer, hence the copy. The 0 at the end is what
// SQL_NTS looks for.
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
    SQLLEN& length = lengthOf(parameter);
    length = static_cast<SQLLEN>(value.size());
    // Only addresses are stored here; the driver reads value and length at execute(). An empty
    // text declares a column size of 1, as ODBC refuses 0 for this type, while its length of 0
    // still sends it empty. For "ab" the size is 2, the buffer 3 with the closing NUL, and the
    // length 2 keeps that NUL out. On a null handle the call fails and failure() says so.
    const SQLRETURN rc = SQLBindParameter(
        m_handle, static_cast<SQLUSMALLINT>(parameter), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
        value.empty() ? 1 : value.size(), 0,
        const_cast<SQLPOINTER>(static_cast<const void*>(value.c_str())), length + 1, &length);
    if (!SQL_SUCCEEDED(rc))
        return failure();
    return OdbcResult::success();
}

// Taken by reference because the address is bound: a temporary would be gone by execute(). The
// length of 0 merely says "not NULL", since the size of a fixed type is known.
OdbcResult OdbcStatement::bindInteger(int parameter, const long long& value) {
    SQLLEN& length = lengthOf(parameter);
    length = 0;
    const SQLRETURN rc = SQLBindParameter(
        m_handle, static_cast<SQLUSMALLINT>(parameter), SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT,
        0, 0, const_cast<SQLPOINTER>(static_cast<const void*>(&value)), 0, &length);
    if (!SQL_SUCCEEDED(rc))
        return failure();
    return OdbcResult::success();
}

OdbcResult OdbcStatement::bindBlob(int parameter, const std::string& value) {
    SQLLEN& length = lengthOf(parameter);
    length = static_cast<SQLLEN>(value.size());
    // As in bindText(), but the buffer ends with the last byte, as binary data has no closing NUL.
    const SQLRETURN rc = SQLBindParameter(
        m_handle, static_cast<SQLUSMALLINT>(parameter), SQL_PARAM_INPUT, SQL_C_BINARY,
        SQL_LONGVARBINARY, value.empty() ? 1 : value.size(), 0,
        const_cast<SQLPOINTER>(static_cast<const void*>(value.data())), length, &length);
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
    // Set before anything can fail, so hasRow is true only with a row to read. The end of the rows
    // is a success without a row; callers need to check the result first.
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

namespace {
// Whether a read into room bytes left some of the value unread.
bool leftSome(SQLLEN indicator, std::size_t room) {
    // The indicator counts the bytes that were waiting before the read. With room for 512, a value
    // of 512 is complete and one of 513 has a byte left.
    return indicator == SQL_NO_TOTAL || indicator > static_cast<SQLLEN>(room);
}
} // namespace

OdbcResult OdbcStatement::text(int column, std::string& value) {
    value.clear();
    if (m_handle == SQL_NULL_HSTMT)
        return failure();
    // Read as bytes with a length: a value stored as bytes (a blob) comes back
    // whole, NULs included, where SQL_C_CHAR would give its hex digits. A short
    // value fits the first, small read; for a longer one the driver tells how
    // much is left, which then comes in one read into the text itself.
    std::array<char, 512> chunk; // the driver fills what it reports, nothing more is read
    SQLLEN indicator = 0;
    SQLRETURN rc = SQLGetData(m_handle, static_cast<SQLUSMALLINT>(column), SQL_C_BINARY,
                              chunk.data(), static_cast<SQLLEN>(chunk.size()), &indicator);
    if (rc == SQL_NO_DATA)
        return OdbcResult::success();
    if (!SQL_SUCCEEDED(rc))
        return failure();
    // Has to come before the length is used: SQL_NULL_DATA is negative and would turn into a huge
    // size in assign().
    if (indicator == SQL_NULL_DATA)
        return OdbcResult::success();
    std::size_t room = chunk.size();
    if (!leftSome(indicator, room)) {
        value.assign(chunk.data(), static_cast<std::size_t>(indicator));
        return OdbcResult::success();
    }
    // Binary reads add no closing NUL, so all 512 bytes are data. For a value of 2000 bytes the
    // loop then asks for 1488, places them at offset 512 and ends with 2000. Without a reported
    // total the steps are 2048, 8192 and so on.
    value.assign(chunk.data(), room);
    for (;;) {
        // What was reported, less what came; without a report, read on in larger steps.
        room = indicator == SQL_NO_TOTAL ? 4 * room : static_cast<std::size_t>(indicator) - room;
        const std::size_t at = value.size();
        value.resize(at + room);
        rc = SQLGetData(m_handle, static_cast<SQLUSMALLINT>(column), SQL_C_BINARY,
                        value.data() + at, static_cast<SQLLEN>(room), &indicator);
        if (rc == SQL_NO_DATA) {
            // Takes back the growth made for a read that brought nothing.
            value.resize(at);
            return OdbcResult::success();
        }
        if (!SQL_SUCCEEDED(rc))
            return failure();
        if (!leftSome(indicator, room)) {
            value.resize(at + static_cast<std::size_t>(indicator));
            return OdbcResult::success();
        }
    }
}

} // namespace qm530
