/*
 * Carries out the new, open and save commands through the store and collects what the window must
 * show afterwards. Each command checks the path, registers the file as the ODBC data source and
 * only then loads or saves, because the store reads and writes whatever file is registered. A path
 * problem ends the command before that file is registered. On success useFile records the entry,
 * its stamp and its canonical path, which a later save compares to notice another program's
 * change. When open or save fails after the path check, the registration goes back to the file in
 * use.
 */
#include "core/storage/ScheduleFileSession.h"

#include "core/schedule/TableListSync.h"
#include "core/storage/SchedulePath.h"

#include <memory>
#include <utility>

namespace qm530 {

namespace {
// The driver manager may still know a data source that was just removed, so a
// refused registration must not be followed by a connection at all.
constexpr const char* kNotRegistered =
    "The ODBC data source \"QM Access Database\" could not be registered, so the schedule "
    "file cannot be reached.";

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

UserMessage failureMessage(const std::string& what, const StoreResult& failure) {
    // These problems lie in the name or in what it designates, so choosing another name can cure
    // them: they get a warning, the others the critical icon.
    const bool refusedName = failure.problem == StoreProblem::UnsafeName ||
                             failure.problem == StoreProblem::PathTooLong ||
                             failure.problem == StoreProblem::NotRegularFile;
    return UserMessage{what + "\n" + describeStoreFailure(failure), std::string(),
                       refusedName ? UserMessage::Icon::Warning : UserMessage::Icon::Critical,
                       failure.detail};
}

// A FIFO or a device would block the driver, or feed it endless bytes.
std::optional<StoreResult> specialFileProblem(const FileStamp& found) {
    // A name with no file behind it passes, because save may create the file there.
    if (!found.exists || found.kind == FileKind::Regular)
        return std::nullopt;
    // This text stays for FileKind::Other. Regular has already returned above and is listed only
    // to complete the switch.
    const char* what = "a special file";
    switch (found.kind) {
    case FileKind::Directory:
        what = "a folder";
        break;
    case FileKind::Fifo:
        what = "a named pipe (FIFO)";
        break;
    case FileKind::Socket:
        what = "a socket";
        break;
    case FileKind::Device:
        what = "a device";
        break;
    case FileKind::Regular:
    case FileKind::Other:
        break;
    }
    StoreResult refused = StoreResult::failure(StoreProblem::NotRegularFile);
    refused.reason = std::string("The name designates ") + what +
                     ", not a regular file: a schedule file is a regular file.";
    return refused;
}

std::string notSaved(const DataSourceEntry& entry) {
    return "The week was not saved to " + quoted(entry.fileName()) + ".";
}
} // namespace

ScheduleFileSession::ScheduleFileSession(ScheduleStore& store, std::string programDirectory,
                                         Audience audience)
    : m_store(store)
    , m_programDirectory(std::move(programDirectory))
    , m_audience(audience) {}

std::string ScheduleFileSession::notOpened(const DataSourceEntry& entry) const {
    // A tool gets the short text, without the words about the week in memory.
    if (m_audience == Audience::Tool)
        return quoted(entry.fileName()) + " could not be read.";
    return quoted(entry.fileName()) + " was not opened; the week in memory is unchanged.";
}

std::string ScheduleFileSession::templatePath() const {
    return m_programDirectory + '/' + kTemplateFileName;
}

void ScheduleFileSession::end() {
    m_store.removeRegistration();
}

// Returns the first problem found, or nothing when the path may be used, which does not mean that
// a file exists there. The text is checked before the store is given the entry.
std::optional<StoreResult> ScheduleFileSession::pathProblem(const DataSourceEntry& entry) const {
    if (auto reason = entry.unsafeReason()) {
        StoreResult refused = StoreResult::failure(StoreProblem::UnsafeName, entry.fullPath());
        refused.reason = *reason;
        return refused;
    }
    if (StoreResult checked = m_store.checkPath(entry); !checked)
        return checked;
    return specialFileProblem(m_store.stamp(entry.fullPath()));
}

// Runs the same checks on the same absolute path as open and save, so a caller can ask beforehand
// without registering anything.
std::optional<StoreResult> ScheduleFileSession::refusal(const std::string& path) const {
    return pathProblem(splitSchedulePath(m_store.absolutePath(path)));
}

// Keeps m_registered in step with the data source. A failure adds its own message here, so a
// failed open shows "DB Loading Error !" first and the reason after it.
bool ScheduleFileSession::registerFile(const DataSourceEntry& entry, FileCommandOutcome& outcome) {
    m_registered = static_cast<bool>(m_store.registerFile(entry));
    if (!m_registered) {
        // A half-written entry must not point anywhere: the next connection
        // then fails with the driver manager's own message.
        m_store.removeRegistration();
        outcome.messages.push_back(
            UserMessage{"DB Loading Error !", "QM530", UserMessage::Icon::None});
    }
    return m_registered;
}

// Points the data source back at the file in use, or removes it when there is none. A failure adds
// no message but leaves m_registered false, so load refuses until a registration succeeds.
void ScheduleFileSession::restoreScheduleFile() {
    if (m_scheduleFile.fileName().empty()) {
        m_store.removeRegistration();
        m_registered = false;
        return;
    }
    m_registered = static_cast<bool>(m_store.registerFile(m_scheduleFile));
}

// Takes no path: the file read is the one registered last.
StoreResult ScheduleFileSession::load(WeekTables& tables) const {
    if (!m_registered)
        return StoreResult::failureBecause(kNotRegistered);
    return m_store.load(tables);
}

void ScheduleFileSession::useFile(const DataSourceEntry& entry) {
    m_scheduleFile = entry;
    m_stamp = m_store.stamp(entry.fullPath());
    m_canonicalPath = m_store.canonicalPath(entry.fullPath());
}

// Device and inode are compared first, so a link or another spelling of the path still counts as
// the file in use.
bool ScheduleFileSession::isFileInUse(const std::string& path) const {
    if (m_scheduleFile.fileName().empty())
        return false;
    const std::string full = m_store.absolutePath(path);
    if (m_store.stamp(full).sameFileAs(m_stamp))
        return true;
    // Replaced or removed by another program: still the name in use.
    const std::string canonical = m_store.canonicalPath(full);
    // An empty canonical path matches nothing, even if the stored one is empty too.
    return !canonical.empty() && canonical == m_canonicalPath;
}

// Compares the whole stamp, so a new size, time, inode or write-ahead log counts as a change. A
// file that is not in use never counts as changed.
bool ScheduleFileSession::changedSinceUsed(const std::string& path) const {
    return isFileInUse(path) && m_store.stamp(path) != m_stamp;
}

FileCommandOutcome ScheduleFileSession::newSchedule(ScheduleState& state) {
    FileCommandOutcome outcome;
    const DataSourceEntry templateEntry(m_programDirectory, kTemplateFileName);
    if (auto problem = pathProblem(templateEntry)) {
        outcome.messages.push_back(failureMessage("The template cannot be used.", *problem));
        return outcome;
    }
    // Each registration replaces the data source as a whole: nothing to remove first.
    registerFile(templateEntry, outcome);
    outcome.title = kUntitled;
    // The week is read into the tables themselves: what was read before an
    // error stays, and the list stays empty until the next reload.
    state.clearAllWeekdays();
    // Done before the load, so the template becomes the file in use even when reading it fails.
    useFile(templateEntry);
    // A refused registration also ends up here, since load fails while m_registered is false.
    if (StoreResult loaded = load(state.tables); !loaded) {
        outcome.messages.push_back(failureMessage(
            "The template " + quoted(templateEntry.fullPath()) + " could not be loaded.", loaded));
        // Takes the place of reload, and the current weekday stays as it was because setCurrent is
        // not reached.
        outcome.listEmptied = true;
        return outcome;
    }
    state.tables.setCurrent(Weekday::Monday);
    outcome.reload = true;
    return outcome;
}

FileCommandOutcome ScheduleFileSession::open(ScheduleState& state,
                                             const std::vector<std::string>& paths) {
    FileCommandOutcome outcome;
    // Each file replaces the week of the one before, so the last one stays. With two paths and the
    // second unreadable, the first file's week, title and reload flag remain in effect and the
    // outcome also carries the error.
    for (const std::string& path : paths) {
        const DataSourceEntry entry = splitSchedulePath(m_store.absolutePath(path));
        if (auto problem = pathProblem(entry)) {
            outcome.messages.push_back(failureMessage(notOpened(entry), *problem));
            return outcome;
        }
        // A file that cannot be read whole must not cost the week in memory.
        auto scratch = std::make_unique<WeekTables>();
        const StoreResult loaded = registerFile(entry, outcome)
                                       ? load(*scratch)
                                       : StoreResult::failureBecause(kNotRegistered);
        if (!loaded) {
            restoreScheduleFile();
            outcome.messages.push_back(failureMessage(notOpened(entry), loaded));
            return outcome;
        }
        // The file has been read completely by now, so a read error can no longer leave the week
        // half replaced. Moving a table hands over its blocks and copies no rows.
        state.clearAllWeekdays();
        for (Weekday day : kAllWeekdays)
            state.tables.weekday(day) = std::move(scratch->weekday(day));
        state.tables.setCurrent(Weekday::Monday);
        useFile(entry);
        outcome.reload = true;
        outcome.title = documentTitleFor(entry.fileName());
    }
    return outcome;
}

// Registration must succeed first: without that test the store could write the week into the file
// registered before.
StoreResult ScheduleFileSession::saveInto(ScheduleState& state, const DataSourceEntry& entry,
                                          FileCommandOutcome& outcome) {
    return registerFile(entry, outcome) ? m_store.save(state.tables)
                                        : StoreResult::failureBecause(kNotRegistered);
}

// An existing file is written in place. A new one is staged as a copy of the template, checked,
// filled, moved to its final name and registered again under it; each step runs only if the one
// before succeeded.
StoreResult ScheduleFileSession::writeWeek(ScheduleState& state, const DataSourceEntry& entry,
                                           FileCommandOutcome& outcome) {
    const std::string path = entry.fullPath();
    if (m_store.stamp(path).exists)
        return saveInto(state, entry, outcome);
    // A new file gets its name only once it holds the whole week: a stop at
    // any moment leaves no file under the name, or the complete one.
    const StagedFile staged = m_store.stageTemplateCopy(templatePath(), path);
    if (!staged.result)
        return staged.result;
    const DataSourceEntry stagedEntry = splitSchedulePath(staged.path);
    // The temporary name needs a check of its own, as the earlier one covered only the final path.
    // The reason names it because the user never chose it.
    StoreResult saved = m_store.checkPath(stagedEntry);
    if (!saved)
        saved.reason = "It is written under the temporary name " + quoted(stagedEntry.fileName()) +
                       " first. " + describeStoreFailure(saved);
    else
        saved = saveInto(state, stagedEntry, outcome);
    // saved holds the result of the last step that ran, so a failed check or save skips the move
    // and keeps its own reason.
    if (saved)
        saved = m_store.moveIntoPlace(staged.path, path);
    // Removes the staged copy after a failed check, save or move. The data source may still name
    // that copy; save then points it back at the file in use.
    if (!saved) {
        m_store.removeFile(staged.path);
        return saved;
    }
    // The data source still names the temporary path and must follow the move. If this fails, a
    // message is added but the save counts as done, since the file is in place.
    registerFile(entry, outcome);
    return saved;
}

FileCommandOutcome ScheduleFileSession::save(ScheduleState& state, const std::string& path,
                                             Overwrite overwrite) {
    FileCommandOutcome outcome;
    const DataSourceEntry entry = splitSchedulePath(m_store.absolutePath(path));
    if (auto problem = pathProblem(entry)) {
        outcome.messages.push_back(failureMessage(notSaved(entry), *problem));
        return outcome;
    }
    // Asked before commitList, so a "no" leaves the tables and the file untouched. Only the file
    // in use can raise this question; running the command again with another Overwrite value skips
    // it.
    if (overwrite == Overwrite::AskIfChanged && changedSinceUsed(entry.fullPath())) {
        outcome.question =
            UserMessage{quoted(entry.fileName()) +
                            " was changed by another program since it was opened or saved "
                            "here.\nOverwrite it with the week shown here?",
                        std::string(), UserMessage::Icon::Warning, path};
        return outcome;
    }
    // The store saves the tables, not the list, so edits still in the list must be stored first.
    commitList(state.list, state.tables);
    if (StoreResult saved = writeWeek(state, entry, outcome); !saved) {
        // The list was committed into the weekday it shows, and still shows it.
        restoreScheduleFile();
        outcome.messages.push_back(failureMessage(notSaved(entry), saved));
        return outcome;
    }
    // The stamp must be taken after the write. An earlier one would make this program's own save
    // look like another program's change at the next save.
    useFile(entry);
    outcome.title = entry.fileName();
    // The weekday on screen was committed above, so switching to Monday loses no edits.
    state.tables.setCurrent(Weekday::Monday);
    outcome.reload = true;
    return outcome;
}

} // namespace qm530
