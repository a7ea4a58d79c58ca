/*
 * Swaps the week between two stored snapshots through the callback it was given, with m_done
 * telling which one is in force, so that repeated redos show nothing twice.
 */
#include "gui/mainwindow/WeekChangeCommand.h"

namespace qm530 {

WeekChangeCommand::WeekChangeCommand(const QString& text, WeekSnapshot before, WeekSnapshot after,
                                     Show show)
    : QUndoCommand(text)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_show(std::move(show)) {}

void WeekChangeCommand::undo() {
    m_show(m_before);
    m_done = false;
}

void WeekChangeCommand::redo() {
    if (m_done)
        return;
    m_show(m_after);
    m_done = true;
}

} // namespace qm530
