#pragma once

#include "odbc/OdbcDataSource.h"
#include "odbc/ScheduleDatabase.h"
#include "storage/ScheduleStore.h"

#include <string>

namespace qm530 {

// Schedule files through the user data source "QM Access Database" and the
// ODBC driver named by the caller.
class OdbcScheduleStore final : public ScheduleStore {
public:
    explicit OdbcScheduleStore(std::string driver);

    StoreResult registerFile(const DataSourceEntry& entry) override;
    void removeRegistration() override;
    StoreResult copyTemplate(const std::string& templatePath, const std::string& target) override;
    StoreResult load(WeekTables& tables) override;
    StoreResult save(const WeekTables& tables) override;

private:
    OdbcDataSource m_dataSource;
    ScheduleDatabase m_database;
};

} // namespace qm530
