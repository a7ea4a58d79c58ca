#pragma once

#include "core/schedule/ClipBuffer.h"
#include "core/schedule/EventTexts.h"
#include "core/schedule/ListRows.h"
#include "core/schedule/ScheduleEvent.h"

#include <string>

namespace qm530 {

// How the list shows and takes its times: a 12-hour time beside the AM/PM
// column, or 00:00..23:59 with that column out of sight. The list rows keep
// their 12-hour texts in both, so what is stored never depends on the mode.
enum class ClockMode { TwelveHour, TwentyFourHour };

// The two directions between a table event and a list row's display texts:
// 24-hour "hh:mm" after an eleven-character prefix in the table, AM/PM with a
// 12-hour time in the list; channels "1"/"0" in the table, "ON"/empty in the list.
ListRow displayRowFromEvent(const ScheduleEvent& event, int id);
// displayRowFromEvent into an existing row, reusing the storage of its texts.
void showEventInRow(const ScheduleEvent& event, int id, ListRow& row);
ScheduleEvent eventFromDisplayRow(const ListRow& row);
// eventFromDisplayRow into an existing event, reusing the storage of its texts.
void storeDisplayRow(const ListRow& row, ScheduleEvent& event);
// The same for a clip row, which holds list columns 1..9.
void storeClipRow(const ClipBuffer::Row& clipRow, ScheduleEvent& event);

// The texts storeDisplayRow (storeClipRow) would store, without storing them:
// the Time is built in `time`, the other texts view the row's cells or
// constants. Valid while the row and `time` are unchanged.
EventTexts storedTextsOf(const ListRow& row, std::string& time);
EventTexts storedTextsOf(const ClipBuffer::Row& clipRow, std::string& time);

// The row's Time cell as the list shows it: as it stands on a 12-hour clock;
// on a 24-hour clock with the hour that storeDisplayRow would store ("PM"
// "01:05" is "13:05", "AM" "12:30" is "00:30"). A text that is no time is
// shown as it stands.
std::string shownTime(const ListRow& row, ClockMode mode);

} // namespace qm530
