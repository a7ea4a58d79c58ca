/*
 * Brings the check marks and enabled state of the window's actions in line with the schedule state
 * and the shown bars. One pass goes over the actions, and each weekday, speed or bar item is set
 * both on and off, so a mark left from an earlier state is cleared. The function keeps nothing
 * between calls, so it has to run again after a change.
 */
#include "gui/mainwindow/UpdateRules.h"

#include "core/editing/ScheduleState.h"
#include "gui/mainwindow/CommandActions.h"

#include <QAction>

namespace qm530 {

void applyUpdateRules(CommandActions& actions, const ScheduleState& state, const ShownBars& bars) {
    for (QAction* action : actions.all()) {
        const CommandId id = CommandActions::commandOf(*action);
        // The history keeps these greyed or not (see WeekHistory::drive).
        if (id == CommandId::Undo || id == CommandId::Redo)
            continue;
        // Every command has a handler (or is always enabled): nothing is greyed.
        action->setEnabled(true);
        // setChecked emits toggled but not triggered, so code bound to triggered does not run from
        // here.
        if (const std::optional<Weekday> day = weekdayOfCommand(id)) {
            action->setChecked(state.tables.current() == *day);
            continue;
        }
        switch (id) {
        case CommandId::Baud9600:
            action->setChecked(state.speed.choice() == SerialSpeed::Choice::Baud9600);
            break;
        case CommandId::Baud19200:
            action->setChecked(state.speed.choice() == SerialSpeed::Choice::Baud19200);
            break;
        case CommandId::ViewToolbar:
            action->setChecked(bars.toolBar);
            break;
        case CommandId::ViewStatusBar:
            action->setChecked(bars.statusBar);
            break;
        case CommandId::ViewWeekOverview:
            action->setChecked(bars.weekOverview);
            break;
        case CommandId::ViewTwentyFourHourClock:
            action->setChecked(bars.twentyFourHourClock);
            break;
        // Other commands keep whatever check state they have.
        default:
            break;
        }
    }
}

} // namespace qm530
