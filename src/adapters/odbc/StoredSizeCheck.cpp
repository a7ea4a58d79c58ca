#include "adapters/odbc/StoredSizeCheck.h"

#include "adapters/odbc/OdbcStatement.h"
#include "core/common/DecimalField.h"
#include "core/schedule/ScheduleTable.h"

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

} // namespace

OdbcResult StoredSizeCheck::check(Weekday day) const {
    if (m_connection.dbmsName() != "SQLite")
        return OdbcResult::success();
    OdbcStatement size(m_connection);
    bool hasRow = false;
    std::string text;
    if (!size.executeDirect(sizeQuery(day)) || !size.fetch(hasRow) || !hasRow ||
        !size.text(1, text))
        return OdbcResult::success();
    const std::optional<long long> bytes = parseDecimalField(text);
    if (!bytes || *bytes <= static_cast<long long>(kMaxWeekdayBytes))
        return OdbcResult::success();
    return OdbcResult::failure("The table \"" + std::string(weekdayName(day)) + "\" holds " +
                               std::to_string(*bytes / (1 << 20)) +
                               " MB, but a weekday's rows are read up to " +
                               std::to_string(kMaxWeekdayBytes >> 20) + " MB.");
}

} // namespace qm530
