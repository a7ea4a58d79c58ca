#include "storage/ScheduleFileSession.h"

#include "schedule/TableListSync.h"
#include "storage/SchedulePath.h"

#include <memory>

namespace qm530 {

namespace {
// The driver manager may still know a data source that was just removed, so a
// refused registration must not be followed by a connection at all.
constexpr const char* kNotRegistered =
    "The ODBC data source \"QM Access Database\" could not be registered, so the schedule "
    "file cannot be reached.";

UserMessage storeError(const std::string& text) {
    return UserMessage{text, std::string(), UserMessage::Icon::Critical};
}
} // namespace

ScheduleFileSession::ScheduleFileSession(ScheduleStore& store, std::string programDirectory)
    : m_store(store)
    , m_programDirectory(std::move(programDirectory)) {}

std::string ScheduleFileSession::templatePath() const {
    return m_programDirectory + '/' + kTemplateFileName;
}

void ScheduleFileSession::end() {
    m_store.removeRegistration();
}

bool ScheduleFileSession::acceptPath(const DataSourceEntry& entry,
                                     FileCommandOutcome& outcome) const {
    if (auto reason = entry.unsafeReason()) {
        outcome.messages.push_back(UserMessage{*reason + "\n" + entry.fullPath(), std::string(),
                                               UserMessage::Icon::Warning});
        return false;
    }
    return true;
}

void ScheduleFileSession::registerScheduleFile(const DataSourceEntry& entry,
                                               FileCommandOutcome& outcome) {
    m_scheduleFile = entry;
    m_registered = static_cast<bool>(m_store.registerFile(entry));
    if (!m_registered) {
        // A half-written entry must not point anywhere: the next connection
        // then fails with the driver manager's own message.
        m_store.removeRegistration();
        outcome.messages.push_back(
            UserMessage{"DB Loading Error !", "QM530", UserMessage::Icon::None});
    }
}

StoreResult ScheduleFileSession::load(WeekTables& tables) const {
    if (!m_registered)
        return StoreResult::failure(kNotRegistered);
    return m_store.load(tables);
}

bool ScheduleFileSession::loadWeek(ScheduleState& state, FileCommandOutcome& outcome) const {
    state.clearAllWeekdays();
    if (StoreResult loaded = load(state.tables); !loaded) {
        outcome.messages.push_back(storeError(loaded.error));
        outcome.listEmptied = true;
        outcome.reload = false;
        return false;
    }
    state.tables.setCurrent(Weekday::Monday);
    outcome.reload = true;
    return true;
}

bool ScheduleFileSession::loadWeekKeepingOnFailure(ScheduleState& state,
                                                   FileCommandOutcome& outcome) const {
    // A file that cannot be read whole must not cost the week in memory.
    auto scratch = std::make_unique<WeekTables>();
    if (StoreResult loaded = load(*scratch); !loaded) {
        outcome.messages.push_back(storeError(loaded.error));
        return false;
    }
    state.clearAllWeekdays();
    for (Weekday day : kAllWeekdays)
        state.tables.weekday(day) = scratch->weekday(day);
    state.tables.setCurrent(Weekday::Monday);
    outcome.reload = true;
    return true;
}

FileCommandOutcome ScheduleFileSession::newSchedule(ScheduleState& state) {
    FileCommandOutcome outcome;
    const DataSourceEntry templateEntry(m_programDirectory, kTemplateFileName);
    if (!acceptPath(templateEntry, outcome))
        return outcome;
    m_store.removeRegistration();
    registerScheduleFile(templateEntry, outcome);
    outcome.title = kUntitled;
    loadWeek(state, outcome);
    return outcome;
}

FileCommandOutcome ScheduleFileSession::open(ScheduleState& state,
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

FileCommandOutcome ScheduleFileSession::save(ScheduleState& state, const std::string& path) {
    FileCommandOutcome outcome;
    const DataSourceEntry entry = splitSchedulePath(path);
    if (!acceptPath(entry, outcome))
        return outcome;
    commitList(state.list, state.tables);
    m_store.removeRegistration();
    // The target exists or the template is missing: the save reports what follows.
    m_store.copyTemplate(templatePath(), path);
    registerScheduleFile(entry, outcome);
    outcome.title = entry.fileName();
    const StoreResult saved =
        m_registered ? m_store.save(state.tables) : StoreResult::failure(kNotRegistered);
    if (!saved) {
        // The list was committed into the weekday it shows, and still shows it.
        outcome.messages.push_back(storeError(saved.error));
        return outcome;
    }
    state.tables.setCurrent(Weekday::Monday);
    outcome.reload = true;
    return outcome;
}

} // namespace qm530
