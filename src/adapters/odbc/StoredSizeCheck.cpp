#include "adapters/odbc/StoredSizeCheck.h"

#include "adapters/odbc/OdbcStatement.h"
#include "core/common/DecimalField.h"
#include "core/schedule/ScheduleTable.h"

#include <optional>
#include <string>

namespace qm530 {

namespace {

// The CTE names the columns by position, as the reads take them.
std::string sizeQuery(Weekday day) {
    std::string bytes;
    for (int c = 1; c <= 9; ++c)
        bytes += std::string(c == 1 ? "" : " + ") + "total(length(cast(c" + std::to_string(c) +
                 " as blob)))";
    return "with r(c1, c2, c3, c4, c5, c6, c7, c8, c9) as (select * from " +
           std::string(weekdayName(day)) + " limit " +
           std::to_string(ScheduleTable::kMaxEvents + 1) + ") select cast(" + bytes +
           " as integer) from r";
}

// What the values of a weekday's rows may take beyond their bytes in the
// file: an integer reads as up to 20 digits where the file holds it in 1 to 9
// bytes.
constexpr long long kDigitsBeyondFile = 20LL * 9 * (ScheduleTable::kMaxEvents + 1);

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
    m_fileCouldHoldTooMuch =
        !fileBytes || *fileBytes + kDigitsBeyondFile > static_cast<long long>(kMaxWeekdayBytes);
}

OdbcResult StoredSizeCheck::check(Weekday day) const {
    if (!m_fileCouldHoldTooMuch)
        return OdbcResult::success();
    const std::optional<long long> bytes = integerOf(m_connection, sizeQuery(day));
    if (!bytes || *bytes <= static_cast<long long>(kMaxWeekdayBytes))
        return OdbcResult::success();
    return OdbcResult::failure("The table \"" + std::string(weekdayName(day)) + "\" holds " +
                               std::to_string(*bytes / (1 << 20)) +
                               " MB, but a weekday's rows are read up to " +
                               std::to_string(kMaxWeekdayBytes >> 20) + " MB.");
}

} // namespace qm530
