/*
 * Reads result rows in blocks. bind() gives the driver the addresses of the text buffer, the
 * lengths and m_fetched; each fetch() then fills them, and text() and isCut() only look into them.
 * The block therefore has to stay alive and in place until the statement's last fetch, and a view
 * from text() holds only until the next one.
 */
#include "adapters/odbc/OdbcTextBlock.h"

#include "adapters/odbc/OdbcStatement.h"

#include <sqlext.h>

#include <algorithm>

namespace qm530 {

// Values lie column after column. With 3 columns, 100 rows and width 64 there are 19200 bytes; row
// 5 of column 2 is cell 105, at byte 6720.
OdbcTextBlock::OdbcTextBlock(int columns, int rows, std::size_t width)
    : m_columns(columns)
    , m_rows(rows)
    , m_width(width)
    , m_texts(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) * width)
    , m_lengths(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

OdbcResult OdbcTextBlock::bind(OdbcStatement& statement) {
    SQLHSTMT handle = statement.handle();
    if (handle == SQL_NULL_HSTMT)
        return OdbcResult::failure("The database connection is not open.");
    // Binding a column the result lacks goes unnoticed by some drivers.
    SQLSMALLINT resultColumns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(handle, &resultColumns)))
        return statement.diagnostics();
    if (resultColumns < m_columns)
        return OdbcResult::failure("The result has fewer columns than the block.");
    const auto setAttribute = [handle](SQLINTEGER attribute, SQLPOINTER value) {
        return SQL_SUCCEEDED(SQLSetStmtAttr(handle, attribute, value, 0));
    };
    if (!setAttribute(SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN)) ||
        !setAttribute(SQL_ATTR_ROW_ARRAY_SIZE,
                      reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_rows))) ||
        !setAttribute(SQL_ATTR_ROWS_FETCHED_PTR, &m_fetched))
        return statement.diagnostics();
    for (int c = 1; c <= m_columns; ++c) {
        // As bytes with a length: a value stored as bytes keeps its NULs.
        if (!SQL_SUCCEEDED(SQLBindCol(handle, static_cast<SQLUSMALLINT>(c), SQL_C_BINARY,
                                      m_texts.data() + at(0, c) * m_width,
                                      static_cast<SQLLEN>(m_width), m_lengths.data() + at(0, c))))
            return statement.diagnostics();
    }
    return OdbcResult::success();
}

OdbcResult OdbcTextBlock::fetch(OdbcStatement& statement) {
    // Cleared first, so a failed fetch does not leave the last block's count behind.
    m_fetched = 0;
    const SQLRETURN rc = SQLFetch(statement.handle());
    if (rc == SQL_NO_DATA) {
        m_fetched = 0;
        return OdbcResult::success();
    }
    if (!SQL_SUCCEEDED(rc))
        return statement.diagnostics();
    return OdbcResult::success();
}

std::string_view OdbcTextBlock::text(int row, int column) const {
    const SQLLEN length = m_lengths[at(row, column)];
    // SQL_NO_TOTAL is negative as well: such a value reads as empty, and isCut() reports it.
    if (length == SQL_NULL_DATA || length <= 0)
        return {};
    // The driver reports the full length even when it cut the value: 100 bytes at width 64 show
    // 64.
    const std::size_t shown = std::min(static_cast<std::size_t>(length), m_width);
    return {m_texts.data() + at(row, column) * m_width, shown};
}

bool OdbcTextBlock::isCut(int row, int column) const {
    const SQLLEN length = m_lengths[at(row, column)];
    return length == SQL_NO_TOTAL || (length > 0 && static_cast<std::size_t>(length) > m_width);
}

} // namespace qm530
