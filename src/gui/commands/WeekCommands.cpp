/*
 * Runs the commands over the whole week on the shared state. Those that change it do so inside
 * recordChange, so a copy into several weekdays or a whole import is one step, and the flag it
 * returns tells reportStep whether there is a step to undo. The commands that ask first pass the
 * answer to a second method, or to a core function, that does the work without asking. The
 * in-place editor is closed before rows are copied, exported or replaced.
 */
#include "gui/commands/WeekCommands.h"

#include <QFile>

#include "adapters/files/WeekCsvFiles.h"
#include "core/editing/ScheduleState.h"
#include "core/print/PrintMessages.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"
#include "gui/commands/CommandContext.h"
#include "gui/schedule/ScheduleView.h"
#include "gui/week/CopyWeekdayDialog.h"
#include "gui/week/CsvFileChooser.h"
#include "gui/week/ImportPreviewDialog.h"
#include "gui/week/PrintWeekDialog.h"

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

// The file chooser and the import question are members so that they can be replaced; by default
// both ask through dialogs. The dialog parent is fetched when the question is put, not here.
WeekCommands::WeekCommands(CommandContext& context)
    : m_context(context)
    , m_csvChooser(std::make_unique<QtCsvFileChooser>())
    , m_confirmImport([this](const ImportPreview& changes, const QString& notice) {
        ImportPreviewDialog dialog(changes, notice, m_context.dialogParent());
        return dialog.exec() == QDialog::Accepted;
    }) {}

WeekCommands::~WeekCommands() = default;

void WeekCommands::showEventRow(Weekday day, int row) {
    ScheduleView& view = m_context.view();
    if (day != m_context.state().tables.current())
        m_context.showWeekday(day);
    // Tested after the switch of weekday, against the list as it then stands. With five rows, 0 to
    // 4 are selected and scrolled to, while -1 and 5 only show the day.
    if (row >= 0 && row < m_context.state().list.size()) {
        view.selectRows({row});
        view.scrollTo(view.model()->index(row, 0));
    }
    m_context.reportStateChanged();
}

void WeekCommands::copyWeekdayTo() {
    m_context.view().closeInPlaceEditor();
    CopyWeekdayDialog dialog(m_context.state().tables.current(), m_context.dialogParent());
    dialog.setMergeWarning([this](const std::vector<Weekday>& targets) {
        return QString::fromStdString(copyMergeWarning(m_context.state(), targets));
    });
    if (dialog.exec() == QDialog::Accepted)
        copyWeekdayTo(dialog.targets(), dialog.mode());
}

void WeekCommands::copyWeekdayTo(const std::vector<Weekday>& targets, CopyMode mode) {
    m_context.view().closeInPlaceEditor();
    // The list stays as it is: only other weekdays change.
    WeekdayCopyResult result;
    // recordChange runs the action before it returns, so result is filled when its notice is read
    // below. The qualified name is needed because the member functions of the same name hide the
    // free one.
    const bool recorded = m_context.history().recordChange(u"Copy Weekday"_s, [&] {
        result = qm530::copyWeekdayTo(m_context.state(), targets, mode);
    });
    if (const std::string notice = result.notice(); !notice.empty())
        m_context.history().reportStep(QString::fromStdString(notice), recorded);
    m_context.reportStateChanged();
}

void WeekCommands::filePrintWeek() {
    PrintWeekDialog dialog(m_context.dialogParent());
    if (dialog.exec() == QDialog::Accepted)
        printWeek(dialog.withLists());
}

SchedulePrinter::Outcome WeekCommands::printWeek(bool withLists) {
    ScheduleState& state = m_context.state();
    WeekMarks marks;
    collectWeekMarks(state, marks);
    // The shown weekday prints from its list (edits not committed print too),
    // the others from their tables.
    std::vector<std::unique_ptr<ListRows>> tableLists;
    // Only borrows its rows: the shown day's belong to the state, the others to tableLists, whose
    // unique_ptrs keep each address valid while that vector grows.
    std::vector<const ListRows*> lists;
    for (const Weekday day : kAllWeekdays) {
        // Without lists the loop stops at its first day and the printer gets an empty vector; with
        // them it gets one entry for each weekday, in the order of kAllWeekdays.
        if (!withLists)
            break;
        if (day == state.tables.current()) {
            lists.push_back(&state.list);
            continue;
        }
        auto& rows = tableLists.emplace_back(std::make_unique<ListRows>());
        const ScheduleTable& table = state.tables.weekday(day);
        // Table rows count from 1, so a table of three events gives rows 1, 2 and 3.
        for (int r = 1; r <= table.count(); ++r)
            rows->append(displayRowFromEvent(table.row(r), r));
        lists.push_back(rows.get());
    }
    const auto outcome = m_context.printer().printWeek(m_context.dialogParent(), marks,
                                                       state.tables.current(), lists);
    if (outcome == SchedulePrinter::Outcome::Failed)
        m_context.showMessage(printJobFailedMessage());
    return outcome;
}

void WeekCommands::exportCsv() {
    ScheduleState& state = m_context.state();
    m_context.view().closeInPlaceEditor();
    const std::optional<QString> path =
        m_csvChooser->chooseCsvExportTarget(m_context.dialogParent());
    if (!path)
        return;
    // The export reads the tables alone, so what the list holds for the shown weekday has to be
    // committed first. A cancelled file choice has returned before this.
    commitList(state.list, state.tables);
    const WeekCsvExport exported = exportWeekCsv(state.tables);
    if (const auto failure =
            writeWeekCsvFile(QFile::encodeName(*path).toStdString(), exported.text))
        return m_context.showMessage(failure);
    // Both values go in through one arg call, so a path that itself contains %2 is not taken for a
    // place marker.
    m_context.reportStatus(
        exported.skippedRows == 0
            ? u"Week written to %1"_s.arg(*path)
            : u"Week written to %1; %2 rows without a readable time left out"_s.arg(
                  *path, QString::number(exported.skippedRows)));
}

void WeekCommands::importCsv() {
    m_context.view().closeInPlaceEditor();
    const std::optional<QString> path = m_csvChooser->chooseCsvToImport(m_context.dialogParent());
    if (!path)
        return;
    auto read = readWeekCsvFile(QFile::encodeName(*path).toStdString());
    // A message in place of a week ends the import before anything has changed. The week below is
    // a reference into read, which therefore has to stay alive until the end.
    if (const auto* failure = std::get_if<UserMessage>(&read))
        return m_context.showMessage(*failure);
    const ImportedWeek& week = std::get<ImportedWeek>(read);
    const QString notice = QString::fromStdString(week.notice());
    if (m_confirmImport(importPreview(m_context.state(), week),
                        QString::fromStdString(week.previewNotice()))) {
        // The step has to be recorded before reportStep, which attaches the notice to the step
        // kept last.
        const bool recorded = importWeek(week);
        if (!notice.isEmpty())
            m_context.history().reportStep(notice, recorded);
    }
}

bool WeekCommands::importWeek(const ImportedWeek& week) {
    ScheduleView& view = m_context.view();
    view.closeInPlaceEditor();
    const bool recorded = m_context.history().recordChange(u"Import CSV"_s, [&] {
        // The import rewrites rows that the view is showing, so it runs inside changeRows, as a
        // restored snapshot does.
        view.changeRows([&] {
            qm530::importWeek(m_context.state(), week);
            return 0;
        });
    });
    view.scrollToTop();
    m_context.reportStateChanged();
    return recorded;
}

// The chooser must not be null: export and import call it without a test.
void WeekCommands::setCsvFileChooser(std::unique_ptr<CsvFileChooser> chooser) {
    m_csvChooser = std::move(chooser);
}

} // namespace qm530
