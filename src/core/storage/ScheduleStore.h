#pragma once

#include "core/schedule/WeekTables.h"
#include "core/storage/DataSourceEntry.h"
#include "core/storage/FileStamp.h"
#include "core/storage/StoreResult.h"

#include <string>

namespace qm530 {

// Where schedule files live and how the week reaches them: the data source
// that designates one file, the files themselves, and the whole-week load and
// save through that data source. The file commands' rules run over it, so
// that they can be tried against a fake as well as the real driver.
class ScheduleStore {
public:
    virtual ~ScheduleStore() = default;

    // Whether the data source can designate this file at all; asked before
    // anything is written.
    virtual StoreResult checkPath(const DataSourceEntry& entry) const = 0;
    // The data source designates this file from now on (replacing any earlier one).
    virtual StoreResult registerFile(const DataSourceEntry& entry) = 0;
    // No data source of the name is left, whichever file it designated.
    virtual void removeRegistration() = 0;

    virtual FileStamp stamp(const std::string& path) const = 0;
    // Copies the template to a target that does not exist yet. A copy that
    // fails part-way leaves no file behind; an existing target is never touched.
    virtual StoreResult copyTemplate(const std::string& templatePath,
                                     const std::string& target) = 0;
    virtual void removeFile(const std::string& path) = 0;

    // The whole week from, or into, the file the data source designates.
    virtual StoreResult load(WeekTables& tables) = 0;
    virtual StoreResult save(const WeekTables& tables) = 0;
};

} // namespace qm530
