/*
 * Wires the week overview to what can change the week and carries its clicks back to the week
 * commands. Several signals may arrive for one user action, and each calls refresh, which reads
 * the whole week again, so their order does not matter.
 */
#include "gui/mainwindow/WeekOverviewLinks.h"

#include "gui/commands/CommandContext.h"
#include "gui/commands/ScheduleCommands.h"
#include "gui/commands/WeekCommands.h"
#include "gui/mainwindow/CommandActions.h"
#include "gui/overview/WeekOverview.h"

#include <QAbstractItemModel>

namespace qm530 {

void linkWeekOverview(WeekOverview& overview, ScheduleCommands& commands, CommandActions& actions,
                      QAbstractItemModel& rows) {
    QObject::connect(&commands.context(), &CommandContext::stateChanged, &overview,
                     &WeekOverview::refresh);
    QObject::connect(&actions, &CommandActions::commandDone, &overview, &WeekOverview::refresh);
    QObject::connect(&rows, &QAbstractItemModel::modelReset, &overview, &WeekOverview::refresh);
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, &overview, &WeekOverview::refresh);
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &overview, &WeekOverview::refresh);
    QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, &overview, &WeekOverview::refresh);
    WeekCommands& week = commands.week();
    CommandContext& context = commands.context();
    // The lambda holds references to week and context, so both must outlive the overview, whose
    // end breaks the connection. Row -1, a click beside the marks, is passed on too.
    QObject::connect(&overview, &WeekOverview::eventClicked, &overview,
                     [&week, &context](Weekday day, int row) {
                         // An edit that cannot be settled drops the click.
                         if (context.settleEditor())
                             week.showEventRow(day, row);
                     });
}

} // namespace qm530
