/*
 * Shows the events of one weekday as table rows and carries out the commands that act on them.
 * Menu commands enter through OnCommand, while clicks, keys and header clicks arrive through the
 * event handlers. The view, its model and the schedule functions share ScheduleState, which holds
 * the rows on screen, the week's tables, the clip and the serial speed. Edited rows stay in the
 * list until CommitList writes them to the tables, so the order of commit and reload matters.
 * Operations that add, remove or reorder rows run inside changeRows, which carries the selection
 * across the model reset.
 */
#include "schedule/CQM7150View.h"

#include "app/AppSettings.h"
#include "app/CQM7150Doc.h"
#include "app/MessageBoxes.h"
#include "device/CDownloadDlg.h"
#include "device/CTimeSettingDlg.h"
#include "device/CUploadDlg.h"
#include "print/PrintMessages.h"
#include "schedule/CAutoSetupDlg.h"
#include "schedule/Clipboard.h"
#include "schedule/EventEditing.h"
#include "schedule/InPlaceKeyFilter.h"
#include "schedule/ListSelection.h"
#include "schedule/ScheduleListModel.h"
#include "schedule/ScheduleState.h"
#include "schedule/TableListSync.h"
#include "schedule/TimeOrderRebuild.h"
#include "storage/ScheduleFileCommands.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

// The state has to exist before the model, which is handed its list. The editor is built on the
// viewport, so the viewport coordinates of visualRect can be passed to it unchanged.
CQM7150View::CQM7150View(CQM7150Doc& document, MessageBoxes& messages, AppSettings& settings,
                         QWidget* parent)
    : QTableView(parent)
    , m_document(document)
    , m_messages(messages)
    , m_settings(settings)
    , m_state(std::make_unique<ScheduleState>())
    , m_editor(*viewport()) {
    m_model = new ScheduleListModel(m_state->list, this);
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Qt's own cell editors stay shut; text is edited through m_editor, opened by applyCellEdit.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // A header click puts the rows in time order whichever column was hit, so an indicator on that
    // column would mislead.
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CQM7150View::OnColumnClick);
}

// Defined here because the unique_ptr members need complete types to delete what they own.
CQM7150View::~CQM7150View() = default;

void CQM7150View::setDocumentTitle(const QString& title) {
    m_document.setTitle(title);
}

void CQM7150View::showMessage(const std::optional<UserMessage>& message) {
    if (message)
        m_messages.show(*message, this);
}

// ---------------------------------------------------------------- set-up

QFont CQM7150View::listFont() {
    QFont font(u"Arial"_s);
    // A size in pixels keeps the text, and the row height derived from it, independent of the
    // screen's DPI setting.
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int CQM7150View::columnWidthFor(ListColumn column, int screenWidth) {
    // Multiplying comes first because the division drops fractions: 10 percent of 1024 gives 102,
    // while 10 / 100 in whole numbers would already be 0.
    return screenWidth * ScheduleListModel::columnWidthPercent(column) / 100;
}

void CQM7150View::OnInitialUpdate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 1024 pixels stand in when no screen is attached.
    const int screenWidth = screen ? screen->size().width() : 1024;
    for (int c = 0; c < kListColumnCount; ++c)
        setColumnWidth(c, columnWidthFor(static_cast<ListColumn>(c), screenWidth));
    OnFileNew();
    setFont(listFont());
    // Must follow setFont, since fontMetrics describes the font in force at this moment. Six
    // pixels are added to the text height.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    reloadShownWeekday();
}

// ---------------------------------------------------------------- command map

bool CQM7150View::OnCommand(CommandId id) {
    if (const std::optional<Weekday> day = weekdayOfCommand(id)) {
        OnWeekday(*day);
        return true;
    }
    switch (id) {
    case CommandId::FileNew:
        OnFileNew();
        break;
    case CommandId::FileOpen:
        OnFileOpen();
        break;
    case CommandId::FileSave:
        OnFileSave();
        break;
    case CommandId::FilePrint:
        OnFilePrint();
        break;
    case CommandId::EditCut:
        OnEditCut();
        break;
    case CommandId::EditCopy:
        OnEditCopy();
        break;
    case CommandId::EditPaste:
        OnEditPaste();
        break;
    case CommandId::EditSelectAll:
        OnSelectAll();
        break;
    case CommandId::Insert:
        OnInsert();
        break;
    case CommandId::Modify:
        OnModify();
        break;
    case CommandId::Delete:
        OnDelete();
        break;
    case CommandId::AutoSet:
        OnAutoSet();
        break;
    case CommandId::TimeSetting:
        OnTimeSetting();
        break;
    case CommandId::Download:
        OnDownload();
        break;
    case CommandId::Upload:
        OnUpload();
        break;
    case CommandId::Baud9600:
        OnBaudrate(SerialSpeed::Choice::Baud9600);
        break;
    case CommandId::Baud19200:
        OnBaudrate(SerialSpeed::Choice::Baud19200);
        break;
    // An id without a case changes nothing and emits nothing; the result tells the caller so.
    default:
        return false;
    }
    // Sent even if a dialog was cancelled. Commands that reload the weekday have already sent it
    // once, so a receiver must cope with repeats.
    Q_EMIT stateChanged();
    return true;
}

// ---------------------------------------------------------------- later features

ScheduleFileCommands& CQM7150View::fileCommands() {
    // Built on first use and then kept. The hooks capture this view, which owns the object, so
    // they must not be copied to anything that outlives the view.
    if (!m_fileCommands) {
        ScheduleViewHooks hooks;
        hooks.reloadShownWeekday = [this] { reloadShownWeekday(); };
        // For a list that has already been changed: the empty operation merely makes the model
        // announce its rows afresh. Nothing is read from the tables, unlike in reloadShownWeekday.
        hooks.showListAsItIs = [this] {
            closeInPlaceEditor();
            m_model->resetAround([] { return 0; });
            Q_EMIT stateChanged();
        };
        hooks.setDocumentTitle = [this](const QString& title) { setDocumentTitle(title); };
        m_fileCommands = std::make_unique<ScheduleFileCommands>(
            *m_state, QCoreApplication::applicationDirPath(), m_settings.odbcDriver(), m_messages,
            std::move(hooks), this);
    }
    return *m_fileCommands;
}

void CQM7150View::OnFileNew() {
    fileCommands().OnFileNew();
    setFont(listFont());
}

void CQM7150View::OnFileOpen() {
    fileCommands().OnFileOpen();
}

void CQM7150View::OnFileSave() {
    fileCommands().OnFileSave();
}

void CQM7150View::OnFilePrint() {
    // The list rows themselves: edits not yet committed print too.
    const auto outcome = m_printer.print(this, m_state->list, m_state->tables.current(),
                                         m_state->tables.work().count());
    if (outcome == SchedulePrinter::Outcome::Failed)
        m_messages.show(printJobFailedMessage(), this);
}

void CQM7150View::OnAutoSet() {
    // No commit before or after: the reload shows the weekday Auto Setup wrote.
    CAutoSetupDlg dialog(m_state->tables, m_messages, this);
    if (dialog.exec() == QDialog::Accepted)
        reloadShownWeekday();
}

void CQM7150View::OnTimeSetting() {
    CTimeSettingDlg dialog(m_state->speed.baudRate(), m_settings, m_messages, this);
    dialog.exec();
}

void CQM7150View::OnDownload() {
    // The dialog is given the tables, not the list, so edits still waiting in the list must be
    // committed first or they would not be sent.
    CommitList(m_state->list, m_state->tables);
    CDownloadDlg dialog(m_state->tables, m_state->speed.baudRate(), m_settings, m_messages, this);
    dialog.exec();
}

void CQM7150View::OnUpload() {
    CUploadDlg dialog(m_state->tables, m_state->speed.baudRate(), m_settings, m_messages, this);
    // After a cancel the list must still follow a weekday that was replaced.
    if (dialog.exec() == QDialog::Accepted || dialog.replacedAnyWeekday())
        reloadShownWeekday();
}

// ---------------------------------------------------------------- list handlers

template <typename Operation> auto CQM7150View::changeRows(Operation&& operation) {
    // The operation finds the selected rows in the list, so the view's selection is pulled before
    // it runs. The model reset then clears the view's selection, and what the operation left
    // selected in the list is pushed back. The operation must return a value because the result is
    // stored; those with nothing to report return 0.
    takeSelection();
    const int scrollPosition = verticalScrollBar()->value();
    auto result = m_model->resetAround([&] { return operation(); });
    pushSelection(m_state->list, *selectionModel());
    // The reset also loses the current cell. NoUpdate makes the anchor row current without
    // disturbing the selection just pushed.
    if (const std::optional<int> anchor = m_state->list.anchor())
        selectionModel()->setCurrentIndex(m_model->index(*anchor, 0),
                                          QItemSelectionModel::NoUpdate);
    // Comes last because making a cell current can scroll the view. Qt clamps the value if fewer
    // rows are left.
    verticalScrollBar()->setValue(scrollPosition);
    return result;
}

void CQM7150View::takeSelection() {
    pullSelection(*selectionModel(), m_state->list);
}

void CQM7150View::reloadShownWeekday() {
    // The editor goes first, since after the reload its row may hold another event or be gone.
    closeInPlaceEditor();
    changeRows([this] {
        // There is no commit before this, so the tables win over whatever the list held.
        ReloadShownWeekday(m_state->tables, m_state->list);
        return 0;
    });
    // Overrides the scroll position that changeRows restored; freshly loaded rows start at the
    // top.
    verticalScrollBar()->setValue(0);
    Q_EMIT stateChanged();
}

void CQM7150View::OnWeekday(Weekday day) {
    closeInPlaceEditor();
    changeRows([this, day] {
        // The commit must come before setCurrent. Going from Monday to Tuesday, Monday's rows are
        // written while Monday is still current; the other way round they would land in Tuesday's
        // table.
        CommitList(m_state->list, m_state->tables);
        m_state->tables.setCurrent(day);
        ReloadShownWeekday(m_state->tables, m_state->list);
        return 0;
    });
    verticalScrollBar()->setValue(0);
}

void CQM7150View::OnInsert() {
    // The message box opens after changeRows has returned. It runs its own event loop, and the
    // view could be repainted there, so the model reset must be complete by then.
    showMessage(changeRows([this] { return insertEvent(m_state->list, m_state->tables); }));
}

void CQM7150View::OnDelete() {
    changeRows([this] {
        deleteSelectedEvents(m_state->list, m_state->tables);
        return 0;
    });
}

void CQM7150View::OnSelectAll() {
    // No row is added or removed, so the selection is passed to the list and back without a model
    // reset.
    takeSelection();
    selectAllEvents(m_state->list);
    pushSelection(m_state->list, *selectionModel());
}

void CQM7150View::OnEditCopy() {
    takeSelection();
    copySelection(m_state->list, m_state->clip);
}

void CQM7150View::OnEditCut() {
    // Unlike copying, cutting erases rows, renumbers the rest and commits them, so it needs the
    // reset around it.
    changeRows([this] {
        cutSelection(m_state->list, m_state->clip, m_state->tables);
        return 0;
    });
}

void CQM7150View::OnEditPaste() {
    closeInPlaceEditor();
    showMessage(changeRows([this] { return pasteClip(*m_state); }));
}

// Header clicks do not pass through OnCommand, hence the signal at the end.
void CQM7150View::OnColumnClick(int /*column*/) {
    closeInPlaceEditor();
    showMessage(changeRows([this] { return RebuildByTime(*m_state); }));
    Q_EMIT stateChanged();
}

void CQM7150View::OnBaudrate(SerialSpeed::Choice choice) {
    // Takes effect with the next device dialog, as each is given the baud rate when it is created.
    m_state->speed.choose(choice);
}

void CQM7150View::OnModify() {
    closeInPlaceEditor();
    takeSelection();
    // The column comes from the last right-click or the last cell edit. Without a result there is
    // nothing to apply.
    if (const std::optional<CellEdit> edit = modifyCell(m_state->list, m_editColumn))
        applyCellEdit(*edit);
}

void CQM7150View::applyCellEdit(const CellEdit& edit) {
    // Kept after this call: storeInPlaceEditor needs the cell once the user has finished typing,
    // and OnModify reuses the column.
    m_editCell = edit;
    m_editColumn = edit.column;
    switch (edit.action) {
    case CellAction::Nothing:
        break;
    case CellAction::Changed:
        // The list already holds the new text; the model just has to announce the row.
        m_model->rowChanged(edit.row);
        break;
    case CellAction::OpenEditor:
        openInPlaceEditor();
        break;
    }
}

// ---------------------------------------------------------------- in-place editor

void CQM7150View::openInPlaceEditor() {
    // The remembered cell may be absent, or its row may lie beyond the end of a list that has
    // since become shorter.
    if (!m_editCell || m_editCell->row >= m_state->list.size())
        return;
    const QModelIndex index = m_model->index(m_editCell->row, static_cast<int>(m_editCell->column));
    // Scrolling must precede visualRect, which gives the cell's place at the current scroll
    // position; otherwise the editor would open where the cell used to be.
    scrollTo(index);
    m_editor.open(visualRect(index),
                  QString::fromStdString(m_state->list.cell(m_editCell->row, m_editCell->column)));
}

void CQM7150View::closeInPlaceEditor() {
    // Typed text is not stored here. To keep it, go through storeInPlaceEditor.
    m_editor.close();
}

void CQM7150View::storeInPlaceEditor() {
    // The text is taken before the editor closes, then written to the cell remembered by
    // applyCellEdit. It goes to the list and reaches the tables with a later commit.
    const std::string text = m_editor.text().toStdString();
    closeInPlaceEditor();
    if (!m_editCell)
        return;
    storeEditorText(m_state->list, *m_editCell, text);
    m_model->rowChanged(m_editCell->row);
}

PreTranslateResult CQM7150View::preTranslateEditorKey(QKeyEvent& event) {
    switch (classifyEditorKey(event)) {
    case EditorKeyAction::Pass:
        return PreTranslateResult::Continue;
    case EditorKeyAction::TrimLast:
        // The accelerator of Backspace then consumes the key.
        m_editor.trimLastCharacter();
        return PreTranslateResult::Continue;
    case EditorKeyAction::Store:
        storeInPlaceEditor();
        return PreTranslateResult::Consumed;
    case EditorKeyAction::Close:
        // The text is dropped, but the key may still trigger an accelerator.
        closeInPlaceEditor();
        return PreTranslateResult::AcceleratorsOnly;
    }
    return PreTranslateResult::Continue;
}

bool CQM7150View::isViewOrChild(const QObject* object) const {
    // Clicks are received by the viewport, the header or another child widget, so comparing the
    // receiver with the view alone would miss them. A null receiver gives false.
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (o == this)
            return true;
    }
    return false;
}

PreTranslateResult CQM7150View::PreTranslateMessage(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // With the editor closed, keys take their normal way.
        if (m_editor.isOpen())
            return preTranslateEditorKey(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The click is still delivered afterwards, so the same press closes the editor and selects
        // a row. Right-clicks are left to contextMenuEvent.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && isViewOrChild(receiver))
            closeInPlaceEditor();
        break;
    default:
        break;
    }
    return PreTranslateResult::Continue;
}

// ---------------------------------------------------------------- mouse and keys

void CQM7150View::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    // The anchor is the row last clicked; a Shift-click extends from it.
    const QModelIndex index = indexAt(event->position().toPoint());
    // Just Shift is excluded: a Ctrl-click moves the anchor too, even when it deselects the row.
    if (index.isValid() && !event->modifiers().testFlag(Qt::ShiftModifier))
        m_state->list.setAnchor(index.row());
}

void CQM7150View::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    closeInPlaceEditor();
    // The base class has handled the click by now, so the list receives the selection as the user
    // sees it.
    takeSelection();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    if (const std::optional<CellEdit> edit =
            doubleClickCell(m_state->list, index.row(), static_cast<ListColumn>(index.column())))
        applyCellEdit(*edit);
}

void CQM7150View::contextMenuEvent(QContextMenuEvent* event) {
    closeInPlaceEditor();
    // indexAt expects viewport coordinates, hence the detour through the global position.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // Off every cell there is no column to edit; the ID column edits nothing.
    m_editColumn = index.isValid() ? static_cast<ListColumn>(index.column()) : ListColumn::Id;
    // popup returns at once. The chosen command arrives later and finds its column in
    // m_editColumn.
    if (m_contextMenu)
        m_contextMenu->popup(event->globalPos());
    event->accept();
}

void CQM7150View::keyPressEvent(QKeyEvent* event) {
    // The base class moves the current row first, so the test below sees where the key led. Ctrl
    // with an arrow key moves to a row without selecting it, and the anchor then stays.
    QTableView::keyPressEvent(event);
    // Moving with the keyboard (without Shift) moves the anchor as a click would.
    if (!event->modifiers().testFlag(Qt::ShiftModifier) && currentIndex().isValid() &&
        selectionModel()->isRowSelected(currentIndex().row(), {}))
        m_state->list.setAnchor(currentIndex().row());
}

} // namespace qm530
