/*
 * Connects the list view with the editing functions that do the work on the schedule state. A
 * typical command takes the selection from the view, runs the edit inside changeRows, and wraps
 * that in recordChange so that it becomes one named step of the history. Messages and merge
 * notices wait until the step is recorded, and so describe a finished change.
 */
#include "gui/commands/EditCommands.h"

#include "core/addevents/AddEventsPlan.h"
#include "core/editing/Clipboard.h"
#include "core/editing/EventEditing.h"
#include "core/editing/MergeReport.h"
#include "core/editing/ScheduleState.h"
#include "core/editing/TimeOrderRebuild.h"
#include "core/schedule/TableListSync.h"
#include "gui/autosetup/AutoSetupDialog.h"
#include "gui/commands/CommandContext.h"
#include "gui/schedule/ScheduleView.h"
#include "gui/week/AddEventsDialog.h"

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

void EditCommands::insertEvent() {
    ScheduleState& state = m_context.state();
    ScheduleView& view = m_context.view();
    const std::optional<int> current = view.currentRow();
    // Taken before the rows change, so that a refused Insert can put the same selection back.
    const RowSelection selection = view.selectedRows();
    InsertOutcome outcome;
    m_context.history().recordChange(u"Insert"_s, [&] {
        // changeRows hands back what the inner function returns, which is how the outcome gets
        // out. The qualification selects the free function over the member of the same name.
        outcome =
            view.changeRows([&] { return qm530::insertEvent(state.list, current, state.tables); });
    });
    // The new row's time is typed next; a refused Insert leaves the selection.
    if (outcome.insertedRow)
        view.goToCell({*outcome.insertedRow, ListColumn::Time});
    else
        view.selectRows(selection);
    // Empty after a successful Insert, and showMessage then shows nothing.
    m_context.showMessage(outcome.refusal);
}

void EditCommands::deleteEvents() {
    ScheduleState& state = m_context.state();
    ScheduleView& view = m_context.view();
    const RowSelection selection = view.selectedRows();
    m_context.history().recordChange(u"Delete"_s, [&] {
        view.changeRows([&] {
            deleteSelectedEvents(state.list, selection, state.tables);
            // changeRows passes on a result, and this edit has none to give, so the value is a
            // dummy that nobody reads.
            return 0;
        });
    });
}

void EditCommands::selectAll() {
    m_context.view().selectAll();
}

void EditCommands::copy() {
    ScheduleState& state = m_context.state();
    // Copying changes only the clip and no rows, so it needs neither changeRows nor a step in the
    // history.
    copySelection(state.list, m_context.view().selectedRows(), state.clip);
}

void EditCommands::cut() {
    ScheduleState& state = m_context.state();
    ScheduleView& view = m_context.view();
    const RowSelection selection = view.selectedRows();
    m_context.history().recordChange(u"Cut"_s, [&] {
        view.changeRows([&] {
            cutSelection(state.list, selection, state.clip, state.tables);
            return 0;
        });
    });
}

void EditCommands::paste() {
    ScheduleView& view = m_context.view();
    // The editor is closed before the rows under it can move or be replaced.
    view.closeInPlaceEditor();
    MergeReport report;
    std::optional<UserMessage> message;
    const bool recorded = m_context.history().recordChange(u"Paste"_s, [&] {
        message = view.changeRows([&] { return pasteClip(m_context.state(), &report); });
    });
    m_context.showMessage(message);
    // Whether the step was recorded goes along with the report, so the history can tell a paste
    // that changed the week from one that did not.
    m_context.history().reportMerges(report, recorded);
}

void EditCommands::rebuildByTime() {
    ScheduleView& view = m_context.view();
    view.closeInPlaceEditor();
    MergeReport report;
    std::optional<UserMessage> message;
    const bool recorded = m_context.history().recordChange(u"Sort by Time"_s, [&] {
        message = view.changeRows([&] { return qm530::rebuildByTime(m_context.state(), &report); });
    });
    m_context.showMessage(message);
    m_context.history().reportMerges(report, recorded);
    // Sent even when the sort changed nothing, so the window re-evaluates its check marks either
    // way.
    m_context.reportStateChanged();
}

void EditCommands::modify() {
    ScheduleView& view = m_context.view();
    view.closeInPlaceEditor();
    std::optional<CellEdit> edit;
    m_context.history().recordChange(u"Modify"_s, [&] {
        // Works out the edit from the selected rows and the edit column; without a result the view
        // is left as it is.
        edit = modifyCell(m_context.state().list, view.selectedRows(), view.editColumn());
    });
    if (edit)
        view.applyCellEdit(*edit);
}

void EditCommands::autoSet() {
    ScheduleState& state = m_context.state();
    // The reload shows the weekday Auto Setup wrote, which may be another one:
    // the list's edits are committed first so that none is lost.
    commitList(state.list, state.tables);
    // Stays empty when the dialog is cancelled, as the return below leaves only the recorded
    // function and reportMerges still runs.
    MergeReport report;
    const bool recorded = m_context.history().recordChange(u"Auto Set"_s, [&] {
        AutoSetupDialog dialog(state.tables, m_context.messages(), m_context.dialogParent());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Only an accepted dialog reaches the reload, which replaces the list's rows with those of
        // the tables. The report is copied here because the dialog ends with this block.
        m_context.reloadShownWeekday();
        report = dialog.mergeReport();
    });
    m_context.history().reportMerges(report, recorded);
}

void EditCommands::addEvents() {
    m_context.view().closeInPlaceEditor();
    AddEventsDialog dialog(m_context.state(), m_context.dialogParent());
    // The plan is read only after OK; a cancelled dialog changes nothing.
    if (dialog.exec() == QDialog::Accepted)
        addEvents(dialog.plan());
}

// Carries out a plan without any dialog, so it closes the editor itself and does not rely on the
// caller having done so.
void EditCommands::addEvents(const AddEventsPlan& plan) {
    ScheduleView& view = m_context.view();
    view.closeInPlaceEditor();
    AddEventsResult result;
    const bool recorded = m_context.history().recordChange(u"Add Events"_s, [&] {
        view.changeRows([&] {
            result = addPlannedEvents(m_context.state(), plan);
            return 0;
        });
    });
    m_context.showMessage(result.message);
    // The notice is worked out from both the result and the plan, and an empty one adds nothing to
    // the step.
    if (const std::string notice = result.notice(plan); !notice.empty())
        m_context.history().reportStep(QString::fromStdString(notice), recorded);
    m_context.reportStateChanged();
}

} // namespace qm530
