#pragma once

#include "core/schedule/WeekTables.h"
#include "core/storage/DataSourceEntry.h"
#include "core/storage/FileStamp.h"
#include "core/storage/StoreResult.h"

#include <string>

namespace qm530 {

// A complete copy made under a temporary name, or why none was made.
struct StagedFile {
    StoreResult result;
    std::string path;
};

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

    // A relative path taken from the working folder; a full one as it is.
    virtual std::string absolutePath(const std::string& path) const = 0;
    // One spelling per file: the full path with every symbolic link, "." and
    // ".." resolved as far as the file or its folder exists; empty when the
    // folder does not.
    virtual std::string canonicalPath(const std::string& path) const = 0;
    // What the name designates now (following symbolic links), and its write-ahead log.
    virtual FileStamp stamp(const std::string& path) const = 0;
    // Copies the template under a new temporary name in the target's folder,
    // no longer than the target's own where it can be. A copy that fails
    // part-way leaves no file behind; the target is never touched.
    virtual StagedFile stageTemplateCopy(const std::string& templatePath,
                                         const std::string& target) = 0;
    // Gives the complete staged file the target's name in one step; a target
    // that appeared meanwhile is never replaced.
    virtual StoreResult moveIntoPlace(const std::string& staged, const std::string& target) = 0;
    virtual void removeFile(const std::string& path) = 0;

    // The whole week from, or into, the file the data source designates.
    virtual StoreResult load(WeekTables& tables) = 0;
    virtual StoreResult save(const WeekTables& tables) = 0;
};

} // namespace qm530
