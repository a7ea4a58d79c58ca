#pragma once

#include "adapters/odbc/OdbcDataSource.h"
#include "adapters/odbc/ScheduleDatabase.h"
#include "core/storage/ScheduleStore.h"

#include <cstddef>
#include <string>

namespace qm530 {

// Schedule files through the user data source "QM Access Database" and the
// ODBC driver named by the caller. Failures of the driver come back as the
// problem they mean, with the driver's text as the detail.
class OdbcScheduleStore final : public ScheduleStore {
public:
    // The longest full path the SQLite driver reaches: SQLite holds a path in
    // 512 bytes and must also reach "<path>-journal" beside it (504 bytes
    // save and load; 505 do not connect).
    static constexpr std::size_t kMaxPathBytes = 504;

    explicit OdbcScheduleStore(std::string driver);

    StoreResult checkPath(const DataSourceEntry& entry) const override;
    StoreResult registerFile(const DataSourceEntry& entry) override;
    void removeRegistration() override;
    std::string absolutePath(const std::string& path) const override;
    std::string canonicalPath(const std::string& path) const override;
    FileStamp stamp(const std::string& path) const override;
    StagedFile stageTemplateCopy(const std::string& templatePath,
                                 const std::string& target) override;
    StoreResult moveIntoPlace(const std::string& staged, const std::string& target) override;
    void removeFile(const std::string& path) override;
    StoreResult load(WeekTables& tables) override;
    StoreResult save(const WeekTables& tables) override;

private:
    StoreResult failure(const OdbcResult& result) const;

    OdbcDataSource m_dataSource;
    ScheduleDatabase m_database;
    std::string m_registeredPath;
    bool m_registered = false;
};

} // namespace qm530
