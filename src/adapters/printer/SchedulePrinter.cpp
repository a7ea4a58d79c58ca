/*
 * Runs the print and page setup dialogs on one shared QPrinter, then hands that printer to the
 * code that draws the pages. Both print paths take the same steps: fetch the printer, reset its
 * range, run the dialog, and only then build the layouts, so a cancelled dialog costs no layout
 * work. What either dialog sets stays on the printer and is where the next call starts.
 */
#include "adapters/printer/SchedulePrinter.h"

#include "adapters/printer/PrintWeek.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

namespace qm530 {

SchedulePrinter::SchedulePrinter() = default;

SchedulePrinter::SchedulePrinter(DialogRunner printDialog, DialogRunner pageSetupDialog,
                                 PrintClock clock)
    : m_printDialog(std::move(printDialog))
    , m_pageSetupDialog(std::move(pageSetupDialog))
    , m_clock(std::move(clock)) {}

QPrinter& SchedulePrinter::printer() {
    // Later calls must get this same object, since the chosen page setup is kept only in it.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void SchedulePrinter::printSetup(QWidget* parent) {
    m_pageSetupDialog(printer(), parent);
}

SchedulePrinter::Outcome SchedulePrinter::print(QWidget* parent, const ListRows& rows, Weekday day,
                                                int count) {
    QPrinter& target = printer();
    // The printer outlives a print, so its range is set back before the dialog opens.
    target.setPrintRange(QPrinter::AllPages);
    if (!m_printDialog(target, parent))
        return Outcome::Cancelled;
    PrintLayout layout(rows, day, count);
    layout.setFileName(fileName().toStdString());
    return PrintSchedule(target, layout, m_clock) ? Outcome::Printed : Outcome::Failed;
}

SchedulePrinter::Outcome SchedulePrinter::printWeek(QWidget* parent, const WeekMarks& marks,
                                                    Weekday shown,
                                                    const std::vector<const ListRows*>& lists) {
    QPrinter& target = printer();
    target.setPrintRange(QPrinter::AllPages);
    if (!m_printDialog(target, parent))
        return Outcome::Cancelled;
    std::vector<PrintLayout> layouts;
    // The index doubles as the weekday. An empty vector gives no layouts, entries beyond the
    // weekdays are ignored, and the pointers used must not be null.
    for (std::size_t d = 0; d < lists.size() && d < kAllWeekdays.size(); ++d)
        layouts.emplace_back(*lists[d], kAllWeekdays[d], lists[d]->size());
    return PrintWeek(target, marks, shown, fileName(), std::move(layouts), m_clock)
               ? Outcome::Printed
               : Outcome::Failed;
}

QString SchedulePrinter::fileName() const {
    // Calling an empty std::function would throw, so an unset source gives a null string.
    return m_fileName ? m_fileName() : QString();
}

bool SchedulePrinter::runPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    // All pages, no page numbers or selection. Printing to a PDF file stays
    // offered: on Linux that is the usual way to keep a printout.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

bool SchedulePrinter::runPageSetupDialog(QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace qm530
