#include "gui/commands/WeekHistory.h"

#include "core/editing/MergeReport.h"
#include "core/editing/ScheduleState.h"
#include "core/editing/WeekSnapshot.h"
#include "core/schedule/TableListSync.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/commands/WeekChangeCommand.h"
#include "gui/schedule/ScheduleView.h"

#include <QAction>
#include <QUndoStack>

namespace qm530 {

bool WeekHistory::recordChange(const QString& what, const std::function<void()>& action) {
    ScheduleState& state = m_context.state();
    WeekSnapshot before = snapshotOf(state);
    action();
    WeekSnapshot after = snapshotOf(state);
    if (!keepDifferences(before, after))
        return false;
    m_context.document().history().push(
        new WeekChangeCommand(what, std::move(before), std::move(after), *this));
    return true;
}

void WeekHistory::showSnapshot(const WeekSnapshot& snapshot) {
    ScheduleState& state = m_context.state();
    ScheduleView& view = m_context.view();
    view.closeInPlaceEditor();
    // Edits of the list not yet committed would otherwise be lost with it.
    if (snapshot.shown != state.tables.current())
        commitList(state.list, state.tables);
    view.changeRows([&] {
        restoreSnapshot(snapshot, state);
        return 0;
    });
    m_context.reportStateChanged();
}

void WeekHistory::undo() {
    m_context.view().closeInPlaceEditor();
    m_context.document().history().undo();
}

void WeekHistory::redo() {
    m_context.view().closeInPlaceEditor();
    m_context.document().history().redo();
}

void WeekHistory::forget() {
    m_context.document().forgetHistory();
}

void WeekHistory::drive(QAction& action, CommandId id) const {
    const CommandRow* row = findCommandRow(id);
    QUndoStack* stack = &m_context.document().history();
    const bool undo = id == CommandId::Undo;
    const auto update = [&action, row, stack, undo] {
        const bool can = undo ? stack->canUndo() : stack->canRedo();
        const QString step = can ? (undo ? stack->undoText() : stack->redoText()) : QString();
        action.setEnabled(can);
        if (row != nullptr)
            action.setText(QString::fromStdString(
                commandText(*row, CommandPlace::MenuBar, step.toStdString())));
    };
    if (undo) {
        QObject::connect(stack, &QUndoStack::canUndoChanged, &action, update);
        QObject::connect(stack, &QUndoStack::undoTextChanged, &action, update);
    } else {
        QObject::connect(stack, &QUndoStack::canRedoChanged, &action, update);
        QObject::connect(stack, &QUndoStack::redoTextChanged, &action, update);
    }
    update();
}

void WeekHistory::reportStep(const QString& notice, bool kept) {
    constexpr QStringView kUndoHint = u" (Ctrl+Z undoes it)";
    m_context.reportStatus(notice + (kept ? kUndoHint : QStringView()));
}

void WeekHistory::reportMerges(const MergeReport& report, bool kept) {
    const std::string text = mergeNotice(report);
    if (!text.empty())
        reportStep(QString::fromStdString(text), kept);
}

} // namespace qm530
