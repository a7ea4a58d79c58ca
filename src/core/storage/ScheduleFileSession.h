#pragma once

#include "editing/ScheduleState.h"
#include "storage/DataSourceEntry.h"
#include "storage/FileCommandOutcome.h"
#include "storage/ScheduleStore.h"

#include <string>
#include <vector>

namespace qm530 {

// New, Open and Save over the editor's tables: which file the data source
// designates, in which order the store is asked, and what the window must
// show afterwards. Every error comes back in the outcome.
class ScheduleFileSession final {
public:
    // programDirectory holds the template "default.mdb".
    ScheduleFileSession(ScheduleStore& store, std::string programDirectory);

    FileCommandOutcome newSchedule(ScheduleState& state);
    // The files in the order chosen; each is loaded in turn and the last stays.
    // A file that fails to load ends the command and changes nothing in memory.
    FileCommandOutcome open(ScheduleState& state, const std::vector<std::string>& paths);
    FileCommandOutcome save(ScheduleState& state, const std::string& path);

    // At the end of the run: no data source is left behind.
    void end();

    const DataSourceEntry& scheduleFile() const { return m_scheduleFile; }
    std::string templatePath() const;

private:
    // False (with the reason in the outcome) when the path cannot be registered.
    bool acceptPath(const DataSourceEntry& entry, FileCommandOutcome& outcome) const;
    void registerScheduleFile(const DataSourceEntry& entry, FileCommandOutcome& outcome);
    StoreResult load(WeekTables& tables) const;
    // Clears the week, then loads it (what is read before an error stays).
    bool loadWeek(ScheduleState& state, FileCommandOutcome& outcome) const;
    // Loads the whole week or, on an error, leaves the tables and the list as they were.
    bool loadWeekKeepingOnFailure(ScheduleState& state, FileCommandOutcome& outcome) const;

    ScheduleStore& m_store;
    std::string m_programDirectory;
    DataSourceEntry m_scheduleFile{std::string(), std::string()};
    bool m_registered = false;
};

} // namespace qm530
