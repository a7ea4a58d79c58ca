#pragma once

#include "schedule/ListRows.h"
#include "schedule/ScheduleEvent.h"

namespace qm530 {

// The two directions between a table event and a list row's display texts:
// 24-hour "hh:mm" after an eleven-character prefix in the table, AM/PM with a
// 12-hour time in the list; channels "1"/"0" in the table, "ON"/empty in the list.
ListRow displayRowFromEvent(const ScheduleEvent& event, int id);
ScheduleEvent eventFromDisplayRow(const ListRow& row);

} // namespace qm530
