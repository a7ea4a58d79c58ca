#pragma once

#include "adapters/odbc/KeptConnection.h"
#include "adapters/odbc/OdbcEnvironment.h"
#include "adapters/odbc/OdbcResult.h"
#include "core/schedule/WeekTables.h"

#include <string>

namespace qm530 {

// The seven weekday tables of the schedule file that the data source designates.
class ScheduleDatabase final {
public:
    explicit ScheduleDatabase(std::string connectString);

    // Reads every table once and places each row by its ID. The callers clear
    // the weekdays first. On an error the weekdays before the failing one are
    // loaded, the failing one holds its rows 1..k whose IDs were all present,
    // and later ones stay as they were.
    OdbcResult loadAllWeekdays(WeekTables& tables) const;

    // Replaces all rows of the seven tables by the weekday tables' events, in
    // one transaction: on any error nothing of the file changes. The callers
    // commit the list first; the tables, the current weekday and the work
    // table are left as they are.
    OdbcResult saveAllWeekdays(const WeekTables& tables) const;

    // The file the data source designates (its full path): its connection is
    // kept between loads and saves. Without one, each connects on its own.
    void designate(const std::string& path) { m_connection.designate(path); }

private:
    std::string m_connectString;
    OdbcEnvironment m_environment;
    mutable KeptConnection m_connection{m_environment, m_connectString};
};

} // namespace qm530
