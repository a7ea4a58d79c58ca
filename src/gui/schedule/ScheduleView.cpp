#include "schedule/ScheduleView.h"

#include "autosetup/AutoSetupDialog.h"
#include "device/DownloadDialog.h"
#include "device/TimeSettingDialog.h"
#include "device/UploadDialog.h"
#include "editing/Clipboard.h"
#include "editing/EventEditing.h"
#include "editing/ScheduleState.h"
#include "editing/TimeOrderRebuild.h"
#include "files/ScheduleFileCommands.h"
#include "mainwindow/ScheduleDocument.h"
#include "print/PrintMessages.h"
#include "schedule/InPlaceKeyFilter.h"
#include "schedule/ListSelection.h"
#include "schedule/ScheduleListModel.h"
#include "schedule/TableListSync.h"
#include "settings/AppSettings.h"
#include "widgets/MessageBoxes.h"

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

ScheduleView::ScheduleView(ScheduleDocument& document, MessageBoxes& messages,
                           AppSettings& settings, QWidget* parent)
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
            &ScheduleView::rebuildOnHeaderClick);
}

ScheduleView::~ScheduleView() = default;

void ScheduleView::setDocumentTitle(const QString& title) {
    m_document.setTitle(title);
}

void ScheduleView::showMessage(const std::optional<UserMessage>& message) {
    if (message)
        m_messages.show(*message, this);
}

// ---------------------------------------------------------------- set-up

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

void ScheduleView::initialUpdate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->size().width() : 1024;
    for (int c = 0; c < kListColumnCount; ++c)
        setColumnWidth(c, columnWidthFor(static_cast<ListColumn>(c), screenWidth));
    fileNew();
    setFont(listFont());
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    reloadShownWeekday();
}

// ---------------------------------------------------------------- command map

bool ScheduleView::runCommand(CommandId id) {
    if (const std::optional<Weekday> day = weekdayOfCommand(id)) {
        showWeekday(*day);
        return true;
    }
    switch (id) {
    case CommandId::FileNew:
        fileNew();
        break;
    case CommandId::FileOpen:
        fileOpen();
        break;
    case CommandId::FileSave:
        fileSave();
        break;
    case CommandId::FilePrint:
        filePrint();
        break;
    case CommandId::EditCut:
        cut();
        break;
    case CommandId::EditCopy:
        copy();
        break;
    case CommandId::EditPaste:
        paste();
        break;
    case CommandId::EditSelectAll:
        selectAllEvents();
        break;
    case CommandId::Insert:
        insertEvent();
        break;
    case CommandId::Modify:
        modify();
        break;
    case CommandId::Delete:
        deleteEvents();
        break;
    case CommandId::AutoSet:
        autoSet();
        break;
    case CommandId::TimeSetting:
        timeSetting();
        break;
    case CommandId::Download:
        download();
        break;
    case CommandId::Upload:
        upload();
        break;
    case CommandId::Baud9600:
        chooseBaudrate(SerialSpeed::Choice::Baud9600);
        break;
    case CommandId::Baud19200:
        chooseBaudrate(SerialSpeed::Choice::Baud19200);
        break;
    default:
        return false;
    }
    Q_EMIT stateChanged();
    return true;
}

// ---------------------------------------------------------------- later features

ScheduleFileCommands& ScheduleView::fileCommands() {
    if (!m_fileCommands) {
        ScheduleViewHooks hooks;
        hooks.reloadShownWeekday = [this] { reloadShownWeekday(); };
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

void ScheduleView::fileNew() {
    fileCommands().fileNew();
    setFont(listFont());
}

void ScheduleView::fileOpen() {
    fileCommands().fileOpen();
}

void ScheduleView::fileSave() {
    fileCommands().fileSave();
}

void ScheduleView::filePrint() {
    // The list rows themselves: edits not yet committed print too.
    const auto outcome = m_printer.print(this, m_state->list, m_state->tables.current(),
                                         m_state->tables.work().count());
    if (outcome == SchedulePrinter::Outcome::Failed)
        m_messages.show(printJobFailedMessage(), this);
}

void ScheduleView::autoSet() {
    // No commit before or after: the reload shows the weekday Auto Setup wrote.
    AutoSetupDialog dialog(m_state->tables, m_messages, this);
    if (dialog.exec() == QDialog::Accepted)
        reloadShownWeekday();
}

void ScheduleView::timeSetting() {
    TimeSettingDialog dialog(m_state->speed.baudRate(), m_settings, m_messages, this);
    dialog.exec();
}

void ScheduleView::download() {
    commitList(m_state->list, m_state->tables);
    DownloadDialog dialog(m_state->tables, m_state->speed.baudRate(), m_settings, m_messages, this);
    dialog.exec();
}

void ScheduleView::upload() {
    UploadDialog dialog(m_state->tables, m_state->speed.baudRate(), m_settings, m_messages, this);
    // After a cancel the list must still follow a weekday that was replaced.
    if (dialog.exec() == QDialog::Accepted || dialog.replacedAnyWeekday())
        reloadShownWeekday();
}

// ---------------------------------------------------------------- list handlers

template <typename Operation> auto ScheduleView::changeRows(Operation&& operation) {
    takeSelection();
    const int scrollPosition = verticalScrollBar()->value();
    auto result = m_model->resetAround([&] { return operation(); });
    pushSelection(m_state->list, *selectionModel());
    if (const std::optional<int> anchor = m_state->list.anchor())
        selectionModel()->setCurrentIndex(m_model->index(*anchor, 0),
                                          QItemSelectionModel::NoUpdate);
    verticalScrollBar()->setValue(scrollPosition);
    return result;
}

void ScheduleView::takeSelection() {
    pullSelection(*selectionModel(), m_state->list);
}

void ScheduleView::reloadShownWeekday() {
    closeInPlaceEditor();
    changeRows([this] {
        qm530::reloadShownWeekday(m_state->tables, m_state->list);
        return 0;
    });
    verticalScrollBar()->setValue(0);
    Q_EMIT stateChanged();
}

void ScheduleView::showWeekday(Weekday day) {
    closeInPlaceEditor();
    changeRows([this, day] {
        commitList(m_state->list, m_state->tables);
        m_state->tables.setCurrent(day);
        qm530::reloadShownWeekday(m_state->tables, m_state->list);
        return 0;
    });
    verticalScrollBar()->setValue(0);
}

void ScheduleView::insertEvent() {
    showMessage(changeRows([this] { return qm530::insertEvent(m_state->list, m_state->tables); }));
}

void ScheduleView::deleteEvents() {
    changeRows([this] {
        deleteSelectedEvents(m_state->list, m_state->tables);
        return 0;
    });
}

void ScheduleView::selectAllEvents() {
    takeSelection();
    qm530::selectAllEvents(m_state->list);
    pushSelection(m_state->list, *selectionModel());
}

void ScheduleView::copy() {
    takeSelection();
    copySelection(m_state->list, m_state->clip);
}

void ScheduleView::cut() {
    changeRows([this] {
        cutSelection(m_state->list, m_state->clip, m_state->tables);
        return 0;
    });
}

void ScheduleView::paste() {
    closeInPlaceEditor();
    showMessage(changeRows([this] { return pasteClip(*m_state); }));
}

void ScheduleView::rebuildOnHeaderClick(int /*column*/) {
    closeInPlaceEditor();
    showMessage(changeRows([this] { return rebuildByTime(*m_state); }));
    Q_EMIT stateChanged();
}

void ScheduleView::chooseBaudrate(SerialSpeed::Choice choice) {
    m_state->speed.choose(choice);
}

void ScheduleView::modify() {
    closeInPlaceEditor();
    takeSelection();
    if (const std::optional<CellEdit> edit = modifyCell(m_state->list, m_editColumn))
        applyCellEdit(*edit);
}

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

// ---------------------------------------------------------------- in-place editor

void ScheduleView::openInPlaceEditor() {
    if (!m_editCell || m_editCell->row >= m_state->list.size())
        return;
    const QModelIndex index = m_model->index(m_editCell->row, static_cast<int>(m_editCell->column));
    scrollTo(index);
    m_editor.open(visualRect(index),
                  QString::fromStdString(m_state->list.cell(m_editCell->row, m_editCell->column)));
}

void ScheduleView::closeInPlaceEditor() {
    m_editor.close();
}

void ScheduleView::storeInPlaceEditor() {
    const std::string text = m_editor.text().toStdString();
    closeInPlaceEditor();
    if (!m_editCell)
        return;
    storeEditorText(m_state->list, *m_editCell, text);
    m_model->rowChanged(m_editCell->row);
}

PreTranslateResult ScheduleView::preTranslateEditorKey(QKeyEvent& event) {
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
        closeInPlaceEditor();
        return PreTranslateResult::AcceleratorsOnly;
    }
    return PreTranslateResult::Continue;
}

bool ScheduleView::isViewOrChild(const QObject* object) const {
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (o == this)
            return true;
    }
    return false;
}

PreTranslateResult ScheduleView::preTranslate(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (m_editor.isOpen())
            return preTranslateEditorKey(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && isViewOrChild(receiver))
            closeInPlaceEditor();
        break;
    default:
        break;
    }
    return PreTranslateResult::Continue;
}

// ---------------------------------------------------------------- mouse and keys

void ScheduleView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    // The anchor is the row last clicked; a Shift-click extends from it.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !event->modifiers().testFlag(Qt::ShiftModifier))
        m_state->list.setAnchor(index.row());
}

void ScheduleView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    closeInPlaceEditor();
    takeSelection();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    if (const std::optional<CellEdit> edit =
            doubleClickCell(m_state->list, index.row(), static_cast<ListColumn>(index.column())))
        applyCellEdit(*edit);
}

void ScheduleView::contextMenuEvent(QContextMenuEvent* event) {
    closeInPlaceEditor();
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // Off every cell there is no column to edit; the ID column edits nothing.
    m_editColumn = index.isValid() ? static_cast<ListColumn>(index.column()) : ListColumn::Id;
    if (m_contextMenu)
        m_contextMenu->popup(event->globalPos());
    event->accept();
}

void ScheduleView::keyPressEvent(QKeyEvent* event) {
    QTableView::keyPressEvent(event);
    // Moving with the keyboard (without Shift) moves the anchor as a click would.
    if (!event->modifiers().testFlag(Qt::ShiftModifier) && currentIndex().isValid() &&
        selectionModel()->isRowSelected(currentIndex().row(), {}))
        m_state->list.setAnchor(currentIndex().row());
}

} // namespace qm530
