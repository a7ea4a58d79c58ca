/*
 * Runs New, Open, Save and Save As between the user and the file session. Each command gets its
 * paths from the chooser or the file in use, calls the session, and passes the outcome to apply,
 * which updates the window through the hooks and then shows the messages. Open and Save put up a
 * wait cursor only around the session call. A command that succeeds with a file remembers it for
 * the next dialog and the recent-file list.
 */
#include "gui/files/ScheduleFileCommands.h"

#include "adapters/settings/AppSettings.h"
#include "core/storage/AccessDatabaseFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <string>
#include <vector>

namespace qm530 {

namespace {
// The session takes paths as bytes in the file system's encoding; QFile::decodeName is the way
// back to a QString.
std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A Microsoft Access file cannot go through the SQLite driver: say how to convert it.
std::optional<UserMessage> accessFileProblem(const QString& path) {
    // A file that cannot be opened here is not reported: the session's open still gets its path.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray start = file.read(static_cast<qint64>(kAccessHeaderSize));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(start.constData());
    // The real number of bytes read is passed on, so a file shorter than the header is never read
    // past its end.
    if (!isAccessDatabaseHeader({bytes, static_cast<std::size_t>(start.size())}))
        return std::nullopt;
    return accessDatabaseMessage(QFileInfo(path).fileName().toStdString());
}

// A file that another program holds is waited for briefly; the cursor says so.
class BusyCursor final {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy of this
    // object would restore twice.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
} // namespace

ScheduleFileCommands::ScheduleFileCommands(ScheduleState& state, ScheduleStore& store,
                                           const QString& programDirectory, AppSettings& settings,
                                           MessageBoxes& messages, ScheduleViewHooks hooks,
                                           QWidget* parent)
    : m_state(state)
    , m_store(store)
    , m_session(store, localPath(programDirectory))
    , m_messages(messages)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
    , m_parent(parent) {}

ScheduleFileCommands::~ScheduleFileCommands() {
    m_session.end();
}

QString ScheduleFileCommands::userFileInUse() const {
    if (m_session.scheduleFile().fileName().empty())
        return {}; // nothing loaded or saved yet
    const std::string inUse = m_session.scheduleFile().fullPath();
    // The template is recognised by its stamp, not by its path text. It counts as no user file,
    // which is what sends Save to the Save As dialog after New.
    if (m_store.stamp(inUse).sameFileAs(m_store.stamp(m_session.templatePath())))
        return {};
    return QFile::decodeName(QByteArray::fromStdString(inUse));
}

QString ScheduleFileCommands::startFolder() const {
    // The remembered folder may have been deleted since, so it is checked on every call before the
    // documents folder and then the home folder are tried.
    const QString last = m_settings.lastFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void ScheduleFileCommands::remember(const QString& path) {
    const QFileInfo file(path);
    m_settings.setLastFolder(file.absolutePath());
    m_settings.addRecentFile(file.absoluteFilePath());
}

bool ScheduleFileCommands::fileNew() {
    // No busy cursor: the template beside the program is no file that another
    // program holds, and the cursor's first showing (its theme read) would
    // cost start-up, whose first week is New, more than the template's load.
    const FileCommandOutcome outcome = m_session.newSchedule(m_state);
    apply(outcome, Change::Replaced);
    return outcome.reload;
}

bool ScheduleFileCommands::fileOpen() {
    return open(m_chooser->chooseFilesToOpen(m_parent, startFolder()));
}

bool ScheduleFileCommands::openFile(const QString& path) {
    return open({path});
}

// Every check comes before the session is called, so one Access file among several chosen leaves
// the whole week as it was. With three files of which the second is an Access file, its message is
// shown and not even the first is loaded.
bool ScheduleFileCommands::open(const QStringList& chosen) {
    if (chosen.isEmpty())
        return false;
    for (const QString& path : chosen) {
        // A name the session refuses is never read here (a FIFO would block
        // the window for good): the open below stops there and says why.
        if (m_session.refusal(localPath(path)))
            break;
        if (const std::optional<UserMessage> problem = accessFileProblem(path)) {
            m_messages.show(*problem, m_parent);
            return false;
        }
    }
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(chosen.size()));
    for (const QString& path : chosen)
        paths.push_back(localPath(path));
    FileCommandOutcome outcome;
    {
        // The inner block ends the wait cursor before apply can show a message.
        BusyCursor busy;
        outcome = m_session.open(m_state, paths);
    }
    apply(outcome, Change::Replaced);
    if (!outcome.reload)
        return false;
    // Of several files opened together, only the last one is remembered.
    remember(chosen.constLast());
    return true;
}

bool ScheduleFileCommands::fileSave() {
    const QString inUse = userFileInUse();
    if (inUse.isEmpty())
        return fileSaveAs();
    return saveTo(inUse);
}

bool ScheduleFileCommands::fileSaveAs() {
    // Enter in the dialog re-saves the user's file, never the template.
    const QString inUse = userFileInUse();
    const QFileInfo inUseFile(inUse);
    const std::optional<QString> target =
        inUse.isEmpty()
            ? m_chooser->chooseSaveTarget(m_parent, startFolder(), {})
            : m_chooser->chooseSaveTarget(m_parent, inUseFile.absolutePath(), inUseFile.fileName());
    if (!target || !confirmReplace(*target))
        return false;
    return saveTo(*target);
}

// True means go ahead: the target does not exist yet, or it is the user's own file in use. After
// New, choosing the existing template still asks, because userFileInUse is empty then.
bool ScheduleFileCommands::confirmReplace(const QString& target) {
    const QFileInfo targetFile(target);
    // The template is never the user's file, even while it is in use.
    if (!targetFile.exists() ||
        (!userFileInUse().isEmpty() && m_session.isFileInUse(localPath(target))))
        return true;
    const UserMessage replace{
        .text = QString(targetFile.fileName() + u" already exists.\nDo you want to replace it?")
                    .toStdString(),
        .title = {},
        .icon = UserMessage::Icon::Warning};
    return m_messages.ask(replace, m_parent);
}

bool ScheduleFileCommands::saveTo(const QString& target) {
    const std::string path = localPath(target);
    FileCommandOutcome outcome;
    {
        BusyCursor busy;
        outcome = m_session.save(m_state, path);
    }
    // The first save may come back with a question instead of a result. Refusing it returns before
    // apply, so no hook runs; agreeing saves again with the overwrite confirmed.
    if (outcome.question) {
        if (!m_messages.ask(*outcome.question, m_parent))
            return false;
        BusyCursor busy;
        outcome = m_session.save(m_state, path, ScheduleFileSession::Overwrite::Confirmed);
    }
    apply(outcome, Change::Saved);
    // A save counts as done when the outcome carries a title, whereas New and Open go by reload.
    if (!outcome.title)
        return false;
    remember(target);
    return true;
}

// The order matters: weekReplaced or weekSaved runs before the list is redrawn, and messages come
// last, when the window already matches the tables. An Open that only emptied the list still
// counts as a replaced week. When both reload and listEmptied are set, only the reload runs. Hooks
// left unset are skipped.
void ScheduleFileCommands::apply(const FileCommandOutcome& outcome, Change change) {
    if (outcome.title && m_hooks.setDocumentTitle)
        m_hooks.setDocumentTitle(QFile::decodeName(QByteArray::fromStdString(*outcome.title)));
    if (change == Change::Replaced && (outcome.reload || outcome.listEmptied) &&
        m_hooks.weekReplaced)
        m_hooks.weekReplaced();
    if (change == Change::Saved && outcome.title && m_hooks.weekSaved)
        m_hooks.weekSaved();
    if (outcome.reload && m_hooks.reloadShownWeekday)
        m_hooks.reloadShownWeekday();
    else if (outcome.listEmptied && m_hooks.showListAsItIs)
        m_hooks.showListAsItIs();
    for (const UserMessage& message : outcome.messages)
        m_messages.show(message, m_parent);
}

} // namespace qm530
