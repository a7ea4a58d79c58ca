// The week CSV of the window and of qm530ctl: one file format, one set of
// rules, whichever writes or reads it.
#include "MainWindowHarness.h"
#include "ScriptedCsvChooser.h"
#include "TestEnvironment.h"
#include "core/protocol/TransferImage.h"
#include "gui/files/ScheduleFileCommands.h"
#include "gui/week/CsvFileChooser.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;
using qm530::test::ScriptedCsvChooser;
using qm530::test::tableEvent;

namespace {

// Runs qm530ctl as a child process next to the window's own code and holds both to the same files.
// In the first test a full week goes from the window to a schedule file, then out to CSV through
// each side, back in through the tool, and into the window again, with bytes or events compared on
// the way. The second test feeds the tool a bad line and an existing output file and checks that
// neither file changes. An exit of -1 means the run gave no usable exit code.
struct ToolRun {
    int exit = -1;
    QString out;
    QString err;
};

// qm530ctl without a terminal, as a script runs it.
ToolRun runTool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(QM530CTL_PATH), arguments);
    // Closing standard input gives the tool an end of file, so a question can't leave it waiting
    // for an answer.
    process.closeWriteChannel();
    ToolRun run;
    // Also false when the program could not be started. After a timeout the second wait lets the
    // killed process end before its QProcess is destroyed; the caller gets -1 and empty texts.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A file that can't be opened reads as empty, just like a file without content.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// Every minute of the day holds an event; seed varies the texts by weekday.
std::vector<ScheduleEvent> fullDay(int seed) {
    std::vector<ScheduleEvent> day;
    for (int m = 0; m < 1440; ++m) {
        // Wednesday has seed 3, so 08:00 (m = 480) gives k = 513: Voice, selection 514, OFF,
        // channels 1010.
        const int k = m + seed * 11;
        day.push_back(
            tableEvent(twoDigits(m / 60) + ":" + twoDigits(m % 60), k % 3 == 0 ? "Voice" : "Melody",
                       std::to_string(1 + k % 999), k % 4 == 0 ? "ON" : (k % 4 == 1 ? "OFF" : ""),
                       std::string(1, '0' + k % 2) + "01" + std::string(1, '0' + k / 2 % 2)));
    }
    return day;
}

} // namespace

class CsvToolWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theToolWritesAndReadsTheWindowsCsv() {
        // Declared before the window, so the folder is removed only after the window is gone.
        QTemporaryDir dir;
        const QString schedule = dir.filePath(u"week.mdb"_s);
        const QString copy = dir.filePath(u"copy.mdb"_s);
        const QString windowCsv = dir.filePath(u"window.csv"_s);
        const QString toolCsv = dir.filePath(u"tool.csv"_s);

        std::array<std::vector<ScheduleEvent>, 7> week;
        test::MainWindowHarness window;
        window.fileChooser().saveTarget = copy; // an empty week, to import into
        window.menuAction(u"&File"_s, u"&Save\tCtrl+S"_s)->trigger();
        window.commands().documents().fileNew();
        for (const Weekday day : kAllWeekdays) {
            window.setWeekday(day, fullDay(weekdayNumber(day)));
            // The expected week is read back from the window, not taken from fullDay. Weekday
            // numbers start at 1, array indexes at 0.
            week[static_cast<std::size_t>(weekdayNumber(day) - 1)] = window.weekdayEvents(day);
        }
        // What an Upload leaves where two events shared a minute.
        week[2][480].MelodyVoice = "Melody";
        // fullDay stops at selection 999, so this value occurs nowhere else in the week.
        week[2][480].Selection = "1023";
        window.setWeekday(Weekday::Wednesday, week[2]);
        window.fileChooser().saveTarget = schedule;
        window.menuAction(u"&File"_s, u"&Save\tCtrl+S"_s)->trigger();
        QVERIFY(window.shownMessages().empty());

        auto chooser = std::make_unique<ScriptedCsvChooser>();
        chooser->exportFile = windowCsv;
        // The week commands take over the chooser below; this reference still reaches it for the
        // import at the end.
        ScriptedCsvChooser& csvFiles = *chooser;
        window.commands().week().setCsvFileChooser(std::move(chooser));
        window.menuAction(u"&File"_s, u"&Export CSV..."_s)->trigger();
        QVERIFY(window.shownMessages().empty());

        const ToolRun exported = runTool({u"export"_s, schedule, toolCsv});
        QVERIFY2(exported.exit == 0, qPrintable(exported.err));
        const QByteArray windowBytes = bytesOf(windowCsv);
        // One header and 7 * 1440 events make 10081 line ends. An unreadable file fails here,
        // before the two exports are compared.
        QCOMPARE(windowBytes.count("\r\n"), 7 * 1440 + 1);
        QVERIFY(windowBytes.contains("Wednesday,08:00,Melody,1023,"));
        QVERIFY(bytesOf(toolCsv) == windowBytes);

        // The preview is printed even though the import is refused, and it shows Monday of the
        // copy still at 0 events.
        const ToolRun refused = runTool({u"import"_s, windowCsv, copy});
        QCOMPARE(refused.exit, 2); // no terminal to ask, no --yes
        QVERIFY2(refused.out.contains(u"Monday     0     1440  1440: 00:00, 00:01, 00:02, ..."_s),
                 qPrintable(refused.out));
        const ToolRun imported = runTool({u"import"_s, windowCsv, copy, u"--yes"_s});
        QVERIFY2(imported.exit == 0, qPrintable(imported.err));

        window.commands().documents().openFile(copy);
        QCOMPARE(window.commands().documents().fileCommands().userFileInUse(), copy);
        for (const Weekday day : kAllWeekdays)
            QCOMPARE(window.weekdayEvents(day),
                     week[static_cast<std::size_t>(weekdayNumber(day) - 1)]);
        // And the window reads what the tool wrote.
        csvFiles.importFile = toolCsv;
        // Starts false, so the test also fails if the confirmation is never asked.
        bool unchanged = false;
        window.commands().week().setImportConfirmation(
            [&](const ImportPreview& preview, const QString&) {
                unchanged = std::all_of(preview.begin(), preview.end(),
                                        [](const WeekdayChange& c) { return c.unchanged(); });
                // Declines the import: the preview alone tells whether the tool's CSV matches the
                // open week.
                return false;
            });
        window.menuAction(u"&File"_s, u"&Import CSV..."_s)->trigger();
        QVERIFY(unchanged);
    }

    void theToolNamesABadLineAndWritesNothing() {
        QTemporaryDir dir;
        const QString schedule = dir.filePath(u"week.mdb"_s);
        const QString csv = dir.filePath(u"bad.csv"_s);
        {
            // The inner block ends the window before the tool works on its file.
            test::MainWindowHarness window;
            window.setWeekday(Weekday::Monday, {tableEvent("08:00", "Voice", "2")});
            window.fileChooser().saveTarget = schedule;
            window.menuAction(u"&File"_s, u"&Save\tCtrl+S"_s)->trigger();
        }
        const QByteArray before = bytesOf(schedule);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("weekday,time,sound,selection,ac,ch1,ch2,ch3,ch4\r\n"
                   "Monday,07:00,Melody,1,,0,0,0,0\r\n"
                   "Tuesday,25:00,Melody,1,,0,0,0,0\r\n");
        // Closing flushes the text to disk before the tool reads it.
        file.close();

        const ToolRun run = runTool({u"import"_s, csv, schedule, u"--yes"_s});
        QCOMPARE(run.exit, 5);
        QVERIFY2(run.err.contains(u"Line 3: time \"25:00\""_s), qPrintable(run.err));
        QVERIFY2(run.err.contains(u"Nothing was imported"_s), qPrintable(run.err));
        QVERIFY(bytesOf(schedule) == before);

        const QString out = dir.filePath(u"out.csv"_s);
        // The bad CSV serves as the existing file because it differs from any export of this
        // schedule, so an overwrite would show.
        QVERIFY(QFile::copy(csv, out));
        const ToolRun kept = runTool({u"export"_s, schedule, out});
        QCOMPARE(kept.exit, 5); // exists: only with --force
        QVERIFY(bytesOf(out) == bytesOf(csv));
        QCOMPARE(runTool({u"export"_s, schedule, out, u"--force"_s}).exit, 0);
        // The forced export replaces the whole file, and Monday 07:00 from the failed import is
        // not in it.
        QCOMPARE(bytesOf(out), QByteArray("weekday,time,sound,selection,ac,ch1,ch2,ch3,ch4\r\n"
                                          "Monday,08:00,Voice,2,,0,0,0,0\r\n"));
    }
};

QM530_TEST_MAIN(CsvToolWindowTest)
#include "CsvToolWindowTest.moc"
