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
// nothing changes. With no row selected the new row is appended; otherwise it
// goes before the anchor row, and nothing is inserted when no row holds the
// anchor. Afterwards the work count is the number of rows and the IDs run 1..n.
// Only the list changes; the tables see the row at the next commitList.
InsertOutcome insertEvent(ListRows& list, const RowSelection& selection, WeekTables& tables);

// The selection after a row was inserted: the selected rows move with their rows.
RowSelection selectionAfterInsert(const RowSelection& selection, int insertedRow);

// Delete: removes every selected row (last to first), sets the work count,
// renumbers and commits. Nothing happens when no row is selected.
void deleteSelectedEvents(ListRows& list, const RowSelection& selection, WeekTables& tables);

} // namespace qm530
