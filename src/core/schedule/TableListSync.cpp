/*
 * Moves events between the list's display rows and the current weekday's table; table row 0 holds
 * no event, so list row i pairs with table row i + 1.
 */
#include "core/schedule/TableListSync.h"

#include "core/schedule/DisplayText.h"

namespace qm530 {

void showWorkTable(const WeekTables& tables, ListRows& list) {
    const ScheduleTable& work = tables.currentTable();
    for (int r = 1; r <= tables.workCount(); ++r)
        showEventInRow(work.row(r), r, list.appendEmpty());
}

void commitList(const ListRows& list, WeekTables& tables) {
    ScheduleTable& shown = tables.currentTable();
    if (list.empty()) {
        // Writing through row() makes every block of the table, even for a day that was never
        // used.
        for (int r = 0; r < ScheduleTable::kMaxEvents; ++r)
            shown.row(r) = ScheduleEvent{};
    }
    for (int i = 0; i < list.size(); ++i)
        storeDisplayRow(list.row(i), shown.row(i + 1));
    tables.setWorkCount(list.size());
    shown.setCount(list.size());
}

void reloadShownWeekday(WeekTables& tables, ListRows& list) {
    tables.loadWorkTable();
    // The rows already there are overwritten cell by cell: no row is made anew.
    const ScheduleTable& work = tables.currentTable();
    // loadWorkTable must run before this, because it sets the count used here and in the loop.
    list.reset(tables.workCount());
    for (int r = 1; r <= tables.workCount(); ++r)
        showEventInRow(work.row(r), r, list.row(r - 1));
}

} // namespace qm530
