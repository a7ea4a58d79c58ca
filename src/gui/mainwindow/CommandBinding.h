#pragma once

namespace qm530 {

class CommandActions;
class MainWindow;
class ScheduleCommands;

// The one place where every command id meets its handler: the schedule's
// command groups, and the window's own commands (bars, help, About, Exit).
void bindCommands(CommandActions& actions, ScheduleCommands& commands, MainWindow& window);

} // namespace qm530
