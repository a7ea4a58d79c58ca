#pragma once

#include "common/UserMessage.h"
#include "schedule/ListRows.h"
#include "schedule/WeekTables.h"

#include <optional>

namespace qm530 {

// The list texts of a new event: "AM", "00:00", no sound, Selection "0", no AC,
// all channels off; the ID column holds id. Not selected.
ListRow newEventRow(int id);

// Insert: a full list (1440 rows) returns "data is full(1440)" and changes
// nothing. With no row selected the new row is appended; otherwise it goes
// before the anchor row, and nothing is inserted when no row holds the anchor.
// Afterwards the work count is the number of rows and the IDs run 1..n.
// Only the list changes; the tables see the row at the next commitList.
std::optional<UserMessage> insertEvent(ListRows& list, WeekTables& tables);

// Delete: removes every selected row (last to first), sets the work count,
// renumbers and commits. Nothing happens when no row is selected.
void deleteSelectedEvents(ListRows& list, WeekTables& tables);

// Select All: every row selected (last to first); the anchor stays where it was.
void selectAllEvents(ListRows& list);

} // namespace qm530
