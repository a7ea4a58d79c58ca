#include "gui/mainwindow/ScheduleController.h"

#include "adapters/settings/AppSettings.h"
#include "core/editing/Clipboard.h"
#include "core/editing/EventEditing.h"
#include "core/editing/MergeReport.h"
#include "core/editing/ScheduleState.h"
#include "core/editing/TimeOrderRebuild.h"
#include "core/print/PrintMessages.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"
#include "gui/autosetup/AutoSetupDialog.h"
#include "gui/files/ScheduleFileCommands.h"
#include "gui/files/TemplateDirectory.h"
#include "gui/mainwindow/CommandActions.h"
#include "gui/mainwindow/DeviceCommands.h"
#include "gui/mainwindow/ScheduleDocument.h"
#include "gui/mainwindow/WeekChangeCommand.h"
#include "gui/schedule/ScheduleListModel.h"
#include "gui/schedule/ScheduleView.h"
#include "gui/week/CopyWeekdayDialog.h"
#include "gui/week/CsvFileChooser.h"
#include "gui/week/ImportPreviewDialog.h"
#include "gui/week/PrintWeekDialog.h"
#include "gui/week/WeekCsvFiles.h"
#include "gui/widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// A notice of what a step did; it offers Ctrl+Z only for a step that was kept,
// the last one in the history (one that changed nothing is not kept).
QString stepNotice(const QString& notice, bool kept) {
    constexpr QStringView kUndoHint = u" (Ctrl+Z undoes it)";
    return notice + (kept ? kUndoHint : QStringView());
}

} // namespace

namespace qm530 {

ScheduleController::ScheduleController(ScheduleDocument& document, MessageBoxes& messages,
                                       AppSettings& settings, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_document(document)
    , m_messages(messages)
    , m_settings(settings)
    , m_dialogParent(dialogParent)
    , m_state(std::make_unique<ScheduleState>())
    , m_device(new DeviceCommands(
          *m_state, settings, messages,
          {.recordChange =
               [this](const QString& what, const std::function<void()>& action) {
                   recordChange(what, action);
               },
           .reloadShownWeekday = [this] { reloadShownWeekday(); },
           .fileChooser = [this]() -> FileChooser& { return fileCommands().fileChooser(); }},
          dialogParent))
    , m_csvChooser(std::make_unique<QtCsvFileChooser>())
    , m_confirmImport(
          [this](const std::array<WeekdayRowChange, 7>& changes, const QString& notice) {
              ImportPreviewDialog dialog(changes, notice, m_dialogParent);
              return dialog.exec() == QDialog::Accepted;
          }) {
    connect(m_device, &DeviceCommands::statusMessage, this, &ScheduleController::statusMessage);
    m_printer.setFileNameSource([this] { return m_document.title(); });
}

ScheduleController::~ScheduleController() = default;

void ScheduleController::setView(ScheduleView& view) {
    m_view = &view;
    connect(m_view, &ScheduleView::headerClicked, this, &ScheduleController::rebuildByTime);
    connect(m_view, &ScheduleView::entryMessage, this, &ScheduleController::statusMessage);
    m_view->setEditRecorder([this](const QString& what, const std::function<void()>& edit) {
        recordChange(what, edit);
    });
}

bool ScheduleController::recordChange(const QString& what, const std::function<void()>& action) {
    WeekSnapshot before = snapshotOf(*m_state);
    action();
    WeekSnapshot after = snapshotOf(*m_state);
    if (!keepDifferences(before, after))
        return false;
    m_document.history().push(
        new WeekChangeCommand(what, std::move(before), std::move(after),
                              [this](const WeekSnapshot& snapshot) { showSnapshot(snapshot); }));
    return true;
}

void ScheduleController::showSnapshot(const WeekSnapshot& snapshot) {
    m_view->closeInPlaceEditor();
    // Edits of the list not yet committed would otherwise be lost with it.
    if (snapshot.shown != m_state->tables.current())
        commitList(m_state->list, m_state->tables);
    m_view->changeRows([&] {
        restoreSnapshot(snapshot, *m_state);
        return 0;
    });
    Q_EMIT stateChanged();
}

void ScheduleController::undo() {
    m_view->closeInPlaceEditor();
    m_document.history().undo();
}

void ScheduleController::redo() {
    m_view->closeInPlaceEditor();
    m_document.history().redo();
}

void ScheduleController::bindCommands(CommandActions& actions) {
    for (const Weekday day : kAllWeekdays)
        actions.bind(weekdayCommand(day), [this, day] { showWeekday(day); });
    actions.bind(CommandId::FileNew, [this] { fileNew(); });
    actions.bind(CommandId::FileOpen, [this] { fileOpen(); });
    actions.bind(CommandId::FileSave, [this] { fileSave(); });
    actions.bind(CommandId::FilePrint, [this] { filePrint(); });
    actions.bind(CommandId::FilePrintSetup, [this] { filePrintSetup(); });
    actions.bind(CommandId::EditCut, [this] { cut(); });
    actions.bind(CommandId::EditCopy, [this] { copy(); });
    actions.bind(CommandId::EditPaste, [this] { paste(); });
    actions.bind(CommandId::EditSelectAll, [this] { selectAll(); });
    actions.bind(CommandId::Undo, [this] { undo(); });
    actions.bind(CommandId::Redo, [this] { redo(); });
    actions.bind(CommandId::Insert, [this] { insertEvent(); });
    actions.bind(CommandId::Modify, [this] { modify(); });
    actions.bind(CommandId::Delete, [this] { deleteEvents(); });
    actions.bind(CommandId::AutoSet, [this] { autoSet(); });
    actions.bind(CommandId::TimeSetting, [this] { m_device->timeSetting(); });
    actions.bind(CommandId::Download, [this] { m_device->download(); });
    actions.bind(CommandId::Upload, [this] { m_device->upload(); });
    actions.bind(CommandId::BackUpDevice, [this] { m_device->backUpDevice(); });
    actions.bind(CommandId::Baud9600, [this] { chooseBaudrate(SerialSpeed::Choice::Baud9600); });
    actions.bind(CommandId::Baud19200, [this] { chooseBaudrate(SerialSpeed::Choice::Baud19200); });
    actions.bind(CommandId::EditCopyWeekdayTo, [this] { copyWeekdayTo(); });
    actions.bind(CommandId::FilePrintWeek, [this] { filePrintWeek(); });
    actions.bind(CommandId::FileExportCsv, [this] { exportCsv(); });
    actions.bind(CommandId::FileImportCsv, [this] { importCsv(); });
}

void ScheduleController::showMessage(const std::optional<UserMessage>& message) {
    if (message)
        m_messages.show(*message, m_dialogParent);
}

void ScheduleController::reportMerges(const MergeReport& report, bool undoable) {
    const std::string text = mergeNotice(report);
    if (text.empty())
        return;
    Q_EMIT statusMessage(stepNotice(QString::fromStdString(text), undoable));
}

// ---------------------------------------------------------------- start-up and reload

void ScheduleController::setUpList() {
    m_view->setUpColumns();
}

void ScheduleController::initialUpdate() {
    fileNew();
    reloadShownWeekday();
}

void ScheduleController::reloadShownWeekday() {
    m_view->closeInPlaceEditor();
    m_view->changeRows([this] {
        qm530::reloadShownWeekday(m_state->tables, m_state->list);
        return 0;
    });
    m_view->scrollToTop();
    Q_EMIT stateChanged();
}

// ---------------------------------------------------------------- files and printing

ScheduleFileCommands& ScheduleController::fileCommands() {
    if (!m_fileCommands) {
        ScheduleViewHooks hooks;
        // Another week replaced this one: its history is not this week's.
        hooks.reloadShownWeekday = [this] {
            m_document.forgetHistory();
            reloadShownWeekday();
        };
        hooks.showListAsItIs = [this] {
            m_document.forgetHistory();
            m_view->closeInPlaceEditor();
            m_view->changeRows([] { return 0; });
            Q_EMIT stateChanged();
        };
        // The title changes when the week now is what a file holds.
        hooks.setDocumentTitle = [this](const QString& title) {
            m_document.setTitle(title);
            m_document.markSaved();
        };
        m_fileCommands = std::make_unique<ScheduleFileCommands>(
            *m_state, templateDirectoryFor(QCoreApplication::applicationDirPath()), m_settings,
            m_messages, std::move(hooks), m_dialogParent);
    }
    return *m_fileCommands;
}

bool ScheduleController::settleUnsavedChanges() {
    if (!m_document.isModified())
        return true;
    const UserMessage question{
        .text = QString(u"Save changes to "_s + m_document.title() + u"?"_s).toStdString(),
        .title = {},
        .icon = UserMessage::Icon::Warning};
    switch (m_messages.askToSave(question, m_dialogParent)) {
    case MessageBoxes::SaveChoice::Save:
        return fileSave() && !m_document.isModified();
    case MessageBoxes::SaveChoice::Discard:
        return true;
    case MessageBoxes::SaveChoice::Cancel:
        break;
    }
    return false;
}

void ScheduleController::fileNew() {
    if (!settleUnsavedChanges())
        return;
    fileCommands().fileNew();
    m_view->setFont(ScheduleView::listFont());
}

void ScheduleController::fileOpen() {
    if (!settleUnsavedChanges())
        return;
    fileCommands().fileOpen();
}

bool ScheduleController::openFile(const QString& path) {
    return settleUnsavedChanges() && fileCommands().openFile(path);
}

void ScheduleController::openRecentFile(const QString& path) {
    if (!settleUnsavedChanges())
        return;
    if (!QFileInfo::exists(path)) {
        m_settings.removeRecentFile(path);
        m_messages.show({.text = QString(QFileInfo(path).fileName() +
                                         u" cannot be found. It was removed from the list of "
                                         u"recent files."_s)
                                     .toStdString(),
                         .title = {},
                         .icon = UserMessage::Icon::Warning},
                        m_dialogParent);
        return;
    }
    fileCommands().openFile(path);
}

bool ScheduleController::fileSave() {
    return fileCommands().fileSave();
}

void ScheduleController::filePrint() {
    // The list rows themselves: edits not yet committed print too.
    const auto outcome = m_printer.print(m_dialogParent, m_state->list, m_state->tables.current(),
                                         m_state->tables.workCount());
    if (outcome == SchedulePrinter::Outcome::Failed)
        m_messages.show(printJobFailedMessage(), m_dialogParent);
}

void ScheduleController::filePrintSetup() {
    m_printer.printSetup(m_dialogParent);
}

// ---------------------------------------------------------------- the device and Auto Setup

void ScheduleController::autoSet() {
    // The reload shows the weekday Auto Setup wrote, which may be another one:
    // the list's edits are committed first so that none is lost.
    commitList(m_state->list, m_state->tables);
    MergeReport report;
    const bool recorded = recordChange(u"Auto Set"_s, [&] {
        AutoSetupDialog dialog(m_state->tables, m_messages, m_dialogParent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        reloadShownWeekday();
        report = dialog.mergeReport();
    });
    reportMerges(report, recorded);
}

void ScheduleController::chooseBaudrate(SerialSpeed::Choice choice) {
    m_state->speed.choose(choice);
}

// ---------------------------------------------------------------- the list

void ScheduleController::showWeekday(Weekday day) {
    m_view->closeInPlaceEditor();
    m_view->changeRows([this, day] {
        commitList(m_state->list, m_state->tables);
        m_state->tables.setCurrent(day);
        qm530::reloadShownWeekday(m_state->tables, m_state->list);
        return 0;
    });
    m_view->scrollToTop();
}

void ScheduleController::insertEvent() {
    const RowSelection selection = m_view->selectedRows();
    InsertOutcome outcome;
    recordChange(u"Insert"_s, [&] {
        outcome = m_view->changeRows(
            [&] { return qm530::insertEvent(m_state->list, selection, m_state->tables); });
    });
    m_view->selectRows(outcome.insertedRow ? selectionAfterInsert(selection, *outcome.insertedRow)
                                           : selection);
    showMessage(outcome.refusal);
}

void ScheduleController::deleteEvents() {
    const RowSelection selection = m_view->selectedRows();
    recordChange(u"Delete"_s, [&] {
        m_view->changeRows([&] {
            deleteSelectedEvents(m_state->list, selection, m_state->tables);
            return 0;
        });
    });
}

void ScheduleController::selectAll() {
    m_view->selectAll();
}

void ScheduleController::copy() {
    copySelection(m_state->list, m_view->selectedRows(), m_state->clip);
}

void ScheduleController::cut() {
    const RowSelection selection = m_view->selectedRows();
    recordChange(u"Cut"_s, [&] {
        m_view->changeRows([&] {
            cutSelection(m_state->list, selection, m_state->clip, m_state->tables);
            return 0;
        });
    });
}

void ScheduleController::paste() {
    m_view->closeInPlaceEditor();
    MergeReport report;
    std::optional<UserMessage> message;
    const bool recorded = recordChange(u"Paste"_s, [&] {
        message = m_view->changeRows([&] { return pasteClip(*m_state, &report); });
    });
    showMessage(message);
    reportMerges(report, recorded);
}

void ScheduleController::rebuildByTime() {
    m_view->closeInPlaceEditor();
    MergeReport report;
    std::optional<UserMessage> message;
    const bool recorded = recordChange(u"Sort by Time"_s, [&] {
        message = m_view->changeRows([&] { return qm530::rebuildByTime(*m_state, &report); });
    });
    showMessage(message);
    reportMerges(report, recorded);
    Q_EMIT stateChanged();
}

void ScheduleController::modify() {
    m_view->closeInPlaceEditor();
    std::optional<CellEdit> edit;
    recordChange(u"Modify"_s, [&] {
        edit = modifyCell(m_state->list, m_view->selectedRows(), m_view->editColumn());
    });
    if (edit)
        m_view->applyCellEdit(*edit);
}

// ---------------------------------------------------------------- the week at a glance

void ScheduleController::showEventRow(Weekday day, int row) {
    if (day != m_state->tables.current())
        showWeekday(day);
    if (row >= 0 && row < m_state->list.size()) {
        m_view->selectRows({row});
        m_view->scrollTo(m_view->model()->index(row, 0));
    }
    Q_EMIT stateChanged();
}

void ScheduleController::copyWeekdayTo() {
    m_view->closeInPlaceEditor();
    CopyWeekdayDialog dialog(m_state->tables.current(), m_dialogParent);
    if (dialog.exec() == QDialog::Accepted)
        copyWeekdayTo(dialog.targets(), dialog.mode());
}

void ScheduleController::copyWeekdayTo(const std::vector<Weekday>& targets, CopyMode mode) {
    m_view->closeInPlaceEditor();
    // The list stays as it is: only other weekdays change.
    WeekdayCopyResult result;
    const bool recorded = recordChange(
        u"Copy Weekday"_s, [&] { result = qm530::copyWeekdayTo(*m_state, targets, mode); });
    if (const std::string notice = result.notice(); !notice.empty())
        Q_EMIT statusMessage(stepNotice(QString::fromStdString(notice), recorded));
    Q_EMIT stateChanged();
}

void ScheduleController::filePrintWeek() {
    PrintWeekDialog dialog(m_dialogParent);
    if (dialog.exec() == QDialog::Accepted)
        printWeek(dialog.withLists());
}

SchedulePrinter::Outcome ScheduleController::printWeek(bool withLists) {
    WeekMarks marks;
    collectWeekMarks(*m_state, marks);
    // The shown weekday prints from its list (edits not committed print too),
    // the others from their tables.
    std::vector<std::unique_ptr<ListRows>> tableLists;
    std::vector<const ListRows*> lists;
    for (const Weekday day : kAllWeekdays) {
        if (!withLists)
            break;
        if (day == m_state->tables.current()) {
            lists.push_back(&m_state->list);
            continue;
        }
        auto& rows = tableLists.emplace_back(std::make_unique<ListRows>());
        const ScheduleTable& table = m_state->tables.weekday(day);
        for (int r = 1; r <= table.count(); ++r)
            rows->append(displayRowFromEvent(table.row(r), r));
        lists.push_back(rows.get());
    }
    const auto outcome =
        m_printer.printWeek(m_dialogParent, marks, m_state->tables.current(), lists);
    if (outcome == SchedulePrinter::Outcome::Failed)
        m_messages.show(printJobFailedMessage(), m_dialogParent);
    return outcome;
}

void ScheduleController::exportCsv() {
    m_view->closeInPlaceEditor();
    const std::optional<QString> path = m_csvChooser->chooseCsvExportTarget(m_dialogParent);
    if (!path)
        return;
    commitList(m_state->list, m_state->tables);
    const WeekCsvExport exported = exportWeekCsv(m_state->tables);
    if (const auto failure = writeWeekCsvFile(*path, exported.text))
        return showMessage(failure);
    Q_EMIT statusMessage(
        exported.skippedRows == 0
            ? u"Week written to %1"_s.arg(*path)
            : u"Week written to %1; %2 rows without a readable time left out"_s.arg(
                  *path, QString::number(exported.skippedRows)));
}

void ScheduleController::importCsv() {
    m_view->closeInPlaceEditor();
    const std::optional<QString> path = m_csvChooser->chooseCsvToImport(m_dialogParent);
    if (!path)
        return;
    auto read = readWeekCsvFile(*path);
    if (const auto* failure = std::get_if<UserMessage>(&read))
        return showMessage(*failure);
    const ImportedWeek& week = std::get<ImportedWeek>(read);
    const QString notice = QString::fromStdString(week.notice());
    if (m_confirmImport(importPreview(*m_state, week), notice)) {
        const bool recorded = importWeek(week);
        if (!notice.isEmpty())
            Q_EMIT statusMessage(stepNotice(notice, recorded));
    }
}

bool ScheduleController::importWeek(const ImportedWeek& week) {
    m_view->closeInPlaceEditor();
    const bool recorded = recordChange(u"Import CSV"_s, [&] {
        m_view->changeRows([&] {
            qm530::importWeek(*m_state, week);
            return 0;
        });
    });
    m_view->scrollToTop();
    Q_EMIT stateChanged();
    return recorded;
}

void ScheduleController::setCsvFileChooser(std::unique_ptr<CsvFileChooser> chooser) {
    m_csvChooser = std::move(chooser);
}

} // namespace qm530
