/*
 * Puts one of its two snapshots back through the history, then tells the history which way the
 * step went.
 */
#include "gui/commands/WeekChangeCommand.h"

#include "gui/commands/WeekHistory.h"

namespace qm530 {

WeekChangeCommand::WeekChangeCommand(const QString& text, WeekSnapshot before, WeekSnapshot after,
                                     WeekHistory& history)
    : QUndoCommand(text)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_history(history) {}

void WeekChangeCommand::undo() {
    m_history.showSnapshot(m_before);
    m_done = false;
    m_history.stepUndone();
}

void WeekChangeCommand::redo() {
    // QUndoStack::push calls redo at once, and m_done starts true so that this call returns here.
    if (m_done)
        return;
    m_history.showSnapshot(m_after);
    m_done = true;
    m_history.stepRedone(*this);
}

} // namespace qm530
