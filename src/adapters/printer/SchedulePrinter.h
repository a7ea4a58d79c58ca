#pragma once

#include "adapters/printer/PrintSchedule.h"
#include "core/overview/WeekMarks.h"
#include "core/schedule/ListRows.h"
#include "core/schedule/Weekday.h"

#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace qm530 {

// The printer of the run: Print Setup changes it and every Print starts from it.
// The dialogs are injectable so that tests print to a file without a modal box.
class SchedulePrinter final {
public:
    enum class Outcome { Printed, Cancelled, Failed };

    // Shows a dialog on the printer; true when the user accepted it.
    using DialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
    // The name of the file the week comes from, read at every print.
    using FileNameSource = std::function<QString()>;

    SchedulePrinter();
    SchedulePrinter(DialogRunner printDialog, DialogRunner pageSetupDialog, PrintClock clock);

    // The standard page setup; what is chosen there stays for the next Print.
    void printSetup(QWidget* parent);
    // The standard print dialog, then the pages of the weekday's list rows.
    Outcome print(QWidget* parent, const ListRows& rows, Weekday day, int count);
    // The same dialog, then the week chart and, when lists holds any, each
    // weekday's list (lists[0] Monday .. lists[6] Sunday, all rows of each).
    Outcome printWeek(QWidget* parent, const WeekMarks& marks, Weekday shown,
                      const std::vector<const ListRows*>& lists);

    // Made on first use: a printer loads the print system's plugin and asks
    // its server for printers, which would slow the program's start-up.
    QPrinter& printer();
    // Tests put their own dialogs (and clock) in place of the standard ones.
    void setPrintDialog(DialogRunner printDialog) { m_printDialog = std::move(printDialog); }
    void setPageSetupDialog(DialogRunner pageSetupDialog) {
        m_pageSetupDialog = std::move(pageSetupDialog);
    }
    void setClock(PrintClock clock) { m_clock = std::move(clock); }
    // Every printout names the file it was printed from.
    void setFileNameSource(FileNameSource source) { m_fileName = std::move(source); }

    static bool runPrintDialog(QPrinter& printer, QWidget* parent);
    static bool runPageSetupDialog(QPrinter& printer, QWidget* parent);

private:
    QString fileName() const;

    std::unique_ptr<QPrinter> m_printer;
    DialogRunner m_printDialog = &SchedulePrinter::runPrintDialog;
    DialogRunner m_pageSetupDialog = &SchedulePrinter::runPageSetupDialog;
    PrintClock m_clock = &currentLocalTime;
    FileNameSource m_fileName;
};

} // namespace qm530
