#pragma once

#include "core/editing/ScheduleState.h"
#include "core/storage/DataSourceEntry.h"
#include "core/storage/FileCommandOutcome.h"
#include "core/storage/FileStamp.h"
#include "core/storage/ScheduleStore.h"

#include <optional>
#include <string>
#include <vector>

namespace qm530 {

// New, Open and Save over the editor's tables: which file the data source
// designates, in which order the store is asked, and what the window must
// show afterwards. Every error comes back in the outcome. A command that
// fails leaves the file in use, the data source and the title as they were.
class ScheduleFileSession final {
public:
    enum class Overwrite { AskIfChanged, Confirmed };
    // Whose words the messages use: the window speaks of the week it holds, a
    // command-line tool, which holds no week, of files alone.
    enum class Audience { Window, Tool };

    // programDirectory holds the template "default.mdb".
    ScheduleFileSession(ScheduleStore& store, std::string programDirectory,
                        Audience audience = Audience::Window);

    FileCommandOutcome newSchedule(ScheduleState& state);
    // The files in the order chosen; each is loaded in turn and the last stays.
    // A file that fails to load ends the command and changes nothing in memory.
    FileCommandOutcome open(ScheduleState& state, const std::vector<std::string>& paths);
    // Saving onto the file in use after another program changed it asks first
    // (the outcome's question) unless the overwrite is confirmed.
    FileCommandOutcome save(ScheduleState& state, const std::string& path,
                            Overwrite overwrite = Overwrite::AskIfChanged);

    // Why the file named cannot be opened or saved, before anything touches
    // it (a FIFO must not be opened at all), or nothing when it can.
    std::optional<StoreResult> refusal(const std::string& path) const;
    // Whether the name reaches the file in use, whatever its spelling: by
    // identity, or by its one canonical path once another program replaced it.
    bool isFileInUse(const std::string& path) const;

    // At the end of the run: no data source is left behind.
    void end();

    // The file the data source designates: the last one loaded or saved, by
    // its full path.
    const DataSourceEntry& scheduleFile() const { return m_scheduleFile; }
    std::string templatePath() const;

private:
    // Why the path cannot be used, before anything is written.
    std::optional<StoreResult> pathProblem(const DataSourceEntry& entry) const;
    std::string notOpened(const DataSourceEntry& entry) const;
    bool registerFile(const DataSourceEntry& entry, FileCommandOutcome& outcome);
    // The data source back on the file in use after a command failed.
    void restoreScheduleFile();
    StoreResult load(WeekTables& tables) const;
    void useFile(const DataSourceEntry& entry);
    bool changedSinceUsed(const std::string& path) const;
    StoreResult saveInto(ScheduleState& state, const DataSourceEntry& entry,
                         FileCommandOutcome& outcome);
    StoreResult writeWeek(ScheduleState& state, const DataSourceEntry& entry,
                          FileCommandOutcome& outcome);

    ScheduleStore& m_store;
    std::string m_programDirectory;
    Audience m_audience = Audience::Window;
    DataSourceEntry m_scheduleFile{std::string(), std::string()};
    // How the file in use looked when this session last loaded or saved it.
    FileStamp m_stamp;
    std::string m_canonicalPath;
    bool m_registered = false;
};

} // namespace qm530
