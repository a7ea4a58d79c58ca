/*
 * Opens a connection of its own and runs a select on each weekday table in turn, stopping at the
 * first one that is missing or too narrow. columnsOf turns a table name into a column count, or -1
 * and perhaps the driver's text, and firstBadTable sorts that into a missing table, missing
 * columns or no verdict. Success therefore also covers the cases where nothing could be found out.
 */
#include "adapters/odbc/ScheduleTableCheck.h"

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcDiagnostics.h"
#include "adapters/odbc/OdbcEnvironment.h"
#include "adapters/odbc/RowsById.h"
#include "core/schedule/Weekday.h"

#include <sqlext.h>

#include <vector>

namespace qm530 {

namespace {
constexpr auto kColumnCount = static_cast<SQLSMALLINT>(kStoredColumnCount);

// Columns of "select * from <table>", or -1 when the table cannot be selected.
SQLSMALLINT columnsOf(const OdbcConnection& connection, const std::string& table,
                      std::string& error) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &statement)))
        return -1;
    std::string sql = "select * from " + table;
    // SQLExecDirect takes a non-const pointer and SQL_NTS makes it read up to a zero, so the text
    // is copied and ended by hand.
    std::vector<SQLCHAR> text(sql.begin(), sql.end());
    text.push_back(0);
    // Stays -1 when the select fails. With an error text that does not name a missing table, the
    // caller draws no conclusion.
    SQLSMALLINT columns = -1;
    if (SQL_SUCCEEDED(SQLExecDirect(statement, text.data(), SQL_NTS)))
        SQLNumResultCols(statement, &columns);
    else
        error = odbcDiagnosticText(SQL_HANDLE_STMT, statement);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return columns;
}
} // namespace

ScheduleTableCheck::ScheduleTableCheck(std::string connectString)
    : m_connectString(std::move(connectString)) {}

StoreResult ScheduleTableCheck::firstBadTable() const {
    const OdbcEnvironment environment;
    if (!environment.status())
        return StoreResult::success();
    OdbcConnection connection(environment);
    if (!connection.open(m_connectString))
        return StoreResult::success();
    for (Weekday day : kAllWeekdays) {
        std::string error;
        const SQLSMALLINT columns = columnsOf(connection, std::string(weekdayName(day)), error);
        // Any other failure (a damaged file, no memory) says nothing of the table.
        if (columns < 0 && error.find("no such table") == std::string::npos)
            return StoreResult::success();
        if (columns < 0)
            return StoreResult::failure(StoreProblem::MissingTable, error, day);
        // Additional columns pass: with nine needed, eight are reported and ten are accepted.
        if (columns < kColumnCount)
            return StoreResult::failure(StoreProblem::MissingColumns,
                                        std::string(weekdayName(day)) + " has " +
                                            std::to_string(columns) + " columns.",
                                        day);
    }
    return StoreResult::success();
}

} // namespace qm530
