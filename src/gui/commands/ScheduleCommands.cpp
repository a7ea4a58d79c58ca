/*
 * Builds the shared schedule state, one context over it and the command groups that work through
 * that context, then hands the context's signals on as its own. createView has to come before any
 * command that needs the list: it makes the view over the state's rows, gives it to the context
 * and ties its signals to the sort, the status line and the document.
 */
#include "gui/commands/ScheduleCommands.h"

#include "adapters/settings/AppSettings.h"
#include "core/editing/ScheduleState.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/DeviceCommands.h"
#include "gui/commands/DocumentCommands.h"
#include "gui/commands/EditCommands.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/commands/WeekCommands.h"
#include "gui/schedule/ScheduleView.h"

namespace qm530 {

// The members are built in the header's order: the context needs the state, the groups need the
// context, and the device commands also take the document commands.
ScheduleCommands::ScheduleCommands(ScheduleDocument& document, MessageBoxes& messages,
                                   AppSettings& settings, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_state(std::make_unique<ScheduleState>())
    , m_context(
          std::make_unique<CommandContext>(*m_state, document, messages, settings, dialogParent))
    , m_edit(std::make_unique<EditCommands>(*m_context))
    , m_week(std::make_unique<WeekCommands>(*m_context))
    , m_documents(std::make_unique<DocumentCommands>(*m_context))
    , m_device(std::make_unique<DeviceCommands>(*m_context, *m_documents)) {
    connect(m_context.get(), &CommandContext::stateChanged, this, &ScheduleCommands::stateChanged);
    connect(m_context.get(), &CommandContext::statusMessage, this,
            &ScheduleCommands::statusMessage);
}

// Defaulted here because the header only declares the group types, and unique_ptr needs the
// complete type to delete one.
ScheduleCommands::~ScheduleCommands() = default;

ScheduleDocument& ScheduleCommands::document() {
    return m_context->document();
}

WeekHistory& ScheduleCommands::history() {
    return m_context->history();
}

ScheduleView& ScheduleCommands::createView(QWidget* parent) {
    auto& view = *new ScheduleView(m_state->list, parent);
    m_context->setView(view);
    // The sort is skipped when settleEditor returns false.
    connect(&view, &ScheduleView::headerClicked, this, [this] {
        if (m_context->settleEditor())
            m_edit->rebuildByTime();
    });
    connect(&view, &ScheduleView::entryMessage, m_context.get(), &CommandContext::statusMessage);
    connect(&view, &ScheduleView::typedTextChanged, &m_context->document(),
            &ScheduleDocument::setTypedText);
    WeekHistory& history = m_context->history();
    // An in-place edit runs inside recordChange, so one that leaves the week as it was adds no
    // step.
    view.setEditRecorder([&history](const QString& what, const std::function<void()>& edit) {
        history.recordChange(what, edit);
    });
    view.setClockMode(m_context->settings().twentyFourHourClock() ? ClockMode::TwentyFourHour
                                                                  : ClockMode::TwelveHour);
    return view;
}

void ScheduleCommands::toggleTwentyFourHourClock() {
    ScheduleView& view = m_context->view();
    const bool on = view.clockMode() != ClockMode::TwentyFourHour;
    view.setClockMode(on ? ClockMode::TwentyFourHour : ClockMode::TwelveHour);
    m_context->settings().setTwentyFourHourClock(on);
    m_context->reportStateChanged();
}

} // namespace qm530
