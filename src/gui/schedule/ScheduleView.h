#pragma once

#include "core/editing/CellEditing.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/ListRows.h"
#include "gui/schedule/InPlaceEditor.h"

#include <QTableView>

#include <functional>
#include <optional>
#include <utility>

class QMenu;

namespace qm530 {

class ScheduleListModel;

// What becomes of a key press after the in-place editor has seen it.
enum class EditorKeyRoute {
    Continue,         // on to the accelerators, then to its receiver
    EditorOnly,       // to its receiver (the editor) only; no accelerator sees it
    Consumed,         // handled here; nothing else sees it
    AcceleratorsOnly, // on to the accelerators; dropped if none matches
};

// The list of the shown weekday: shows the core's list rows and edits their
// cells (double-click, the edit column, the in-place editor). It holds the
// user's selection; the commands that change rows run in gui/commands.
class ScheduleView final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleView)

public:
    explicit ScheduleView(ListRows& rows, QWidget* parent = nullptr);
    ~ScheduleView() override;

    // The list font, and column widths from the screen width, narrowed to
    // the list's own width where they would not fit in it.
    void setUpColumns();
    // Times shown and typed on this clock; on a 24-hour one the AM/PM column
    // is hidden and the Time column takes its width.
    void setClockMode(ClockMode mode);
    ClockMode clockMode() const;
    // The list's context menu, owned by the window so its commands take the
    // window's route.
    void setContextMenu(QMenu* menu) { m_contextMenu = menu; }
    // Runs each change of a cell, so that whoever keeps the history sees it.
    using EditRecorder =
        std::function<void(const QString& what, const std::function<void()>& edit)>;
    void setEditRecorder(EditRecorder recorder) { m_recordEdit = std::move(recorder); }

    // The rows the user selected, ascending.
    RowSelection selectedRows() const;

    // Runs a core operation that may add or remove rows: the model is reset
    // around it and the scroll position is kept; the selection is cleared (the
    // rows it named are gone or moved) and the anchor row becomes current.
    template <typename Operation> auto changeRows(Operation&& operation);
    void selectRows(const RowSelection& rows);

    // Runs a cell change of the core on the view: a changed row is redrawn, a
    // text cell opens the in-place editor.
    void applyCellEdit(const CellEdit& edit);
    // The column that Modify edits: the current cell's, which the arrow keys,
    // a click and a right-click move.
    ListColumn editColumn() const;
    const std::optional<CellEdit>& editCell() const { return m_editCell; }
    // The row of the current cell; nullopt when there is none.
    std::optional<int> currentRow() const;
    // Makes a cell current and its row the selection, as the keyboard moves;
    // a Time or Selection cell opens its editor, ready to be typed over.
    void goToCell(CellPosition cell);

    // --- The in-place editor ---
    bool isInPlaceEditorOpen() const { return m_editor.isOpen(); }
    QLineEdit* inPlaceEditor() const { return m_editor.widget(); }
    void closeInPlaceEditor();
    // Stores the open editor's text through the entry check, as Enter would.
    // True when no editor is left open; false when the text was refused: the
    // editor stays open and focused, and entryMessage says why.
    bool settleInPlaceEditor();
    // A key pressed while the editor is open: what it does to the editor, and
    // whether the accelerators still see it. A key that is no editor key closes
    // the editor unstored, unless its command stores the typed text itself
    // (storedByCommand).
    EditorKeyRoute routeEditorKey(const QKeyEvent& event, bool storedByCommand = false);
    // Any key pressed in the window: the editor's route while it is open;
    // otherwise, with the list focused, the keys that edit or leave the
    // current cell (Tab, a value's key, Delete on a fixed-value cell of
    // the one selected row).
    EditorKeyRoute routeKey(const QKeyEvent& event, bool storedByCommand = false);
    bool isViewOrChild(const QObject* object) const;
    bool isInPlaceEditorOrChild(const QObject* object) const {
        return m_editor.isEditorOrChild(object);
    }

    ScheduleListModel* listModel() const { return m_model; }

    static QFont listFont();
    // Column widths: the screen width times the column's percentage, over 100.
    static int columnWidthFor(ListColumn column, int screenWidth);

Q_SIGNALS:
    // A click on a column header: the edit commands rebuild the list in time order.
    void headerClicked();
    // Why the editor's text was refused, one line for the status bar; the
    // editor stays open with the text so that it can be corrected. Once the
    // editor closes, an empty text takes the reason back.
    void entryMessage(const QString& text);
    // The editor holds text other than its cell's (true), or no longer does:
    // the week has an edit that is not stored yet.
    void typedTextChanged(bool typed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void beginRowChange();
    void endRowChange();
    void openInPlaceEditor();
    // Stores the editor's text through the entry check; true when stored (the
    // editor is then closed), false when refused.
    bool storeInPlaceEditor();
    // Says in the status bar what the edited cell takes; the editor stays open.
    void showEditorRefusal();
    void noteTypedText();
    // Makes the row step rows away from the edited one current and selected,
    // as an arrow key of the list would; the first and last rows stop it.
    void moveCurrentRow(int step);
    // Tab or Shift+Tab from a cell; false at the first or last cell.
    bool tabFrom(CellPosition from, bool forward);
    EditorKeyRoute routeCellKey(const QKeyEvent& event);
    void editCellAt(const QModelIndex& index);
    // The context menu for the cell at index (none: off the cells), at the
    // given point or else over the cell.
    void openContextMenuAt(const QModelIndex& index, std::optional<QPoint> globalPos);

    ListRows& m_rows;
    ScheduleListModel* m_model = nullptr;
    InPlaceEditor m_editor;
    QMenu* m_contextMenu = nullptr;
    ListColumn m_editColumn = ListColumn::Id;
    std::optional<CellEdit> m_editCell;
    bool m_refusalShown = false;
    bool m_typedTextShown = false;
    int m_scrollPosition = 0;
    EditRecorder m_recordEdit = [](const QString&, const std::function<void()>& edit) { edit(); };
};

} // namespace qm530

#include "gui/schedule/ScheduleListModel.h"

namespace qm530 {

template <typename Operation> auto ScheduleView::changeRows(Operation&& operation) {
    beginRowChange();
    auto result = m_model->resetAround(std::forward<Operation>(operation));
    endRowChange();
    return result;
}

} // namespace qm530
