#pragma once

#include "core/editing/WeekSnapshot.h"

#include <QUndoCommand>

#include <functional>

namespace qm530 {

// One user action on the week, as the history keeps it: the week before and
// after, reduced to what the action changed. The action has already run when
// the command is pushed, so the first redo does nothing.
class WeekChangeCommand final : public QUndoCommand {
public:
    using Show = std::function<void(const WeekSnapshot&)>;

    WeekChangeCommand(const QString& text, WeekSnapshot before, WeekSnapshot after, Show show);

    void undo() override;
    void redo() override;

private:
    WeekSnapshot m_before;
    WeekSnapshot m_after;
    Show m_show;
    bool m_done = true;
};

} // namespace qm530
