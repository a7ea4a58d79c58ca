#pragma once

#include "adapters/odbc/OdbcResult.h"

#include <sql.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace qm530 {

class OdbcStatement;

// Buffers that a statement's result columns are bound to as texts, so that one
// fetch brings many rows (far fewer driver calls than reading value by value).
// A value longer than the width allows comes back cut; isCut() tells.
class OdbcTextBlock final {
public:
    OdbcTextBlock(int columns, int rows, std::size_t width);

    // Binds columns 1..columns of the executed statement and asks for `rows`
    // rows per fetch. Fails when the result has fewer columns or the driver
    // cannot fetch blocks.
    OdbcResult bind(OdbcStatement& statement);
    // The next block: rowCount() rows, 0 past the end.
    OdbcResult fetch(OdbcStatement& statement);

    int rowCount() const { return static_cast<int>(m_fetched); }
    // Column 1..columns of row 0..rowCount()-1; a NULL reads as the empty text.
    std::string_view text(int row, int column) const;
    bool isCut(int row, int column) const;

private:
    std::size_t at(int row, int column) const {
        return static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(m_rows) +
               static_cast<std::size_t>(row);
    }

    int m_columns = 0;
    int m_rows = 0;
    std::size_t m_width = 0;
    std::vector<char> m_texts;
    std::vector<SQLLEN> m_lengths;
    SQLULEN m_fetched = 0;
};

} // namespace qm530
