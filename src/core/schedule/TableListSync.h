#pragma once

#include "core/schedule/ListRows.h"
#include "core/schedule/WeekTables.h"

namespace qm530 {

// Fills the list from work rows 1..count (it does not empty the list first).
void showWorkTable(const WeekTables& tables, ListRows& list);

// Reads the list back into the current weekday's table (the work table's
// rows); both counts become the number of list rows. An empty list empties
// rows 0..1439 as well.
void commitList(const ListRows& list, WeekTables& tables);

// Table to list: empty the list, loadWorkTable, showWorkTable. The gui closes
// its in-place editor around it.
void reloadShownWeekday(WeekTables& tables, ListRows& list);

} // namespace qm530
