#pragma once

#include "schedule/WeekTables.h"
#include "storage/DataSourceEntry.h"
#include "storage/StoreResult.h"

#include <string>

namespace qm530 {

// Where schedule files live and how the week reaches them: the data source
// that designates one file, the template copy, and the whole-week load and
// save through that data source. The file commands' rules run over it, so
// that they can be tried against a fake as well as the real driver.
class ScheduleStore {
public:
    virtual ~ScheduleStore() = default;

    // The data source designates this file from now on (replacing any earlier one).
    virtual StoreResult registerFile(const DataSourceEntry& entry) = 0;
    // No data source of the name is left, whichever file it designated.
    virtual void removeRegistration() = 0;
    // Copies the template to target unless target exists.
    virtual StoreResult copyTemplate(const std::string& templatePath,
                                     const std::string& target) = 0;
    // The whole week from, or into, the file the data source designates.
    virtual StoreResult load(WeekTables& tables) = 0;
    virtual StoreResult save(const WeekTables& tables) = 0;
};

} // namespace qm530
