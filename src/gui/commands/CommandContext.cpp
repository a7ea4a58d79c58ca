/*
 * Moves rows between the shown list, the week's tables and the view for the commands. The list is
 * a working copy of one weekday: committing writes its rows into the tables, and reloading fills
 * it from them again, so edits that must survive a reload are committed first.
 */
#include "gui/commands/CommandContext.h"

#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/schedule/ScheduleView.h"
#include "gui/widgets/MessageBoxes.h"

namespace qm530 {

CommandContext::CommandContext(ScheduleState& state, ScheduleDocument& document,
                               MessageBoxes& messages, AppSettings& settings, QWidget* dialogParent)
    : m_state(state)
    , m_document(document)
    , m_messages(messages)
    , m_settings(settings)
    , m_dialogParent(dialogParent) {
    // Printouts name the file they come from.
    m_printer.setFileNameSource([this] { return m_document.title(); });
}

void CommandContext::showMessage(const std::optional<UserMessage>& message) {
    if (message)
        m_messages.show(*message, m_dialogParent);
}

// With no view set there is no editor to settle, so the command may go ahead.
bool CommandContext::settleEditor() {
    return m_view == nullptr || m_view->settleInPlaceEditor();
}

void CommandContext::reloadShownWeekday() {
    m_view->closeInPlaceEditor();
    m_view->changeRows([this] {
        // The qualification picks the free function, which the member of the same name would
        // otherwise hide.
        qm530::reloadShownWeekday(m_state.tables, m_state.list);
        return 0;
    });
    m_view->scrollToTop();
    Q_EMIT stateChanged();
}

void CommandContext::commitShownList() {
    commitList(m_state.list, m_state.tables);
}

void CommandContext::showWeekday(Weekday day) {
    m_view->closeInPlaceEditor();
    m_view->changeRows([this, day] {
        // The old rows are stored before the current weekday switches, and the list is loaded only
        // after it.
        commitList(m_state.list, m_state.tables);
        m_state.tables.setCurrent(day);
        qm530::reloadShownWeekday(m_state.tables, m_state.list);
        return 0;
    });
    m_view->scrollToTop();
}

} // namespace qm530
