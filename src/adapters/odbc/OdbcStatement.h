#pragma once

#include "odbc/OdbcConnection.h"
#include "odbc/OdbcResult.h"

#include <sql.h>

#include <string>

namespace qm530 {

// One statement handle on an open connection. Parameters are bound by
// reference: the bound values must live until execute() returns.
class OdbcStatement final {
public:
    explicit OdbcStatement(const OdbcConnection& connection);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    OdbcResult executeDirect(const std::string& sql);
    OdbcResult prepare(const std::string& sql);
    OdbcResult bindText(int parameter, const std::string& value);
    OdbcResult bindInteger(int parameter, const long long& value);
    // The bytes of value, as a binary value of exactly that length.
    OdbcResult bindBlob(int parameter, const std::string& value);
    OdbcResult execute();

    // hasRow is false past the last row.
    OdbcResult fetch(bool& hasRow);
    // The column's value converted to text by the driver; NULL gives the empty text.
    OdbcResult text(int column, std::string& value);

    SQLHSTMT handle() const { return m_handle; }
    // The driver's message for the last call that failed on this statement.
    OdbcResult diagnostics() const { return failure(); }

private:
    OdbcResult failure() const;

    SQLHSTMT m_handle = SQL_NULL_HSTMT;
    SQLLEN m_textLength = 0;
    SQLLEN m_integerLength = 0;
    SQLLEN m_blobLength = 0;
};

} // namespace qm530
