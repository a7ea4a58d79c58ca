#pragma once

class QAbstractItemModel;

namespace qm530 {

class CommandActions;
class ScheduleCommands;
class WeekOverview;

// The week overview follows every change at once: the commands, and the edits
// of the shown list (its rows). A click on one of its events shows that event.
void linkWeekOverview(WeekOverview& overview, ScheduleCommands& commands, CommandActions& actions,
                      QAbstractItemModel& rows);

} // namespace qm530
