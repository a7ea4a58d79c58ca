#include "core/editing/Clipboard.h"

#include "core/editing/ScheduleState.h"
#include "core/editing/TimeOrderRebuild.h"
#include "core/schedule/TableListSync.h"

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
void copySelectedRows(const ListRows& list, const RowSelection& selection, ClipBuffer& clip,
                      OnCopied onCopied) {
    clip.clear();
    for (auto row = selection.rbegin(); row != selection.rend(); ++row) {
        if (*row >= 0 && *row < list.size()) {
            clip.add(clipRowOf(list.row(*row)));
            onCopied(*row);
        }
    }
}

} // namespace

void copySelection(const ListRows& list, const RowSelection& selection, ClipBuffer& clip) {
    copySelectedRows(list, selection, clip, [](int) {});
}

void cutSelection(ListRows& list, const RowSelection& selection, ClipBuffer& clip,
                  WeekTables& tables) {
    copySelectedRows(list, selection, clip, [&list](int i) { list.erase(i); });
    tables.setWorkCount(list.size());
    list.renumber();
    commitList(list, tables);
}

std::optional<UserMessage> pasteClip(ScheduleState& state, MergeReport* report) {
    // Merging through the image instead of appending to the list keeps the weekday
    // within one row per minute, however many rows the clip and the list hold.
    return rebuildByTimeWith(state, state.clip, report);
}

} // namespace qm530
