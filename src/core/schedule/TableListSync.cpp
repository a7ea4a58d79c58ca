#include "schedule/TableListSync.h"

#include "schedule/DisplayText.h"

namespace qm530 {

void showWorkTable(const WeekTables& tables, ListRows& list) {
    const ScheduleTable& work = tables.work();
    for (int r = 1; r <= work.count(); ++r)
        showEventInRow(work.row(r), r, list.appendEmpty());
}

void commitList(const ListRows& list, WeekTables& tables) {
    ScheduleTable& work = tables.work();
    work.setCount(list.size());
    if (list.empty()) {
        for (int r = 0; r < ScheduleTable::kMaxEvents; ++r) {
            work.row(r) = ScheduleEvent{};
            tables.storeWorkRow(r);
        }
        return;
    }
    for (int i = 0; i < list.size(); ++i) {
        storeDisplayRow(list.row(i), work.row(i + 1));
        tables.storeWorkRow(i + 1);
    }
}

void reloadShownWeekday(WeekTables& tables, ListRows& list) {
    tables.loadWorkTable();
    // The rows already there are overwritten cell by cell: no row is made anew.
    const ScheduleTable& work = tables.work();
    list.reset(work.count());
    for (int r = 1; r <= work.count(); ++r)
        showEventInRow(work.row(r), r, list.row(r - 1));
}

} // namespace qm530
