/*
 * Makes undo steps by comparing a snapshot of the week from before an action with one from after
 * it. recordChange pushes the pair as a WeekChangeCommand on the document's stack; undo and redo
 * run that command, which calls back into showSnapshot and then stepUndone or stepRedone. The
 * stack owns the steps, and this class only points at two of them: the one kept last, which
 * reportStep can still give a notice, and the one whose notice is showing.
 */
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

namespace {

constexpr QStringView kUndoHint = u" (Ctrl+Z undoes it)";

} // namespace

WeekHistory::WeekHistory(CommandContext& context)
    : m_context(context) {
    // Another line in the status bar replaced the notice: nothing to take back.
    QObject::connect(&m_context, &CommandContext::statusMessage, &m_context, [this] {
        if (!m_showingNotice)
            m_noticeStep = nullptr;
    });
}

bool WeekHistory::recordChange(const QString& what, const std::function<void()>& action) {
    ScheduleState& state = m_context.state();
    WeekSnapshot before = snapshotOf(state);
    action();
    WeekSnapshot after = snapshotOf(state);
    // Nothing is pushed for an action without effect, so steps waiting to be redone survive it; a
    // push would delete them.
    if (!keepDifferences(before, after))
        return false;
    // The new step is the one Ctrl+Z takes back now, not the noticed one.
    clearNotice();
    m_lastKept = new WeekChangeCommand(what, std::move(before), std::move(after), *this);
    // The pointer stays good after the push, because the command has no merge id and so is never
    // folded into the one before it.
    m_context.document().history().push(m_lastKept);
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
    // A later reportStep must not write its notice onto a step that is no longer the newest; with
    // null it only shows the plain text.
    m_lastKept = nullptr;
    m_context.document().history().undo();
}

void WeekHistory::redo() {
    m_context.view().closeInPlaceEditor();
    m_lastKept = nullptr;
    m_context.document().history().redo();
}

void WeekHistory::forget() {
    // Both pointers are dropped before the stack is cleared, since clearing deletes the steps they
    // point at.
    m_lastKept = nullptr;
    clearNotice();
    m_context.document().forgetHistory();
}

void WeekHistory::stepUndone() {
    clearNotice();
}

void WeekHistory::stepRedone(const WeekChangeCommand& step) {
    if (step.notice().isEmpty())
        clearNotice();
    else
        showNotice(step.notice() + kUndoHint, &step);
}

void WeekHistory::showNotice(const QString& text, const WeekChangeCommand* step) {
    // Raised only around the send, so that the constructor's handler can tell this line from
    // another one's.
    m_showingNotice = true;
    m_context.reportStatus(text);
    m_showingNotice = false;
    m_noticeStep = step;
}

void WeekHistory::clearNotice() {
    // With no notice showing, the status bar is left alone, so another command's message is not
    // wiped.
    if (m_noticeStep != nullptr)
        showNotice(QString(), nullptr);
}

void WeekHistory::drive(QAction& action, CommandId id) const {
    const CommandRow* row = findCommandRow(id);
    QUndoStack* stack = &m_context.document().history();
    const bool undo = id == CommandId::Undo;
    // The action is also the context object of the connections below, so they end with it and the
    // captured reference is not used after that.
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
    // The signals tell of later changes only; this sets the present state.
    update();
}

void WeekHistory::reportStep(const QString& notice, bool kept) {
    // The flag is tested as well as the pointer: after an action without effect, m_lastKept can
    // still point at an earlier step, which must not get this notice.
    if (!kept || m_lastKept == nullptr) {
        m_context.reportStatus(notice);
        return;
    }
    m_lastKept->setNotice(notice);
    showNotice(notice + kUndoHint, m_lastKept);
}

void WeekHistory::reportMerges(const MergeReport& report, bool kept) {
    const std::string text = mergeNotice(report);
    if (!text.empty())
        reportStep(QString::fromStdString(text), kept);
}

} // namespace qm530
