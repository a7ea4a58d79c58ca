/*
 * Loads, checks and saves schedule files through the file session, turning its messages into
 * one-line failures with the status FileError. A load hands the caller a state of its own, from a
 * file or from the template, and that state comes back later to be saved. The writing check is
 * meant to run before the device is read; the save for a new name repeats part of it, since time
 * has passed. The session gets absolute paths for the schedule files, while messages mostly show
 * the path as it was given.
 */
#include "cli/ScheduleFileStore.h"

#include "cli/TextConversions.h"
#include "core/schedule/TableListSync.h"
#include "core/storage/SchedulePath.h"
#include "core/storage/TemplateLocation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// One line: an error is one line on standard error.
std::string joined(const std::vector<UserMessage>& messages) {
    std::string text;
    for (const UserMessage& message : messages) {
        std::string line = message.text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        // Two messages, "Not saved" broken over two lines with the detail "disk full" and then
        // "Try again", become "Not saved (disk full) Try again".
        text += (text.empty() ? "" : " ") + line;
        if (!message.detail.empty())
            text += " (" + message.detail + ")";
    }
    return text;
}

Failure fileFailure(const std::string& message, const std::string& reason) {
    return Failure{ExitStatus::FileError, message, reason};
}

// The data source names a folder and a file: a relative path has no folder.
std::string absolutePath(const std::string& path) {
    return toPath(QFileInfo(fromPath(path)).absoluteFilePath());
}

} // namespace

// The callback accepts regular files and links to them, so a folder that happens to bear the
// template's name does not count.
QString ScheduleFileStore::findTemplateDirectory() {
    return fromPath(templateDirectory(
        toPath(QCoreApplication::applicationDirPath()),
        [](const std::string& path) { return QFileInfo(fromPath(path)).isFile(); }));
}

ScheduleFileStore::ScheduleFileStore(const QString& templateDirectory, const std::string& driver)
    : m_templateDirectory(templateDirectory)
    , m_store(driver) {}

ScheduleFileStore::~ScheduleFileStore() {
    // A destructor's body runs before the members are destroyed, so the session ends while m_store
    // still exists.
    m_session.end();
}

// Tests in order of cost to the user's understanding: a missing file is named as such, then the
// session may refuse the path, and only then is it opened. The new state belongs to the caller; on
// failure it is dropped, half filled or not.
ScheduleFileStore::Loaded ScheduleFileStore::load(const std::string& path) {
    const QFileInfo file(fromPath(path));
    if (!file.exists())
        return fileFailure("DB Loading Error !", path + " does not exist.");
    if (const std::optional<StoreResult> refused = m_session.refusal(absolutePath(path)))
        return fileFailure("DB Loading Error !", path + ": " + describeStoreFailure(*refused));
    auto state = std::make_unique<ScheduleState>();
    const FileCommandOutcome outcome = m_session.open(*state, {absolutePath(path)});
    // Success needs both signs: no message, and an outcome that asks for a reload. Either one
    // missing makes the load a failure.
    if (!outcome.messages.empty() || !outcome.reload)
        return fileFailure("DB Loading Error !", path + ": " + joined(outcome.messages));
    return state;
}

// The starting state for a file that does not exist yet. The template is looked for first, so that
// its absence is told in words that say where it belongs.
ScheduleFileStore::Loaded ScheduleFileStore::loadTemplate() {
    if (!QFileInfo(fromPath(m_session.templatePath())).isFile())
        return fileFailure("DB Loading Error !",
                           "the template default.mdb is neither beside the program nor in "
                           "../share/qm530 from it.");
    auto state = std::make_unique<ScheduleState>();
    const FileCommandOutcome outcome = m_session.newSchedule(*state);
    if (!outcome.messages.empty() || !outcome.reload)
        return fileFailure("DB Loading Error !",
                           m_session.templatePath() + ": " + joined(outcome.messages));
    return state;
}

// The common end of writeNew and replace. The session gets path, made absolute by them, and the
// messages show shownPath, as the user gave it. It overwrites without asking, so whether a file
// may be replaced must be settled before this call.
std::optional<Failure> ScheduleFileStore::save(ScheduleState& state, const std::string& path,
                                               const std::string& shownPath) {
    // Save writes the list into the weekday it shows: let it show that weekday.
    reloadShownWeekday(state.tables, state.list);
    // --force, or a new name: nothing to ask about.
    const FileCommandOutcome outcome =
        m_session.save(state, path, ScheduleFileSession::Overwrite::Confirmed);
    if (!outcome.messages.empty() || !outcome.reload)
        return fileFailure("The schedule was not saved",
                           shownPath + ": " + joined(outcome.messages));
    return std::nullopt;
}

// Runs twice for a new file: through checkWritable before the device is read, and from writeNew
// just before the save.
std::optional<Failure> ScheduleFileStore::checkNew(const std::string& path) const {
    const QFileInfo target(fromPath(path));
    if (target.exists() || target.isSymLink())
        return fileFailure("The schedule was not saved",
                           path + " exists already; use --force to replace its rows.");
    if (const std::optional<StoreResult> refused = m_session.refusal(absolutePath(path)))
        return fileFailure("The schedule was not saved",
                           path + ": " + describeStoreFailure(*refused));
    return std::nullopt;
}

// Goes from the folder to the file and then to a real attempt at writing, so the first failure
// names the nearest cause. The caller says whether a file is being replaced, and the answer must
// match what is on the disk: with false, an existing target is refused.
std::optional<Failure> ScheduleFileStore::checkWritable(const std::string& path,
                                                        bool replacing) const {
    const QFileInfo target(fromPath(path));
    // The folder of the absolute path, so a bare "week.mdb" given in /srv/plan is checked against
    // /srv/plan.
    const QFileInfo folder(target.absolutePath());
    const std::string folderPath = toPath(folder.absoluteFilePath());
    if (!folder.exists())
        return fileFailure("The schedule was not saved",
                           "the folder " + folderPath + " does not exist.");
    if (!folder.isDir())
        return fileFailure("The schedule was not saved", folderPath + " is not a folder.");
    if (!replacing) {
        if (auto refused = checkNew(path))
            return refused;
    } else if (!target.isWritable()) {
        return fileFailure("The schedule was not saved", path + " is not writable.");
    } else if (const auto refused = m_session.refusal(absolutePath(path))) {
        return fileFailure("The schedule was not saved",
                           path + ": " + describeStoreFailure(*refused));
    }
    // Both a new file (staged beside its final name) and a replaced one (its
    // journal) need to write in the folder: try it, as the save will.
    QTemporaryDir probe(folder.absoluteFilePath() + u"/.qm530ctl-XXXXXX"_s);
    // The constructor has already tried to make the folder, and the probe removes it again when it
    // goes out of scope.
    if (!probe.isValid())
        return fileFailure("The schedule was not saved", "cannot write in " + folderPath + ": " +
                                                             probe.errorString().toStdString());
    return std::nullopt;
}

std::optional<Failure> ScheduleFileStore::writeNew(ScheduleState& state, const std::string& path) {
    if (auto refused = checkNew(path))
        return refused;
    // The session writes a new file under a temporary name beside it and
    // renames it into place once it is complete, as the window's Save As does.
    return save(state, absolutePath(path), path);
}

// Makes no check of its own; receive calls checkWritable with replacing set before it gets here.
std::optional<Failure> ScheduleFileStore::replace(ScheduleState& state, const std::string& path) {
    return save(state, absolutePath(path), path);
}

} // namespace qm530::cli
