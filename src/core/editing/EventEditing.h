#pragma once

#include "core/common/UserMessage.h"
#include "core/schedule/ListRows.h"
#include "core/schedule/WeekTables.h"

#include <optional>

namespace qm530 {

// The list texts of a new event: "AM", "00:00", no sound, Selection "0", no AC,
// all channels off; the ID column holds id.
ListRow newEventRow(int id);

struct InsertOutcome {
    std::optional<UserMessage> refusal;
    std::optional<int> insertedRow;
};

// Insert: a full list (1440 rows) is refused with "data is full(1440)" and
// nothing changes. The new row goes after the current row, or at the end when
// there is none, so that a day entered in order stays in order. Its time is
// the first free minute (one that no row of the list has) after the time of
// the row it follows, wrapping past midnight; 00:00 on when it follows no row
// with a readable time. Afterwards the work count is the number of rows and
// the IDs run 1..n. Only the list changes; the tables see the row at the next
// commitList.
InsertOutcome insertEvent(ListRows& list, std::optional<int> currentRow, WeekTables& tables);

// The minute of the day a list row stands for (its AM/PM and 12-hour Time);
// nullopt when its Time is no hh:mm.
std::optional<int> minuteOfRow(const ListRow& row);

// Delete: removes every selected row (last to first), sets the work count,
// renumbers and commits. Nothing happens when no row is selected.
void deleteSelectedEvents(ListRows& list, const RowSelection& selection, WeekTables& tables);

} // namespace qm530
