#include "editing/Clipboard.h"

#include "editing/ScheduleState.h"
#include "editing/TimeOrderRebuild.h"
#include "schedule/TableListSync.h"

namespace qm530 {

// Clip column c is list column c + 1: the ID column is not kept.
ClipBuffer::Row clipRowOf(const ListRow& row) {
    ClipBuffer::Row clipRow;
    for (std::size_t c = 0; c < clipRow.size(); ++c)
        clipRow[c] = row.cells[c + 1];
    return clipRow;
}

void fillRowFromClip(const ClipBuffer::Row& clipRow, ListRow& row) {
    for (std::size_t c = 0; c < clipRow.size(); ++c)
        row.cells[c + 1] = clipRow[c];
}

namespace {

// Copy and Cut walk the list from the bottom, so the lowest row is clip row 0.
template <typename OnCopied>
void copySelectedRows(const ListRows& list, ClipBuffer& clip, OnCopied onCopied) {
    clip.clear();
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.isSelected(i)) {
            clip.add(clipRowOf(list.row(i)));
            onCopied(i);
        }
    }
}

} // namespace

void copySelection(const ListRows& list, ClipBuffer& clip) {
    copySelectedRows(list, clip, [](int) {});
}

void cutSelection(ListRows& list, ClipBuffer& clip, WeekTables& tables) {
    copySelectedRows(list, clip, [&list](int i) { list.erase(i); });
    tables.work().setCount(list.size());
    list.renumber();
    commitList(list, tables);
}

std::optional<UserMessage> pasteClip(ScheduleState& state, MergeReport* report) {
    // Merging through the image instead of appending to the list keeps the weekday
    // within one row per minute, however many rows the clip and the list hold.
    return rebuildByTimeWith(state, state.clip, report);
}

} // namespace qm530
