#pragma once

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcResult.h"

#include <sql.h>

#include <map>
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
    // All the bytes of value, NULs included.
    OdbcResult bindText(int parameter, const std::string& value);
    OdbcResult bindInteger(int parameter, const long long& value);
    // The bytes of value, as a binary value of exactly that length.
    OdbcResult bindBlob(int parameter, const std::string& value);
    OdbcResult execute();

    // hasRow is false past the last row.
    OdbcResult fetch(bool& hasRow);
    // The column's value as the driver's bytes, whatever its length; NULL gives
    // the empty text.
    OdbcResult text(int column, std::string& value);

    SQLHSTMT handle() const { return m_handle; }
    // The driver's message for the last call that failed on this statement.
    OdbcResult diagnostics() const { return failure(); }

private:
    OdbcResult failure() const;
    // Where the driver reads the bound value's length at execute(); one per
    // parameter, at a place that stays put while others are bound.
    SQLLEN& lengthOf(int parameter) { return m_lengths[parameter]; }

    SQLHSTMT m_handle = SQL_NULL_HSTMT;
    std::map<int, SQLLEN> m_lengths;
};

} // namespace qm530
