#pragma once

#include "core/common/UserMessage.h"
#include "core/schedule/ClipBuffer.h"
#include "core/schedule/ListRows.h"
#include "core/schedule/WeekTables.h"

#include <optional>

namespace qm530 {

struct ScheduleState;
struct MergeReport;

// A list row's columns 1..9 as a clip row, and back into columns 1..9 of a row.
ClipBuffer::Row clipRowOf(const ListRow& row);
void fillRowFromClip(const ClipBuffer::Row& clipRow, ListRow& row);

// Copy: empties the clip, then copies columns 1..9 of every selected row into
// it, the lowest row first. The list and the tables do not change.
void copySelection(const ListRows& list, const RowSelection& selection, ClipBuffer& clip);

// Cut: as Copy, deleting each copied row; then sets the work count, renumbers
// and commits.
void cutSelection(ListRows& list, const RowSelection& selection, ClipBuffer& clip,
                  WeekTables& tables);

// Paste: commits the list, merges the clip rows into the shown weekday in time
// order (events of the same minute fuse, events without sound or AC action
// drop out) and reloads the list. The weekday never holds more than 1440 rows,
// however many the clip and the list hold. The gui closes its in-place editor
// first and shows a returned message; a report is filled with what the merge
// fused and removed.
std::optional<UserMessage> pasteClip(ScheduleState& state, MergeReport* report = nullptr);

} // namespace qm530
