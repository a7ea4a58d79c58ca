/*
 * Checks the features that handle the whole week: the overview chart with its clicks and zoom,
 * copying a weekday to others, CSV export and import, and the printed week. The copy and CSV tests
 * run the menu commands and then compare the stored weekdays. The file chooser, the import
 * confirmation and the print dialog are replaced by scripted ones before the command runs, so
 * nothing waits for a user, while the copy dialog is worked by a queued callback. Drawing is
 * judged by sampling pixels, from the grabbed widget or from a rendered PDF page.
 */
#include "MainWindowHarness.h"
#include "ScriptedCsvChooser.h"
#include "TestEnvironment.h"
#include "ToolOutput.h"
#include "adapters/printer/WeekChartPainter.h"
#include "core/editing/ScheduleState.h"
#include "gui/mainwindow/MainStatusBar.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/overview/WeekOverview.h"
#include "gui/overview/WeekOverviewDock.h"
#include "gui/schedule/ScheduleView.h"
#include "gui/week/CopyWeekdayDialog.h"
#include "gui/week/CsvFileChooser.h"
#include "gui/week/ImportPreviewDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;
using qm530::test::ScriptedCsvChooser;
using qm530::test::tableEvent;

namespace {

// Runs step on the modal dialog that the next command opens.
template <typename Dialog, typename Step> void onNextDialog(Step step) {
    // Queued before the command starts, this fires in the modal loop of the dialog. The cast
    // accepts only the expected dialog type; otherwise step is left out and the variables it would
    // fill keep their initial values.
    QTimer::singleShot(0, [step] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            step(*dialog);
    });
}

// Each channel may differ by up to 39: a red of 200 matches 239 but not 240. That leaves room for
// colours blended at the edges of a mark.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

// Whether the pixel row through point shows the colour within reach of it:
// marks may be dashed, so one pixel alone could fall in a gap.
bool showsNear(const QImage& image, QPointF point, QColor colour, int reach = 8) {
    // The row that contains the point: a y of 100.7 gives row 100. Only x is clipped to the image
    // below, so the point's y must lie inside it.
    const int y = static_cast<int>(std::floor(point.y()));
    for (int x = static_cast<int>(point.x()) - reach; x <= static_cast<int>(point.x()) + reach;
         ++x) {
        if (x >= 0 && x < image.width() && near(image.pixelColor(x, y), colour))
            return true;
    }
    return false;
}

} // namespace

// Holds no state of its own. The tests share only the helpers above, and those that need a window
// build their own harness, so they can run singly or in any order.
class WeekWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void overviewDrawsEachEventAtItsMinuteAndAClickShowsItsRow() {
        test::MainWindowHarness window;
        window.mainWindow().resize(1280, 800);
        window.setWeekday(Weekday::Wednesday, {tableEvent("07:00", "Voice", "2"),
                                               tableEvent("12:30", "Melody", "4", "ON", "1000")});
        window.menuAction(u"&View"_s, u"&Week Overview"_s)->trigger();
        WeekOverview& overview = window.mainWindow().weekOverview().overview();
        QTRY_VERIFY(overview.isVisible());
        QVERIFY(window.menuAction(u"&View"_s, u"&Week Overview"_s)->isChecked());

        // Half past twelve is minute 750. Turning it into a position and back must give the same
        // minute, or a click on a mark would be read as another time.
        const QPointF lunch = overview.markCentre(Weekday::Wednesday, 12 * 60 + 30);
        QCOMPARE(overview.scale().minuteAtY(lunch.y()), 12 * 60 + 30);
        const QImage picture = overview.grab().toImage();
        const ChartColours& colours = overview.colours();
        QVERIFY(showsNear(picture, lunch, colours.melody));
        QVERIFY(showsNear(picture, overview.markCentre(Weekday::Wednesday, 7 * 60), colours.voice));
        // Nothing at the same minute of a weekday without events.
        QVERIFY(!showsNear(picture, overview.markCentre(Weekday::Tuesday, 12 * 60 + 30),
                           colours.melody));

        // Clicks the very point whose colour was just checked. Row 1 is expected because 12:30
        // comes second on Wednesday, after 07:00.
        QTest::mouseClick(&overview, Qt::LeftButton, {}, lunch.toPoint());
        QCOMPARE(window.commands().state().tables.current(), Weekday::Wednesday);
        QCOMPARE(window.view().selectedRows(), (RowSelection{1}));
        QVERIFY(window.menuAction(u"&Weekly"_s, u"Wednesday"_s)->isChecked());

        // An edit in the list shows at once, before anything commits it.
        window.doubleClick(0, ListColumn::Time);
        window.typeText(u"09:15"_s);
        window.press(Qt::Key_Return);
        QCOMPARE(window.cell(0, ListColumn::Time), u"09:15"_s);
        // The edited event is still the first one, as 09:15 comes before 12:30; its mark moves
        // from minute 420 to 555.
        QCOMPARE(overview.marks().of(Weekday::Wednesday).front().minute, 9 * 60 + 15);
    }

    void overviewZoomsFromTheDayToAnHour() {
        test::MainWindowHarness window;
        window.mainWindow().weekOverview().show();
        WeekOverview& overview = window.mainWindow().weekOverview().overview();
        overview.resize(700, 600);
        QCOMPARE(overview.span(), 1440);
        QSlider& slider = window.mainWindow().weekOverview().zoomSlider();
        slider.setValue(slider.maximum());
        QCOMPARE(overview.span(), 60);
        // At full zoom one hour fills the drawing height; the one pixel less allows for rounding.
        QVERIFY(overview.scale().minuteHeight() * 60 >= overview.scale().height() - 1);

        // One wheel notch is an angle delta of 120, negative when turned towards the user. With
        // Ctrl held it zooms out, so the span must grow beyond the hour.
        QWheelEvent out(QPointF(300, 300), overview.mapToGlobal(QPointF(300, 300)), {}, {0, -120},
                        Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&overview, &out);
        QVERIFY(overview.span() > 60);
        // The slider runs against the span, in hours rounded to the nearest by adding 30 before
        // the integer division: a span of 60 gives 23, 90 gives 22, and the whole day of 1440
        // gives 0.
        QCOMPARE(slider.value(), 24 - (overview.span() + 30) / 60);
    }

    void copyWeekdayToMergesIntoTheChosenDays() {
        test::MainWindowHarness window;
        // Each weekday is set up for one case: Tuesday has a sound at the same minute, Friday only
        // an AC switch, Monday and Thursday are empty, and Sunday has an event but is not chosen.
        window.setWeekday(Weekday::Wednesday, {tableEvent("12:30", "Melody", "4")});
        window.setWeekday(Weekday::Friday, {tableEvent("12:30", "", "0", "ON")});
        window.setWeekday(Weekday::Sunday, {tableEvent("06:00", "Voice", "1")});
        window.setWeekday(Weekday::Tuesday, {tableEvent("12:30", "Voice", "3")});
        window.commands().context().showWeekday(Weekday::Wednesday);

        // Filled by the callback and compared after the command, since a failing QCOMPARE returns
        // only from the function it stands in and would not end the test from inside the lambda.
        QStringList offered;
        QString replaceWarning, mergeWarning;
        onNextDialog<CopyWeekdayDialog>([&](CopyWeekdayDialog& dialog) {
            for (const Weekday day : kAllWeekdays)
                offered.append(dialog.targetBox(day).isEnabled() ? u"+"_s : u"-"_s);
            // Chooses Monday, Tuesday, Thursday and Friday; Wednesday is the source and its box is
            // disabled.
            dialog.checkWorkdays();
            replaceWarning = dialog.shownWarning();
            dialog.setMode(CopyMode::Merge);
            mergeWarning = dialog.shownWarning(); // said before OK is pressed
            dialog.accept();
        });
        window.menuAction(u"&Edit"_s, u"Copy &Weekday To..."_s)->trigger();

        QCOMPARE(offered.join(QString()), u"++-++++"_s); // not onto itself
        QCOMPARE(replaceWarning, QString());
        // Only Tuesday would lose a sound of its own, with the selections adding up: 3 + 4 = 7.
        // Friday just gains a melody beside its AC ON, so it is missing from the warning, though
        // the status bar reports it afterwards.
        QVERIFY2(mergeWarning.startsWith(u"Tuesday: "_s) &&
                     mergeWarning.contains(u"12:30: Voice 3 and Melody 4 would become Voice 7"_s) &&
                     !mergeWarning.contains(u"Friday"_s),
                 qPrintable(mergeWarning));
        QCOMPARE(window.weekdayEvents(Weekday::Tuesday),
                 std::vector{tableEvent("12:30", "Voice", "7")});
        for (const Weekday day : {Weekday::Monday, Weekday::Thursday})
            QCOMPARE(window.weekdayEvents(day), std::vector{tableEvent("12:30", "Melody", "4")});
        QCOMPARE(window.weekdayEvents(Weekday::Friday),
                 std::vector{tableEvent("12:30", "Melody", "4", "ON")});
        QCOMPARE(window.weekdayEvents(Weekday::Sunday),
                 std::vector{tableEvent("06:00", "Voice", "1")});
        QVERIFY2(window.mainWindow().mainStatusBar().currentMessage().contains(
                     u"Friday: 12:30: AC ON and Melody 4 became Melody 4 AC ON"_s),
                 qPrintable(window.mainWindow().mainStatusBar().currentMessage()));
    }

    void csvExportThenImportGivesTheSameWeek() {
        test::MainWindowHarness window;
        QTemporaryDir dir;
        auto chooser = std::make_unique<ScriptedCsvChooser>();
        // Taken before the pointer is moved away. The move hands over ownership but leaves the
        // object in place, so the test can still set the file names while the week commands own
        // the chooser.
        ScriptedCsvChooser& files = *chooser;
        window.commands().week().setCsvFileChooser(std::move(chooser));
        std::vector<int> previewAfter;
        // Takes the place of the preview dialog: it notes how many rows each weekday would have
        // and returns true to go on with the import.
        window.commands().week().setImportConfirmation([&](const auto& changes, const QString&) {
            for (const WeekdayChange& change : changes)
                previewAfter.push_back(change.rowsAfter);
            return true;
        });
        window.setWeekday(Weekday::Monday, {tableEvent("08:00", "Melody", "1", "", "1000"),
                                            tableEvent("12:30", "Voice", "999", "OFF", "0101")});
        window.setWeekday(Weekday::Sunday, {tableEvent("23:59", "", "0", "ON", "0001")});
        const auto monday = window.weekdayEvents(Weekday::Monday);
        const auto sunday = window.weekdayEvents(Weekday::Sunday);

        files.exportFile = dir.filePath(u"week.csv"_s);
        window.menuAction(u"&File"_s, u"&Export CSV..."_s)->trigger();
        QFile written(*files.exportFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Compared byte by byte, line ends included. Weekdays without events get no line, a
        // missing sound or AC leaves its field empty, and the four channel digits become four
        // columns: "0101" is written as 0,1,0,1.
        QCOMPARE(written.readAll(), QByteArray("weekday,time,sound,selection,ac,ch1,ch2,ch3,ch4\r\n"
                                               "Monday,08:00,Melody,1,,1,0,0,0\r\n"
                                               "Monday,12:30,Voice,999,OFF,0,1,0,1\r\n"
                                               "Sunday,23:59,,0,ON,0,0,0,1\r\n"));

        // Makes the week differ from the file in both directions: Monday lacks its two events and
        // Tuesday has one that the file does not know. Sunday stays equal.
        window.setWeekday(Weekday::Monday, {});
        window.setWeekday(Weekday::Tuesday, {tableEvent("10:00", "Melody", "3")});
        files.importFile = files.exportFile;
        window.menuAction(u"&File"_s, u"&Import CSV..."_s)->trigger();
        // All seven weekdays are reported, from Monday on. Tuesday's 0 shows that the import
        // replaces the week: a weekday without lines in the file is emptied.
        QCOMPARE(previewAfter, (std::vector<int>{2, 0, 0, 0, 0, 0, 1}));
        QCOMPARE(window.weekdayEvents(Weekday::Monday), monday);
        QCOMPARE(window.weekdayEvents(Weekday::Tuesday), std::vector<ScheduleEvent>{});
        QCOMPARE(window.weekdayEvents(Weekday::Sunday), sunday);
        QCOMPARE(window.rowCount(), 2); // Monday is shown, reloaded
        QVERIFY(window.shownMessages().empty());

        window.commands().history().undo(); // the whole import is one step
        // Back to the week as it was just before the import, so Monday is empty again and does not
        // keep the two events from the file.
        QCOMPARE(window.weekdayEvents(Weekday::Monday), std::vector<ScheduleEvent>{});
        QCOMPARE(window.weekdayEvents(Weekday::Tuesday),
                 std::vector{tableEvent("10:00", "Melody", "3")});
        QCOMPARE(window.weekdayEvents(Weekday::Sunday), sunday);
    }

    void importPreviewShowsTheMinutesOfEachWeekday() {
        ImportPreview preview;
        // Puts each weekday's name into its slot, Monday at 0; apart from Tuesday, set next, the
        // entries carry no changes.
        for (const Weekday day : kAllWeekdays)
            preview[static_cast<std::size_t>(weekdayNumber(day) - 1)].day = day;
        // Two rows now, two after: only the minutes tell the change.
        preview[1] = {Weekday::Tuesday, 2, 2, {180}, {120}, {60, 61, 62, 63}};
        // The constructor fills the table, so the dialog is read without being opened.
        ImportPreviewDialog dialog(preview, u"Tuesday: 01:00 merged"_s);
        QTableWidget& table = dialog.table();
        QCOMPARE(table.rowCount(), 7);
        QCOMPARE(table.columnCount(), 6);
        QCOMPARE(table.horizontalHeaderItem(5)->text(), u"Minutes changed"_s);
        QCOMPARE(table.item(1, 0)->text(), u"Tuesday"_s);
        // Minutes count from midnight, so 180 is shown as 03:00; the number before the colon is
        // how many there are.
        QCOMPARE(table.item(1, 3)->text(), u"1: 03:00"_s);
        QCOMPARE(table.item(1, 4)->text(), u"1: 02:00"_s);
        // Four minutes changed, but only the first three are written out; the count in front still
        // gives the full number.
        QCOMPARE(table.item(1, 5)->text(), u"4: 01:00, 01:01, 01:02, ..."_s);
        // Bold marks a weekday that changes, here in spite of equal row counts. Monday, without
        // changes, has a plain font and a bare 0.
        QVERIFY(table.item(1, 2)->font().bold());
        QCOMPARE(table.item(0, 3)->text(), u"0"_s);
        QVERIFY(!table.item(0, 0)->font().bold());
    }

    void aBadCsvLineIsNamedAndNothingIsImported() {
        test::MainWindowHarness window;
        QTemporaryDir dir;
        auto chooser = std::make_unique<ScriptedCsvChooser>();
        // Set while the local pointer still owns the chooser; after the move below it is null. The
        // file itself can be written later, as it is read only when the import runs.
        chooser->importFile = dir.filePath(u"bad.csv"_s);
        window.commands().week().setCsvFileChooser(std::move(chooser));
        bool previewed = false;
        window.commands().week().setImportConfirmation([&](const auto&, const QString&) {
            previewed = true;
            return true;
        });
        QFile file(dir.filePath(u"bad.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Starts with the UTF-8 byte order mark, which must not spoil the first column name. The
        // Monday line is valid and the Tuesday line is not, so a partial import would be noticed.
        file.write("\xEF\xBB\xBFweekday,time,sound,selection,ac,ch1,ch2,ch3,ch4\r\n"
                   "Monday,07:00,Melody,1,,0,0,0,0\r\n"
                   "Tuesday,07:00,Melody,70000,,0,0,0,0\r\n");
        // Flushes the buffered bytes to disk before the import opens the same file.
        file.close();
        window.setWeekday(Weekday::Monday, {tableEvent("08:00", "Voice", "2")});

        window.menuAction(u"&File"_s, u"&Import CSV..."_s)->trigger();
        // The file is read in full before the user is asked, so a bad line ends the import without
        // any preview.
        QVERIFY(!previewed);
        QCOMPARE(window.shownMessages().size(), std::size_t(1));
        const QString text = QString::fromStdString(window.shownMessages().front().text);
        QVERIFY2(text.contains(u"Line 3: selection \"70000\""_s), qPrintable(text));
        QCOMPARE(window.weekdayEvents(Weekday::Monday),
                 std::vector{tableEvent("08:00", "Voice", "2")});
    }

    void printWeekPutsTheChartAndEveryListOnPaper() {
        test::MainWindowHarness window;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"week.pdf"_s);
        SchedulePrinter& printer = window.commands().context().printer();
        // Answers in place of the print dialog: it directs the printer to a PDF file and returns
        // true, as if the user had accepted.
        printer.setPrintDialog([&](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        std::vector<ScheduleEvent> day;
        // Twelve melodies on the hour, 06:00 to 17:00. The hour is padded to two digits, so 6
        // becomes "06:00", and it also serves as the selection.
        for (int hour = 6; hour < 18; ++hour)
            day.push_back(tableEvent(u"%1:00"_s.arg(hour, 2, 10, QChar(u'0')).toStdString(),
                                     "Melody", std::to_string(hour)));
        window.setWeekday(Weekday::Tuesday, day);
        window.setWeekday(Weekday::Saturday, {tableEvent("09:30", "Voice", "7", "ON", "1001")});
        window.commands().context().showWeekday(Weekday::Tuesday);
        window.commands().document().setTitle(u"term plan.mdb"_s);

        QCOMPARE(window.commands().week().printWeek(true), SchedulePrinter::Outcome::Printed);

        // Asks for page sizes up to page 9, one more than expected; the line break in the pattern
        // below makes sure that the count is exactly 8.
        const QString info =
            qm530::test::toolOutput(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"9"_s, pdf});
        QVERIFY2(info.contains(QRegularExpression(u"Pages: +8\n"_s)),
                 qPrintable(info)); // chart + 7 lists
        // Sizes are in points, where A4 is about 842 x 595. The chart page is landscape and the
        // lists after it are portrait; the patterns accept either neighbouring whole number.
        QVERIFY2(info.contains(QRegularExpression(u"Page +1 size: +84[12][.\\d]* x 59[45]"_s)),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Page +2 size: +59[45][.\\d]* x 84[12]"_s)),
                 qPrintable(info));
        // The chart page as pixels: Tuesday's column has the Melody marks, Monday's none.
        const QString png = dir.filePath(u"chart"_s);
        // At 72 dpi one point becomes one pixel. With -singlefile the tool adds only ".png" to the
        // name, without a page number, which is the name loaded next.
        qm530::test::toolOutput(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"72"_s, u"-f"_s, u"1"_s,
                                                u"-l"_s, u"1"_s, u"-singlefile"_s, pdf, png});
        const QImage image(png + u".png"_s);
        QVERIFY(!image.isNull());
        // The temporary directory goes away with the test. Setting QM530_KEEP_PRINT to a path
        // without an extension keeps the picture and the PDF for a look by eye.
        if (const QByteArray keep = qgetenv("QM530_KEEP_PRINT"); !keep.isEmpty()) {
            image.save(QString::fromLocal8Bit(keep) + u".png"_s);
            QFile::copy(pdf, QString::fromLocal8Bit(keep) + u".pdf"_s);
        }
        // pdftotext ends each page with a form feed, so the split may leave an empty piece after
        // the last page; hence at least 8 and not exactly 8.
        const QStringList pages =
            qm530::test::toolOutput(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).split(u'\f');
        QVERIFY(pages.size() >= 8);
        for (const QString& name : {u"Monday"_s, u"Sunday"_s, u"12:00"_s, u"Melody"_s, u"AC OFF"_s,
                                    u"switches channels"_s})
            QVERIFY2(pages[0].contains(name), qPrintable(pages[0]));
        // One numbering through the chart and every list; each sheet names the file.
        for (int p = 0; p < 8; ++p) {
            // The word boundary keeps a longer number from matching: "Page #1" must not be found
            // in "Page #10".
            QVERIFY2(pages[p].contains(QRegularExpression(u"Page #%1\\b"_s.arg(p + 1))),
                     qPrintable(pages[p]));
            QVERIFY2(pages[p].contains(u"term plan.mdb"_s), qPrintable(pages[p]));
        }
        // Page 0 is the chart and Monday's list is page 1, so Tuesday is at index 2 and Saturday
        // at index 6.
        QVERIFY2(pages[2].contains(u"Schedule of Tuesday"_s), qPrintable(pages[2]));
        QVERIFY2(pages[6].contains(u"Schedule of Saturday"_s), qPrintable(pages[6]));
        QVERIFY2(pages[6].contains(QRegularExpression(u"AM +09:30 +Voice +7 +ON"_s)),
                 qPrintable(pages[6]));

        // Counts melody-coloured pixels over the full height of a vertical strip, whose sides are
        // given as fractions of the image width.
        const auto blueIn = [&image](double fromX, double toX) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = int(fromX * image.width()); x < int(toX * image.width()); ++x)
                    n += near(image.pixelColor(x, y), ChartColours::paper().melody) ? 1 : 0;
            return n;
        };
        // The width of the time axis as a fraction of the page: 841.89 points are about 1122.5
        // pixels at 96 dpi. What remains is divided equally among the seven weekdays.
        const double plotLeft = WeekChartPainter::kAxisWidth / (841.89 / 72 * 96);
        const double column = (1 - plotLeft) / 7;
        // A tenth of the column is left out on both sides, so that lines or marks at the border
        // cannot count for the wrong weekday. Tuesday has 12 marks, so more than 12 pixels asks
        // for more than a dot each on average.
        QCOMPARE(blueIn(plotLeft + 0.1 * column, plotLeft + 0.9 * column), 0);
        QVERIFY(blueIn(plotLeft + 1.1 * column, plotLeft + 1.9 * column) > 12);
        // The printer goes back to its own orientation for the next Print.
        QCOMPARE(printer.printer().pageLayout().orientation(), QPageLayout::Portrait);
    }
};

QM530_TEST_MAIN(WeekWindowTest)
#include "WeekWindowTest.moc"
