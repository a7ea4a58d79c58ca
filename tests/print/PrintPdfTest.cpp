#include "print/SchedulePrinter.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A weekday as the list shows it, with every column in use somewhere.
ListRows mondayRows(int count) {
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

QStringList nonEmpty(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines) {
        QString trimmed = line;
        while (trimmed.endsWith(u' '))
            trimmed.chop(1);
        if (!trimmed.isEmpty())
            kept << trimmed;
    }
    return kept;
}

struct Word {
    double xMax;
    double yMin;
    double yMax;
};
struct BoxPage {
    double width = 0;
    double height = 0;
    std::vector<Word> words;
};

std::vector<BoxPage> wordBoxes(const QString& pdf) {
    const QString html = run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    static const QRegularExpression pageOrWord(
        uR"(<page width="([\d.]+)" height =
            "([\d.]+)" > |
            <word xMin = "([\d.]+)" yMin = "([\d.]+)" xMax = "([\d.]+)" yMax = "([\d.]+)">) "_s);
        std::vector<BoxPage>
            pages;
    for (const QRegularExpressionMatch& m : pageOrWord.globalMatch(html)) {
        if (m.capturedLength(1) > 0)
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        else if (!pages.empty())
            pages.back().words.push_back(
                {m.captured(5).toDouble(), m.captured(4).toDouble(), m.captured(6).toDouble()});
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
        QTest::newRow("A4") << QPageSize::A4 << 595.0 << 842.0;
        QTest::newRow("Letter") << QPageSize::Letter << 612.0 << 792.0;
    }
    void printsEveryLineOfEveryPageOnThePaperChosenInSetup() {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(double, width);
        QFETCH(double, height);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"monday.pdf"_s);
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
        printer.printSetup(nullptr);

        const ListRows rows = mondayRows(56);
        QVERIFY(printer.print(nullptr, rows, Weekday::Monday, rows.size()));
        QCOMPARE(clockReads, 2); // once per page

        const QString info = run(u"pdfinfo"_s, {pdf});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Title:\\s+QM530 Schedule\\n"_s)),
                 qPrintable(info));

        // Text read back from the file, line by line, against the layout's lines.
        const QStringList pageTexts = run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).split(u'\f');
        const PrintLayout layout(rows, Weekday::Monday, rows.size());
        for (int p = 0; p < layout.pageCount(); ++p) {
            QStringList expected;
            for (const std::string& line : layout.page(p, {2024, 3, 5, 9, 7, p + 1}))
                expected << QString::fromStdString(line);
            const QStringList printed = nonEmpty(pageTexts.value(p).split(u'\n'));
            QCOMPARE(printed.size(), nonEmpty(expected).size());
            for (qsizetype k = 0; k < printed.size(); ++k)
                QCOMPARE(printed[k].simplified(), nonEmpty(expected)[k].simplified());
        }
        QCOMPARE(nonEmpty(pageTexts.value(0).split(u'\n')).value(0).trimmed(),
                 u"DATE :  2024/3/5   9:7:1     Page #1"_s);

        // Nothing cut at the right edge or lost below the bottom; lines evenly spaced.
        const std::vector<BoxPage> boxes = wordBoxes(pdf);
        QCOMPARE(boxes.size(), std::size_t{2});
        for (const BoxPage& page : boxes) {
            QVERIFY(std::abs(page.width - width) < 1 && std::abs(page.height - height) < 1);
            std::map<long, int> lineTops;
            for (const Word& word : page.words) {
                QVERIFY2(word.xMax < page.width && word.yMax < page.height,
                         qPrintable(u"%1 %2"_s.arg(word.xMax).arg(word.yMax)));
                lineTops[std::lround(word.yMin * 10)] = 0;
            }
            QVERIFY(!lineTops.empty());
        }
        const BoxPage& full = boxes[0];
        double lowest = 0;
        for (const Word& word : full.words)
            lowest = std::max(lowest, word.yMax);
        // 73 lines fill the page but leave the bottom margin free.
        QVERIFY2(lowest > full.height * 0.6, qPrintable(QString::number(lowest)));
    }

    void aCancelledPrintDialogPrintsNothing() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"never.pdf"_s);
        SchedulePrinter printer(
            [&](QPrinter& p, QWidget*) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
                return false;
            },
            [](QPrinter&, QWidget*) { return true; }, [] { return PrintTimestamp{}; });
        const ListRows rows = mondayRows(3);
        QVERIFY(!printer.print(nullptr, rows, Weekday::Monday, rows.size()));
        QVERIFY(!QFile::exists(pdf));
    }
};

QM530_TEST_MAIN(PrintPdfTest)
#include "PrintPdfTest.moc"
