#include "odbc/ScheduleFiles.h"

#include "schedule/TableListSync.h"
#include "storage/SchedulePath.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace qm530 {

namespace {
// The driver manager may still know a data source that was just removed, so a
// refused registration must not be followed by a connection at all.
constexpr const char* kNotRegistered =
    "The ODBC data source \"QM Access Database\" could not be registered, so the schedule "
    "file cannot be reached.";

UserMessage databaseError(const std::string& text) {
    return UserMessage{text, std::string(), UserMessage::Icon::Critical};
}
} // namespace

ScheduleFiles::ScheduleFiles(std::string programDirectory, std::string driver)
    : m_programDirectory(std::move(programDirectory))
    , m_dataSource(std::move(driver))
    , m_database(kConnectString) {}

std::string ScheduleFiles::templatePath() const {
    return m_programDirectory + '/' + kTemplateFileName;
}

void ScheduleFiles::removeDataSource() const {
    m_dataSource.removeDataSource();
}

bool ScheduleFiles::acceptPath(const DataSourceEntry& entry, FileCommandOutcome& outcome) const {
    if (auto reason = entry.unsafeReason()) {
        outcome.messages.push_back(UserMessage{*reason + "\n" + entry.fullPath(), std::string(),
                                               UserMessage::Icon::Warning});
        return false;
    }
    return true;
}

void ScheduleFiles::registerScheduleFile(const DataSourceEntry& entry,
                                         FileCommandOutcome& outcome) {
    m_scheduleFile = entry;
    m_registered = static_cast<bool>(m_dataSource.registerDataSource(entry));
    if (!m_registered) {
        // A half-written entry must not point anywhere: the next connection
        // then fails with the driver manager's own message.
        m_dataSource.removeDataSource();
        outcome.messages.push_back(
            UserMessage{"DB Loading Error !", "QM530", UserMessage::Icon::None});
    }
}

OdbcResult ScheduleFiles::load(WeekTables& tables) const {
    if (!m_registered)
        return OdbcResult::failure(kNotRegistered);
    return m_database.loadAllWeekdays(tables);
}

bool ScheduleFiles::loadWeek(ScheduleState& state, FileCommandOutcome& outcome) const {
    state.clearAllWeekdays();
    if (OdbcResult loaded = load(state.tables); !loaded) {
        outcome.messages.push_back(databaseError(loaded.error));
        outcome.listEmptied = true;
        outcome.reload = false;
        return false;
    }
    state.tables.setCurrent(Weekday::Monday);
    outcome.reload = true;
    return true;
}

bool ScheduleFiles::loadWeekKeepingOnFailure(ScheduleState& state,
                                             FileCommandOutcome& outcome) const {
    // A file that cannot be read whole must not cost the week in memory.
    auto scratch = std::make_unique<WeekTables>();
    if (OdbcResult loaded = load(*scratch); !loaded) {
        outcome.messages.push_back(databaseError(loaded.error));
        return false;
    }
    state.clearAllWeekdays();
    for (Weekday day : kAllWeekdays)
        state.tables.weekday(day) = scratch->weekday(day);
    state.tables.setCurrent(Weekday::Monday);
    outcome.reload = true;
    return true;
}

FileCommandOutcome ScheduleFiles::newSchedule(ScheduleState& state) {
    FileCommandOutcome outcome;
    const DataSourceEntry templateEntry(m_programDirectory, kTemplateFileName);
    if (!acceptPath(templateEntry, outcome))
        return outcome;
    m_dataSource.removeDataSource();
    registerScheduleFile(templateEntry, outcome);
    outcome.title = kUntitled;
    loadWeek(state, outcome);
    return outcome;
}

FileCommandOutcome ScheduleFiles::open(ScheduleState& state,
                                       const std::vector<std::string>& paths) {
    FileCommandOutcome outcome;
    for (const std::string& path : paths) {
        const DataSourceEntry entry = splitSchedulePath(path);
        if (!acceptPath(entry, outcome))
            return outcome;
        registerScheduleFile(entry, outcome);
        if (!loadWeekKeepingOnFailure(state, outcome))
            return outcome;
        outcome.title = documentTitleFor(entry.fileName());
    }
    return outcome;
}

void ScheduleFiles::copyTemplateUnlessPresent(const std::string& target) const {
    std::error_code error;
    const std::filesystem::path to(target);
    if (!std::filesystem::copy_file(templatePath(), to, std::filesystem::copy_options::none, error))
        return; // the target exists or the template is missing: the save reports what follows
    // The copy inherits the template's mode; a read-only template must still
    // give a file the save can write.
    std::filesystem::permissions(
        to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::add, error);
}

FileCommandOutcome ScheduleFiles::save(ScheduleState& state, const std::string& path) {
    FileCommandOutcome outcome;
    const DataSourceEntry entry = splitSchedulePath(path);
    if (!acceptPath(entry, outcome))
        return outcome;
    commitList(state.list, state.tables);
    m_dataSource.removeDataSource();
    copyTemplateUnlessPresent(path);
    registerScheduleFile(entry, outcome);
    outcome.title = entry.fileName();
    const OdbcResult saved = m_registered ? m_database.saveAllWeekdays(state.tables)
                                          : OdbcResult::failure(kNotRegistered);
    if (!saved) {
        // The list was committed into the weekday it shows, and still shows it.
        outcome.messages.push_back(databaseError(saved.error));
        return outcome;
    }
    state.tables.setCurrent(Weekday::Monday);
    outcome.reload = true;
    return outcome;
}

} // namespace qm530
