/*
 * Joins the undo stack's clean state and the typed-text flag into one modified state, and signals
 * that state and the title only when they differ from what was last announced.
 */
#include "gui/commands/ScheduleDocument.h"

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

ScheduleDocument::ScheduleDocument(QObject* parent)
    : QObject(parent) {
    // Set while the stack is still empty, since QUndoStack refuses a new limit once it holds
    // commands.
    m_history.setUndoLimit(kUndoLimit);
    connect(&m_history, &QUndoStack::cleanChanged, this, &ScheduleDocument::updateModified);
}

void ScheduleDocument::setTypedText(bool typed) {
    m_typedText = typed;
    updateModified();
}

void ScheduleDocument::updateModified() {
    const bool modified = isModified();
    if (modified == m_modifiedShown)
        return;
    m_modifiedShown = modified;
    Q_EMIT modifiedChanged(modified);
}

bool ScheduleDocument::newDocument() {
    setTitle(defaultTitle());
    return true;
}

void ScheduleDocument::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged(m_title);
}

QString ScheduleDocument::defaultTitle() {
    return u"Untitled"_s;
}

} // namespace qm530
