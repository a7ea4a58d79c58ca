#include "schedule/Clipboard.h"

#include "schedule/TableListSync.h"

namespace qm530 {

namespace {

ClipBuffer::Row clipRowOf(const ListRow& row) {
    ClipBuffer::Row clipRow;
    for (std::size_t c = 0; c < clipRow.size(); ++c)
        clipRow[c] = row.cells[c + 1];
    return clipRow;
}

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
    CommitList(list, tables);
}

} // namespace qm530
