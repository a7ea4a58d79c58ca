#include "files/ScheduleFileCommands.h"

#include <QFile>

#include <string>
#include <vector>

namespace qm530 {

namespace {
std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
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
    apply(m_session.newSchedule(m_state));
}

void ScheduleFileCommands::fileOpen() {
    const QStringList chosen = m_chooser->chooseFilesToOpen(m_parent);
    if (chosen.isEmpty())
        return;
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(chosen.size()));
    for (const QString& path : chosen)
        paths.push_back(localPath(path));
    apply(m_session.open(m_state, paths));
}

void ScheduleFileCommands::fileSave() {
    const std::optional<QString> target = m_chooser->chooseSaveTarget(m_parent);
    if (!target)
        return;
    apply(m_session.save(m_state, localPath(*target)));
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
