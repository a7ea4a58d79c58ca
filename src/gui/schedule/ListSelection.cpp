/*
 * Copies the selection between the view's selection model and the flags in the list rows, one
 * function for each direction. Both replace what the target held, and neither stores anything.
 */
#include "schedule/ListSelection.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>

#include <algorithm>

namespace qm530 {

void pullSelection(const QItemSelectionModel& selection, ListRows& rows) {
    for (int i = 0; i < rows.size(); ++i)
        rows.setSelected(i, false);
    const QItemSelection ranges = selection.selection();
    for (const QItemSelectionRange& range : ranges) {
        // Ranges are cut to the rows that exist in the list.
        const int last = std::min(range.bottom(), rows.size() - 1);
        for (int i = std::max(range.top(), 0); i <= last; ++i)
            rows.setSelected(i, true);
    }
}

void pushSelection(const ListRows& rows, QItemSelectionModel& selection) {
    const QAbstractItemModel* model = selection.model();
    const int lastColumn = model->columnCount() - 1;
    QItemSelection wanted;
    int runStart = -1;
    // Runs one step past the last row to close a run that reaches the end: with rows 1, 2 and 4 of
    // five selected, i = 3 closes 1 to 2 and i = 5 closes 4 to 4.
    for (int i = 0; i <= rows.size(); ++i) {
        const bool selected = i < rows.size() && rows.isSelected(i);
        if (selected && runStart < 0)
            runStart = i;
        if (!selected && runStart >= 0) {
            wanted.select(model->index(runStart, 0), model->index(i - 1, lastColumn));
            runStart = -1;
        }
    }
    selection.select(wanted, QItemSelectionModel::ClearAndSelect);
}

} // namespace qm530
