/*
 * Prints schedule lists through SchedulePrinter into PDF files and reads them back with pdftotext
 * and pdfinfo, so the finished pages are tested and not just the drawing calls. Lambdas take the
 * place of the print dialog, the setup dialog and the clock; the first one picks the output file
 * and returns whether to go on. mondayRows supplies the rows, wordBoxes tells where each word
 * landed, and withoutIndent makes extracted text comparable with the lines of PrintLayout. A
 * further test opens the real print dialog and checks its options.
 */
#include "adapters/printer/SchedulePrinter.h"

#include "TestEnvironment.h"
#include "ToolOutput.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;

namespace {

// A weekday as the list shows it, with every column in use somewhere.
ListRows mondayRows(int count) {
    // Row 56, for example, is PM, 08:15 (56 % 12 is 8), Melody, selection 952 (56 * 17), AC OFF,
    // with Ch4 empty.
    ListRows rows;
    for (int i = 1; i <= count; ++i) {
        ListRow row;
        row.cell(ListColumn::Id) = std::to_string(i);
        row.cell(ListColumn::AmPm) = i % 2 ? "AM" : "PM";
        row.cell(ListColumn::Time) = (i % 12 < 10 ? "0" : "") + std::to_string(i % 12) + ":15";
        row.cell(ListColumn::MelodyVoice) = i % 3 ? "Melody" : "Voice";
        row.cell(ListColumn::Selection) = std::to_string(i * 17 % 1000);
        row.cell(ListColumn::AC) = i % 4 ? "ON" : "OFF";
        row.cell(ListColumn::Ch1) = "ON";
        row.cell(ListColumn::Ch4) = i % 2 ? "ON" : "";
        rows.append(row);
    }
    return rows;
}

// Lines without trailing blanks, without the indent they all share, and
// without the empty lines at the end.
QStringList withoutIndent(const QStringList& lines) {
    QStringList kept;
    qsizetype indent = std::numeric_limits<qsizetype>::max();
    for (const QString& line : lines) {
        QString trimmed = line;
        while (trimmed.endsWith(u' '))
            trimmed.chop(1);
        // An empty line would pull the minimum down to 0. Trailing blanks are already gone, so the
        // size difference counts leading ones only.
        if (!trimmed.isEmpty())
            indent = std::min(indent, trimmed.size() - trimmed.trimmed().size());
        kept << trimmed;
    }
    while (!kept.isEmpty() && kept.back().isEmpty())
        kept.removeLast();
    // Empty lines between others are shorter than the indent, hence the min. Lines indented by 3
    // and 5 end up with 0 and 2.
    for (QString& line : kept)
        line = line.mid(std::min(indent, line.size()));
    return kept;
}

// One word's box in points, with y counted down from the top edge of the page.
struct Word {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
    QString text;
};
struct BoxPage {
    double width = 0;
    double height = 0;
    std::vector<Word> words;
};

std::vector<BoxPage> wordBoxes(const QString& pdf) {
    const QString html = qm530::test::toolOutput(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    // Groups 1 and 2 belong to a page tag, 3 to 7 to a word. A match fills one of the two sets,
    // which is how the loop tells them apart; a word goes to the page opened last.
    static const QRegularExpression pageOrWord(
        uR"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    std::vector<BoxPage> pages;
    for (const QRegularExpressionMatch& m : pageOrWord.globalMatch(html)) {
        if (m.capturedLength(1) > 0)
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        else if (!pages.empty())
            pages.back().words.push_back({m.captured(3).toDouble(), m.captured(4).toDouble(),
                                          m.captured(5).toDouble(), m.captured(6).toDouble(),
                                          m.captured(7)});
    }
    return pages;
}

} // namespace

class PrintPdfTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printsEveryLineOfEveryPageOnThePaperChosenInSetup_data() {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // Sizes in points. A4 is about 595.28 by 841.89, which the tolerance of 1 in the check
        // below allows for.
        QTest::newRow("A4") << QPageSize::A4 << 595.0 << 842.0;
        QTest::newRow("Letter") << QPageSize::Letter << 612.0 << 792.0;
    }
    void printsEveryLineOfEveryPageOnThePaperChosenInSetup() {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(double, width);
        QFETCH(double, height);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"monday.pdf"_s);
        // Counts the clock's calls and doubles as the seconds of the timestamp, so page 1 gets
        // 9:7:1 and page 2 gets 9:7:2.
        int clockReads = 0;
        SchedulePrinter printer(
            [&](QPrinter& p, QWidget*) {
                // What choosing "Print to File (PDF)" in the print dialog does.
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
                return true;
            },
            [&](QPrinter& p, QWidget*) { return p.setPageSize(QPageSize(paper)); },
            [&] { return PrintTimestamp{2024, 3, 5, 9, 7, ++clockReads}; });
        // Setup comes first: the paper picked here has to last until the print below, whose own
        // dialog sets no size.
        printer.printSetup(nullptr);

        const ListRows rows = mondayRows(56);
        QCOMPARE(printer.print(nullptr, rows, Weekday::Monday, rows.size()),
                 SchedulePrinter::Outcome::Printed);
        QCOMPARE(clockReads, 2); // once per page

        const QString info = qm530::test::toolOutput(u"pdfinfo"_s, {pdf});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Title:\\s+QM530 Schedule\\n"_s)),
                 qPrintable(info));

        const PrintLayout layout(rows, Weekday::Monday, rows.size());
        const std::vector<BoxPage> boxes = wordBoxes(pdf);
        QCOMPARE(boxes.size(), std::size_t{2});
        for (const BoxPage& page : boxes) {
            QVERIFY(std::abs(page.width - width) < 1 && std::abs(page.height - height) < 1);
            // Nothing cut at the right edge or lost below the bottom.
            for (const Word& word : page.words)
                QVERIFY2(
                    word.xMax < page.width && word.yMax < page.height,
                    qPrintable(u"%1 at %2, %3"_s.arg(word.text).arg(word.xMax).arg(word.yMax)));
        }

        // Line k of a page at a fixed step below line 0 (empty lines draw no words).
        const std::vector<std::string> firstPage = layout.page(0, {});
        // Numbers of the lines that contain more than blanks. The empty timestamp above will do,
        // as only blank or not matters here.
        std::vector<int> drawn;
        for (std::size_t k = 0; k < firstPage.size(); ++k) {
            if (firstPage[k].find_first_not_of(' ') != std::string::npos)
                drawn.push_back(static_cast<int>(k));
        }
        // Words on one line share their yMin up to rounding noise, so the set ends up with one
        // entry per drawn line, sorted from the top down.
        std::set<double> tops;
        for (const Word& word : boxes[0].words)
            tops.insert(std::round(word.yMin * 100) / 100);
        QCOMPARE(tops.size(), drawn.size());
        const std::vector<double> top(tops.begin(), tops.end());
        const double step = (top.back() - top.front()) / (drawn.back() - drawn.front());
        for (std::size_t i = 0; i < top.size(); ++i)
            QVERIFY(std::abs(top[i] - top[0] - (drawn[i] - drawn[0]) * step) < 0.05);
        // Line 0 starts at x = 50, y = 150 printer dots inside the margins.
        const QMarginsF margins = printer.printer().pageLayout().margins(QPageLayout::Point);
        // Points per printer dot. At 600 dots per inch it would be 0.12, putting the text 6 points
        // right of and 18 points below the margins.
        const double dot = 72.0 / printer.printer().resolution();
        const auto heading = std::find_if(boxes[0].words.begin(), boxes[0].words.end(),
                                          [](const Word& w) { return w.text == u"ID"_s; });
        QVERIFY(heading != boxes[0].words.end());
        QVERIFY(std::abs(heading->xMin - (margins.left() + 50 * dot)) < 0.5);
        QVERIFY(std::abs(top[0] - (margins.top() + 150 * dot)) < 0.5);

        // The text read back at the font's pitch, line by line against the layout.
        const auto date = std::find_if(boxes[0].words.begin(), boxes[0].words.end(),
                                       [](const Word& w) { return w.text == u"DATE"_s; });
        QVERIFY(date != boxes[0].words.end());
        // DATE has four characters, so a quarter of its box is the width of one. With that width
        // pdftotext can turn gaps back into the right number of blanks.
        const double pitch = (date->xMax - date->xMin) / 4;
        const QStringList pageTexts =
            qm530::test::toolOutput(u"pdftotext"_s, {u"-layout"_s, u"-fixed"_s,
                                                     QString::number(pitch, 'f', 5), pdf, u"-"_s})
                .split(u'\f');
        // pdftotext ends each page with a form feed, so item p of the split is page p. The seconds
        // p + 1 repeat what the counting clock gave that page.
        for (int p = 0; p < layout.pageCount(); ++p) {
            QStringList expected;
            for (const std::string& line : layout.page(p, {2024, 3, 5, 9, 7, p + 1}))
                expected << QString::fromStdString(line);
            QCOMPARE(withoutIndent(pageTexts.value(p).split(u'\n')), withoutIndent(expected));
        }
        // Compared with literal text, because the loop above takes its expectation from
        // PrintLayout and would pass even if the layout itself changed.
        QCOMPARE(withoutIndent(pageTexts.value(0).split(u'\n')).value(0).trimmed(),
                 u"DATE :  2024/3/5   9:7:1     Page #1"_s);
        QVERIFY(withoutIndent(pageTexts.value(1).split(u'\n'))
                    .value(8)
                    .startsWith(u"56          PM"_s));
    }

    void theStandardPrintDialogOffersAllPagesOnly() {
        QPrinter printer;
        bool checked = false;
        // runPrintDialog blocks until the dialog closes, so the checks are queued beforehand and
        // run from the dialog's own event loop. If they never get to the options, checked stays
        // false.
        QTimer::singleShot(0, [&] {
            QPrintDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())));
            checked = !dialog->testOption(QAbstractPrintDialog::PrintPageRange) &&
                      !dialog->testOption(QAbstractPrintDialog::PrintSelection) &&
                      !dialog->testOption(QAbstractPrintDialog::PrintCurrentPage) &&
                      dialog->testOption(QAbstractPrintDialog::PrintToFile) &&
                      dialog->printRange() == QAbstractPrintDialog::AllPages;
            dialog->reject();
        });
        QVERIFY(!SchedulePrinter::runPrintDialog(printer, nullptr));
        QVERIFY(checked);
    }

    void aCancelledPrintDialogPrintsNothing() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"never.pdf"_s);
        SchedulePrinter printer(
            [&](QPrinter& p, QWidget*) {
                // Sets the file up just as an accepted dialog would, so a print that went on
                // despite the false would leave a PDF to be found.
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
                return false;
            },
            [](QPrinter&, QWidget*) { return true; }, [] { return PrintTimestamp{}; });
        const ListRows rows = mondayRows(3);
        QCOMPARE(printer.print(nullptr, rows, Weekday::Monday, rows.size()),
                 SchedulePrinter::Outcome::Cancelled);
        QVERIFY(!QFile::exists(pdf));
    }

    void aJobThatCannotStartIsReportedAsFailed() {
        SchedulePrinter printer(
            [](QPrinter& p, QWidget*) {
                p.setOutputFormat(QPrinter::PdfFormat);
                // The folder is missing, so the PDF cannot be created. The dialog is accepted,
                // which makes this a failure and not a cancellation.
                p.setOutputFileName(u"/nonexistent-folder/schedule.pdf"_s);
                return true;
            },
            [](QPrinter&, QWidget*) { return true; }, [] { return PrintTimestamp{}; });
        const ListRows rows = mondayRows(3);
        QCOMPARE(printer.print(nullptr, rows, Weekday::Monday, rows.size()),
                 SchedulePrinter::Outcome::Failed);
    }
};

QM530_TEST_MAIN(PrintPdfTest)
#include "PrintPdfTest.moc"
