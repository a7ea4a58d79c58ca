#pragma once

namespace qm530 {

class CommandActions;
struct ScheduleState;

// Which bars of the window show.
struct ShownBars {
    bool toolBar = false;
    bool statusBar = false;
    bool weekOverview = false;
    bool twentyFourHourClock = false; // the list's clock, not a bar, but shown the same way
};

// The state of every menu item and toolbar button, as menus open and after
// each command: all enabled (Undo and Redo follow the history instead), and
// checked where they name the weekday shown, the serial speed chosen or a bar
// that shows.
void applyUpdateRules(CommandActions& actions, const ScheduleState& state, const ShownBars& bars);

} // namespace qm530
