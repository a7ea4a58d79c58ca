#include "gui/schedule/ScheduleView.h"

#include "core/editing/CellText.h"
#include "core/editing/EntryCheck.h"
#include "gui/schedule/ColumnFit.h"
#include "gui/schedule/CurrentCellDelegate.h"
#include "gui/schedule/InPlaceKeyFilter.h"
#include "gui/schedule/ScheduleListModel.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

ScheduleView::ScheduleView(ListRows& rows, QWidget* parent)
    : QTableView(parent)
    , m_rows(rows)
    , m_model(new ScheduleListModel(rows, this))
    , m_editor(
          *viewport(), [this] { showEditorRefusal(); }, [this] { noteTypedText(); }) {
    setModel(m_model);
    setItemDelegate(new CurrentCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { Q_EMIT headerClicked(); });
}

ScheduleView::~ScheduleView() = default;

QFont ScheduleView::listFont() {
    QFont font(u"Arial"_s);
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int ScheduleView::columnWidthFor(ListColumn column, int screenWidth) {
    return screenWidth * ScheduleListModel::columnWidthPercent(column) / 100;
}

void ScheduleView::setUpColumns() {
    setFont(listFont());
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->size().width() : 1024;
    // The widest text each column shows, beside its title.
    static const QStringList kWidestText{u"1440"_s, u"PM"_s, u"12:59"_s, u"Melody"_s, u"65535"_s,
                                         u"OFF"_s,  u"ON"_s, u"ON"_s,    u"ON"_s,     u"ON"_s};
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 12;
    std::vector<int> preferred;
    std::vector<int> least;
    for (int c = 0; c < kListColumnCount; ++c) {
        preferred.push_back(columnWidthFor(static_cast<ListColumn>(c), screenWidth));
        least.push_back(std::max(horizontalHeader()->sectionSizeHint(c),
                                 fontMetrics().horizontalAdvance(kWidestText.value(c)) + padding));
    }
    // On the 24-hour clock the Time column takes what the hidden AM/PM leaves.
    const auto amPm = static_cast<std::size_t>(ListColumn::AmPm);
    const bool amPmHidden = m_model->clockMode() == ClockMode::TwentyFourHour;
    if (amPmHidden) {
        preferred[static_cast<std::size_t>(ListColumn::Time)] += preferred[amPm];
        preferred[amPm] = least[amPm] = 0;
    }
    // Beside the week overview, or on a small screen, the screen's widths
    // would push the last columns behind a scroll bar: they give way to the
    // list's own width, never below what their title and texts need.
    const std::vector<int> widths =
        isVisible() ? fitColumnWidths(preferred, least, viewport()->width()) : preferred;
    for (int c = 0; c < kListColumnCount; ++c) {
        if (!(amPmHidden && static_cast<std::size_t>(c) == amPm))
            setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
}

void ScheduleView::setClockMode(ClockMode mode) {
    closeInPlaceEditor();
    m_model->setClockMode(mode);
    const bool twentyFourHour = mode == ClockMode::TwentyFourHour;
    setColumnHidden(static_cast<int>(ListColumn::AmPm), twentyFourHour);
    // Enter on a hidden current cell would toggle an AM/PM nobody sees.
    if (const QModelIndex current = currentIndex();
        twentyFourHour && current.column() == static_cast<int>(ListColumn::AmPm))
        selectionModel()->setCurrentIndex(
            m_model->index(current.row(), static_cast<int>(ListColumn::Time)),
            QItemSelectionModel::NoUpdate);
    setUpColumns();
}

ClockMode ScheduleView::clockMode() const {
    return m_model->clockMode();
}

// ---------------------------------------------------------------- rows and selection

RowSelection ScheduleView::selectedRows() const {
    RowSelection rows;
    const QModelIndexList selected = selectionModel()->selectedRows();
    rows.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected)
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ScheduleView::selectRows(const RowSelection& rows) {
    const int lastColumn = m_model->columnCount() - 1;
    QItemSelection wanted;
    // One range per run of neighbouring rows keeps a full-day selection cheap.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i;
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1)
            ++end;
        wanted.select(m_model->index(rows[i], 0), m_model->index(rows[end], lastColumn));
        i = end + 1;
    }
    selectionModel()->select(wanted, QItemSelectionModel::ClearAndSelect);
}

void ScheduleView::beginRowChange() {
    m_scrollPosition = verticalScrollBar()->value();
}

void ScheduleView::endRowChange() {
    if (const std::optional<int> anchor = m_rows.anchor())
        selectionModel()->setCurrentIndex(m_model->index(*anchor, 0),
                                          QItemSelectionModel::NoUpdate);
    verticalScrollBar()->setValue(m_scrollPosition);
}

// ---------------------------------------------------------------- cell edits

void ScheduleView::applyCellEdit(const CellEdit& edit) {
    m_editCell = edit;
    m_editColumn = edit.column;
    switch (edit.action) {
    case CellAction::Nothing:
        break;
    case CellAction::Changed:
        m_model->rowChanged(edit.row);
        break;
    case CellAction::OpenEditor:
        openInPlaceEditor();
        break;
    }
}

ListColumn ScheduleView::editColumn() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? static_cast<ListColumn>(current.column()) : m_editColumn;
}

std::optional<int> ScheduleView::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? std::optional<int>(current.row()) : std::nullopt;
}

void ScheduleView::goToCell(CellPosition cell) {
    if (cell.row < 0 || cell.row >= m_model->rowCount())
        return;
    closeInPlaceEditor();
    const QModelIndex target = m_model->index(cell.row, static_cast<int>(cell.column));
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    m_rows.setAnchor(cell.row);
    m_editColumn = cell.column;
    scrollTo(target);
    if (cell.column == ListColumn::Time || cell.column == ListColumn::Selection) {
        m_editCell = CellEdit{cell.row, cell.column, CellAction::OpenEditor};
        openInPlaceEditor();
    }
}

// A double-click on a cell, or Enter on the current one: a fixed-value cell
// takes its next value, a text cell opens the in-place editor.
void ScheduleView::editCellAt(const QModelIndex& index) {
    if (!index.isValid())
        return;
    std::optional<CellEdit> edit;
    m_recordEdit(u"Edit"_s, [&] {
        edit = doubleClickCell(m_rows, selectedRows(), index.row(),
                               static_cast<ListColumn>(index.column()));
    });
    if (edit)
        applyCellEdit(*edit);
}

void ScheduleView::openInPlaceEditor() {
    if (!m_editCell || m_editCell->row >= m_rows.size())
        return;
    const QModelIndex index = m_model->index(m_editCell->row, static_cast<int>(m_editCell->column));
    scrollTo(index);
    m_editor.open(visualRect(index), m_model->data(index, Qt::DisplayRole).toString(),
                  m_editCell->column);
}

void ScheduleView::showEditorRefusal() {
    if (!m_editCell)
        return;
    m_refusalShown = true;
    Q_EMIT entryMessage(QString::fromStdString(cellTakesMessage(m_editCell->column)));
}

void ScheduleView::noteTypedText() {
    const bool typed = m_editor.hasTypedText();
    if (typed == m_typedTextShown)
        return;
    m_typedTextShown = typed;
    Q_EMIT typedTextChanged(typed);
}

void ScheduleView::closeInPlaceEditor() {
    m_editor.close();
    if (m_refusalShown) {
        m_refusalShown = false;
        Q_EMIT entryMessage(QString());
    }
}

bool ScheduleView::storeInPlaceEditor() {
    if (!m_editCell) {
        closeInPlaceEditor();
        return true;
    }
    const std::string text = m_editor.text().toStdString();
    EntryResult result;
    m_recordEdit(u"Edit"_s,
                 [&] { result = enterEditorText(m_rows, *m_editCell, text, clockMode()); });
    if (result.refusal) {
        m_refusalShown = true;
        Q_EMIT entryMessage(QString::fromStdString(result.refusal->message));
        return false;
    }
    closeInPlaceEditor();
    m_model->rowChanged(m_editCell->row);
    if (!result.note.empty())
        Q_EMIT entryMessage(QString::fromStdString(result.note));
    return true;
}

bool ScheduleView::settleInPlaceEditor() {
    if (!m_editor.isOpen())
        return true;
    if (storeInPlaceEditor())
        return true;
    // The command that asked waits: the keyboard goes back to the text to correct.
    m_editor.widget()->setFocus(Qt::OtherFocusReason);
    return false;
}

bool ScheduleView::isViewOrChild(const QObject* object) const {
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (o == this)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- mouse and keys

void ScheduleView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    // The anchor is the row last clicked; a Shift-click extends from it.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !event->modifiers().testFlag(Qt::ShiftModifier))
        m_rows.setAnchor(index.row());
}

void ScheduleView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    closeInPlaceEditor();
    editCellAt(indexAt(event->position().toPoint()));
}

void ScheduleView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key opens the menu for the current cell. (The point Qt gives
    // with it is the current cell's rectangle in the viewport, taken as the
    // view's: a header's height too high, on the row above.)
    if (event->reason() == QContextMenuEvent::Keyboard)
        openContextMenuAt(currentIndex(), std::nullopt);
    else
        openContextMenuAt(indexAt(viewport()->mapFromGlobal(event->globalPos())),
                          event->globalPos());
    event->accept();
}

void ScheduleView::openContextMenuAt(const QModelIndex& index, std::optional<QPoint> globalPos) {
    // Its commands work on the week: the typed text is stored first, and a
    // refused one keeps the editor open instead of the menu.
    if (!settleInPlaceEditor())
        return;
    // Off every cell there is no column to edit; the ID column edits nothing.
    m_editColumn = index.isValid() ? static_cast<ListColumn>(index.column()) : ListColumn::Id;
    selectionModel()->setCurrentIndex(index.isValid() ? index : QModelIndex(),
                                      QItemSelectionModel::NoUpdate);
    const QPoint at = globalPos         ? *globalPos
                      : index.isValid() ? viewport()->mapToGlobal(visualRect(index).center())
                                        : viewport()->mapToGlobal(QPoint(0, 0));
    if (m_contextMenu)
        m_contextMenu->popup(at);
}

void ScheduleView::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 is the menu key's other name; no platform turns it into a menu event.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        openContextMenuAt(currentIndex(), std::nullopt);
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        editCellAt(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
    // Moving with the keyboard (without Shift) moves the anchor as a click would.
    if (!event->modifiers().testFlag(Qt::ShiftModifier) && currentIndex().isValid() &&
        selectionModel()->isRowSelected(currentIndex().row(), {}))
        m_rows.setAnchor(currentIndex().row());
}

} // namespace qm530
