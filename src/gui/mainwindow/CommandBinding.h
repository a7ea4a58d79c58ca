#pragma once

namespace qm530 {

class CommandActions;
class MainWindow;
class ScheduleCommands;

// The one place where every command id meets its handler: the schedule's
// command groups, and the window's own commands (bars, help, About, Exit).
void bindCommands(CommandActions& actions, ScheduleCommands& commands, MainWindow& window);
// Undo and Redo take their wording and enabled state from the history, once
// the menus and the toolbar have made their actions.
void driveUndoActions(CommandActions& actions, ScheduleCommands& commands);

} // namespace qm530
