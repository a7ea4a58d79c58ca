#include "odbc/OdbcScheduleStore.h"

#include <filesystem>
#include <system_error>

namespace qm530 {

namespace {
StoreResult fromOdbc(const OdbcResult& result) {
    return result ? StoreResult::success() : StoreResult::failure(result.error);
}
} // namespace

OdbcScheduleStore::OdbcScheduleStore(std::string driver)
    : m_dataSource(std::move(driver))
    , m_database(kConnectString) {}

StoreResult OdbcScheduleStore::registerFile(const DataSourceEntry& entry) {
    return fromOdbc(m_dataSource.registerDataSource(entry));
}

void OdbcScheduleStore::removeRegistration() {
    m_dataSource.removeDataSource();
}

StoreResult OdbcScheduleStore::copyTemplate(const std::string& templatePath,
                                            const std::string& target) {
    std::error_code error;
    const std::filesystem::path to(target);
    if (!std::filesystem::copy_file(templatePath, to, std::filesystem::copy_options::none, error))
        return StoreResult::failure(error.message());
    // The copy inherits the template's mode; a read-only template must still
    // give a file the save can write.
    std::filesystem::permissions(
        to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::add, error);
    return StoreResult::success();
}

StoreResult OdbcScheduleStore::load(WeekTables& tables) {
    return fromOdbc(m_database.loadAllWeekdays(tables));
}

StoreResult OdbcScheduleStore::save(const WeekTables& tables) {
    return fromOdbc(m_database.saveAllWeekdays(tables));
}

} // namespace qm530
