#include "files/ScheduleFileCommands.h"

#include <QApplication>
#include <QFile>

#include <string>
#include <vector>

namespace qm530 {

namespace {
std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A file that another program holds is waited for briefly; the cursor says so.
class BusyCursor final {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
} // namespace

ScheduleFileCommands::ScheduleFileCommands(ScheduleState& state, const QString& programDirectory,
                                           const QString& odbcDriver, MessageBoxes& messages,
                                           ScheduleViewHooks hooks, QWidget* parent)
    : m_state(state)
    , m_store(odbcDriver.toStdString())
    , m_session(m_store, localPath(programDirectory))
    , m_messages(messages)
    , m_hooks(std::move(hooks))
    , m_parent(parent) {}

ScheduleFileCommands::~ScheduleFileCommands() {
    m_session.end();
}

void ScheduleFileCommands::fileNew() {
    FileCommandOutcome outcome;
    {
        BusyCursor busy;
        outcome = m_session.newSchedule(m_state);
    }
    apply(outcome);
}

void ScheduleFileCommands::fileOpen() {
    const QStringList chosen = m_chooser->chooseFilesToOpen(m_parent);
    if (chosen.isEmpty())
        return;
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(chosen.size()));
    for (const QString& path : chosen)
        paths.push_back(localPath(path));
    FileCommandOutcome outcome;
    {
        BusyCursor busy;
        outcome = m_session.open(m_state, paths);
    }
    apply(outcome);
}

void ScheduleFileCommands::fileSave() {
    const std::optional<QString> target = m_chooser->chooseSaveTarget(m_parent);
    if (!target)
        return;
    const std::string path = localPath(*target);
    FileCommandOutcome outcome;
    {
        BusyCursor busy;
        outcome = m_session.save(m_state, path);
    }
    if (outcome.question) {
        if (!m_messages.ask(*outcome.question, m_parent))
            return;
        BusyCursor busy;
        outcome = m_session.save(m_state, path, ScheduleFileSession::Overwrite::Confirmed);
    }
    apply(outcome);
}

void ScheduleFileCommands::apply(const FileCommandOutcome& outcome) {
    if (outcome.title && m_hooks.setDocumentTitle)
        m_hooks.setDocumentTitle(QFile::decodeName(QByteArray::fromStdString(*outcome.title)));
    if (outcome.reload && m_hooks.reloadShownWeekday)
        m_hooks.reloadShownWeekday();
    else if (outcome.listEmptied && m_hooks.showListAsItIs)
        m_hooks.showListAsItIs();
    for (const UserMessage& message : outcome.messages)
        m_messages.show(message, m_parent);
}

} // namespace qm530
