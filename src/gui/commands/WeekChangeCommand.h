#pragma once

#include "core/editing/WeekSnapshot.h"

#include <QUndoCommand>

namespace qm530 {

class WeekHistory;

// One user action on the week, as the history keeps it: the week before and
// after, reduced to what the action changed. The action has already run when
// the command is pushed, so the first redo does nothing.
class WeekChangeCommand final : public QUndoCommand {
public:
    WeekChangeCommand(const QString& text, WeekSnapshot before, WeekSnapshot after,
                      WeekHistory& history);

    void undo() override;
    void redo() override;

    // What the status bar said of the step when it was done; shown again on redo.
    void setNotice(const QString& notice) { m_notice = notice; }
    const QString& notice() const { return m_notice; }

private:
    QString m_notice;
    WeekSnapshot m_before;
    WeekSnapshot m_after;
    WeekHistory& m_history;
    bool m_done = true;
};

} // namespace qm530
