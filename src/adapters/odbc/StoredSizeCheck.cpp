/*
 * Bounds a weekday table's size in two stages: the constructor measures the whole file once, and
 * check() queries a table only if that file could hold too much. The size query is built from the
 * table's real column names, so these are read first. In check() a query that fails counts as
 * success; only a measured total above the limit is refused.
 */
#include "adapters/odbc/StoredSizeCheck.h"

#include "adapters/odbc/OdbcStatement.h"
#include "core/common/DecimalField.h"
#include "core/schedule/ScheduleTable.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm530 {

namespace {

// SQLite adds up every column's bytes, whatever the table's columns are.
std::string sizeQuery(Weekday day, const std::vector<std::string>& columns) {
    std::string bytes;
    for (const std::string& column : columns) {
        std::string quoted = "\"";
        // A quote inside a name is doubled to keep it one identifier: a"b becomes "a""b".
        for (char c : column)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        // The cast to blob makes length() count bytes instead of characters, so an é in UTF-8
        // counts 2. total() skips nulls and gives 0.0 for an empty table, where sum() would give
        // null.
        bytes += std::string(bytes.empty() ? "" : " + ") + "total(length(cast(" + quoted +
                 "\" as blob)))";
    }
    // The inner limit ends the scan one row past kMaxEvents, however long the table is. The outer
    // cast turns the floating-point total into plain digits for integerOf.
    return "select cast(" + bytes + " as integer) from (select * from " +
           std::string(weekdayName(day)) + " limit " +
           std::to_string(ScheduleTable::kMaxEvents + 1) + ")";
}

// A value read as text takes at most 20 times the bytes it takes in the file:
// an integer of up to 20 digits is held in 1 to 9 bytes, a text as itself.
constexpr long long kMostTextBytesPerFileByte = 20;

std::optional<long long> integerOf(const OdbcConnection& connection, const std::string& sql) {
    OdbcStatement statement(connection);
    bool hasRow = false;
    std::string text;
    if (!statement.executeDirect(sql) || !statement.fetch(hasRow) || !hasRow ||
        !statement.text(1, text))
        return std::nullopt;
    return parseDecimalField(text);
}

} // namespace

StoredSizeCheck::StoredSizeCheck(const OdbcConnection& connection)
    : m_connection(connection) {
    if (m_connection.dbmsName() != "SQLite")
        return;
    const std::optional<long long> fileBytes = integerOf(
        m_connection, "select page_count * page_size from pragma_page_count, pragma_page_size");
    // 64 MB / 20 is 3355443 bytes: a file up to that size skips the table queries. A file size
    // that cannot be read counts as too large, so the tables are then measured.
    m_fileCouldHoldTooMuch = !fileBytes || *fileBytes > static_cast<long long>(kMaxWeekdayBytes) /
                                                            kMostTextBytesPerFileByte;
}

OdbcResult StoredSizeCheck::check(Weekday day) const {
    if (!m_fileCouldHoldTooMuch)
        return OdbcResult::success();
    std::vector<std::string> columns;
    {
        OdbcStatement names(m_connection);
        if (!names.executeDirect("select name from pragma_table_info('" +
                                 std::string(weekdayName(day)) + "')"))
            return OdbcResult::success();
        for (;;) {
            bool hasRow = false;
            std::string name;
            if (!names.fetch(hasRow) || !hasRow || !names.text(1, name))
                break;
            columns.push_back(std::move(name));
        }
    }
    // SQLite lists no columns for a table that does not exist, and an empty list would give a
    // malformed size query.
    if (columns.empty())
        return OdbcResult::success();
    const std::optional<long long> bytes = integerOf(m_connection, sizeQuery(day, columns));
    if (!bytes || *bytes <= static_cast<long long>(kMaxWeekdayBytes))
        return OdbcResult::success();
    return OdbcResult::failure("The table \"" + std::string(weekdayName(day)) + "\" holds " +
                               std::to_string(*bytes / (1 << 20)) +
                               " MB, but a weekday's rows are read up to " +
                               std::to_string(kMaxWeekdayBytes >> 20) + " MB.");
}

} // namespace qm530
