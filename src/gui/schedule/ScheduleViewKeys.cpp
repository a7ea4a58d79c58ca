// The list's keys: what a key does to the open editor, and on a cell when
// the editor is closed (Tab, a value's key, Delete).
#include "gui/schedule/ScheduleView.h"

#include "core/editing/CellText.h"
#include "core/editing/EntryCheck.h"
#include "gui/schedule/InPlaceKeyFilter.h"
#include "gui/schedule/ScheduleListModel.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

void ScheduleView::moveCurrentRow(int step) {
    if (!m_editCell || m_model->rowCount() == 0)
        return;
    const int row = std::clamp(m_editCell->row + step, 0, m_model->rowCount() - 1);
    const QModelIndex target = m_model->index(row, static_cast<int>(m_editCell->column));
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    m_rows.setAnchor(row);
    scrollTo(target);
}

EditorKeyRoute ScheduleView::routeEditorKey(const QKeyEvent& event, bool storedByCommand) {
    const ListColumn column = m_editCell ? m_editCell->column : ListColumn::Time;
    const EditorKeyAction action = classifyEditorKey(event, column);
    switch (action) {
    case EditorKeyAction::Pass:
        return EditorKeyRoute::Continue;
    case EditorKeyAction::Edit:
        return EditorKeyRoute::EditorOnly;
    case EditorKeyAction::RedoText:
        m_editor.redoText();
        return EditorKeyRoute::Consumed;
    case EditorKeyAction::Store:
        storeInPlaceEditor();
        return EditorKeyRoute::Consumed;
    case EditorKeyAction::StoreAndUp:
        if (storeInPlaceEditor())
            moveCurrentRow(-1);
        return EditorKeyRoute::Consumed;
    case EditorKeyAction::StoreAndDown:
        if (storeInPlaceEditor())
            moveCurrentRow(+1);
        return EditorKeyRoute::Consumed;
    case EditorKeyAction::StoreAndNext:
    case EditorKeyAction::StoreAndBack: {
        const std::optional<CellEdit> from = m_editCell;
        if (storeInPlaceEditor() && from)
            tabFrom({from->row, from->column}, action == EditorKeyAction::StoreAndNext);
        return EditorKeyRoute::Consumed;
    }
    case EditorKeyAction::Refuse:
        showEditorRefusal();
        return EditorKeyRoute::Consumed;
    case EditorKeyAction::Close:
        if (!storedByCommand)
            closeInPlaceEditor();
        return EditorKeyRoute::AcceleratorsOnly;
    }
    return EditorKeyRoute::Continue;
}

EditorKeyRoute ScheduleView::routeKey(const QKeyEvent& event, bool storedByCommand) {
    if (isInPlaceEditorOpen())
        return routeEditorKey(event, storedByCommand);
    return hasFocus() ? routeCellKey(event) : EditorKeyRoute::Continue;
}

bool ScheduleView::tabFrom(CellPosition from, bool forward) {
    const std::optional<CellPosition> to = tabStep(from, m_model->rowCount(), forward);
    if (to)
        goToCell(*to);
    return to.has_value();
}

EditorKeyRoute ScheduleView::routeCellKey(const QKeyEvent& event) {
    const CellKey key = classifyCellKey(event);
    if (key.kind == CellKey::Kind::Other)
        return EditorKeyRoute::Continue;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        // Tab into a list without a current cell starts at its first cell.
        if (key.kind == CellKey::Kind::Next && m_model->rowCount() > 0) {
            goToCell({0, ListColumn::AmPm});
            return EditorKeyRoute::Consumed;
        }
        return EditorKeyRoute::Continue;
    }
    const CellPosition cell{current.row(), static_cast<ListColumn>(current.column())};
    switch (key.kind) {
    case CellKey::Kind::Next:
    case CellKey::Kind::Back:
        // Past the list's first or last cell the key moves the focus on, as it
        // does out of any other widget.
        return tabFrom(cell, key.kind == CellKey::Kind::Next) ? EditorKeyRoute::Consumed
                                                              : EditorKeyRoute::Continue;
    case CellKey::Kind::Clear:
        // Several rows selected: Delete deletes them, as it always has.
        if (selectionModel()->selectedRows().size() > 1)
            return EditorKeyRoute::Continue;
        [[fallthrough]];
    case CellKey::Kind::Type: {
        // Tried on a copy first: a key the cell does not take goes on to the
        // list and the accelerators (Delete on an ID cell deletes rows).
        ListRow edited = m_rows.row(cell.row);
        const CellAction action = key.kind == CellKey::Kind::Clear
                                      ? clearCell(edited, cell.column)
                                      : typeIntoCell(edited, cell.column, key.character);
        if (action != CellAction::Changed)
            return EditorKeyRoute::Continue;
        m_recordEdit(u"Edit"_s, [&] { m_rows.row(cell.row) = std::move(edited); });
        m_editCell = CellEdit{cell.row, cell.column, action};
        m_editColumn = cell.column;
        m_model->rowChanged(cell.row);
        return EditorKeyRoute::Consumed;
    }
    case CellKey::Kind::Other:
        break;
    }
    return EditorKeyRoute::Continue;
}

} // namespace qm530
