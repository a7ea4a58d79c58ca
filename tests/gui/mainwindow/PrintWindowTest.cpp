/*
 * Prints one weekday from a whole window into a PDF and reads the file back with pdfinfo and
 * pdftotext. The two dialogs are replaced by callbacks: page setup sets the paper, and the print
 * dialog turns the output to the PDF and accepts. Print Setup has to run before Ctrl+P, since its
 * paper size must still hold when the pages are made.
 */
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "ToolOutput.h"
#include "core/editing/ScheduleState.h"
#include "gui/schedule/ScheduleView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;
using qm530::test::tableEvent;

class PrintWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ctrlPPrintsTheShownRowsOnThePaperChosenInPrintSetup() {
        test::MainWindowHarness window;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"shown.pdf"_s);
        SchedulePrinter& printer = window.commands().context().printer();
        int printDialogs = 0;
        printer.setPageSetupDialog(
            [](QPrinter& p, QWidget*) { return p.setPageSize(QPageSize(QPageSize::Letter)); });
        printer.setPrintDialog([&](QPrinter& p, QWidget*) {
            ++printDialogs;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });

        window.setWeekday(Weekday::Wednesday, {tableEvent("07:30", "Melody", "4", "ON", "1000"),
                                               tableEvent("13:05", "Voice", "12", "", "0001")});
        window.commands().context().showWeekday(Weekday::Wednesday);
        window.commands().document().setTitle(u"office.mdb"_s);
        // An edit of the list that no command has committed: it prints all the same.
        window.commands().state().list.setCell(1, ListColumn::Selection, "42");

        window.menuAction(u"&File"_s, u"P&rint Setup..."_s)->trigger();
        window.press(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printDialogs, 1);

        // At 72 points to the inch, 612 x 792 is 8.5 x 11 inches, the Letter size set in Print
        // Setup.
        QVERIFY(qm530::test::toolOutput(u"pdfinfo"_s, {pdf}).contains(u"612 x 792 pts (letter)"_s));
        const QString text = qm530::test::toolOutput(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        QVERIFY2(text.contains(u"Schedule of Wednesday"_s), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(u"File : +office\\.mdb"_s)), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(u"\\n *1 +AM +07:30 +Melody +4 +ON +ON *\\n"_s)),
                 qPrintable(text));
        // List row 1 is printed as number 2, its 13:05 as PM 01:05, and 42 stands in place of the
        // committed 12.
        QVERIFY2(text.contains(QRegularExpression(u"\\n *2 +PM +01:05 +Voice +42 +ON *\\n"_s)),
                 qPrintable(text));
        // Printing reads the list; it commits nothing.
        QCOMPARE(window.commands().state().tables.weekday(Weekday::Wednesday).row(2).Selection,
                 std::string("12"));
    }
};

QM530_TEST_MAIN(PrintWindowTest)
#include "PrintWindowTest.moc"
