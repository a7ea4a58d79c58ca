// qm530ctl as a user runs it: the real executable against the simulator on a
// pty, no display, schedule files checked with the sqlite3 tool.
#include "SimulatorProcess.h"
#include "StorageTestSupport.h"
#include "TestEnvironment.h"
#include "TransferTestSupport.h"

#include "adapters/odbc/OdbcScheduleStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {
namespace {

struct ToolRun {
    // Stays -1 when the tool crashed, was killed or did not end in time. The tests below expect 0
    // for success, 1 for a difference found by diff, 2 for wrong usage, 3 for a port that cannot
    // be opened, 4 for a device failure and 5 for a file error.
    int exit = -1;
    QString out;
    QString err;
};

// Lets a failed check print the whole run when it ends in "<< run".
std::ostream& operator<<(std::ostream& stream, const ToolRun& run) {
    return stream << "exit " << run.exit << "\nstdout:\n"
                  << run.out.toStdString() << "stderr:\n"
                  << run.err.toStdString();
}

// Runs qm530ctl with no display at all, as cron would.
ToolRun runTool(const QStringList& arguments, const QProcessEnvironment& extra = {},
                const QString& workingFolder = {}) {
    // The tool inherits this process's environment, so a folder variable such as XDG_CONFIG_HOME
    // means the same to both. The display variables are taken out first and the caller's extra
    // ones put in last, so an extra value wins over an inherited one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& key : extra.keys())
        environment.insert(key, extra.value(key));
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(QM530CTL_PATH), arguments);
    process.closeWriteChannel(); // no terminal to answer questions
    ToolRun run;
    // Also false when the tool could not be started at all, which is then reported with the same
    // text. The second wait after kill lets the process end before its QProcess object is
    // destroyed.
    if (!process.waitForFinished(90000)) {
        process.kill();
        process.waitForFinished();
        run.err = u"qm530ctl did not end"_s;
        return run;
    }
    // The exit code means nothing after a crash, so a crash keeps the -1 that no test takes for a
    // status.
    run.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Makes an SQL text literal by doubling each single quote: O'x becomes 'O''x'. Without it a quote
// in a value would end the literal early.
std::string sqlQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// A schedule file holding the week, written by the sqlite3 tool into a copy of the template.
std::string writeWeekFile(const std::string& folder, const std::string& name,
                          const WeekTables& week) {
    const std::string path = copyOfTemplate(folder, name);
    // All inserts are gathered into one text and run by a single call of the sqlite3 tool. The row
    // number becomes the ID, which storedRows later sorts by.
    std::string sql;
    for (Weekday day : kAllWeekdays) {
        const ScheduleTable& table = week.weekday(day);
        for (int r = 1; r <= table.count(); ++r) {
            const ScheduleEvent& e = table.row(r);
            sql += "insert into " + std::string(weekdayName(day)) + " values (" +
                   std::to_string(r) + "," + sqlQuoted(e.Time) + "," + sqlQuoted(e.MelodyVoice) +
                   "," + sqlQuoted(e.Selection) + "," + sqlQuoted(e.AC) + "," + sqlQuoted(e.ch1) +
                   "," + sqlQuoted(e.ch2) + "," + sqlQuoted(e.ch3) + "," + sqlQuoted(e.ch4) + ");";
        }
    }
    sqlite(path, sql);
    return path;
}

// The rows of a weekday as the sqlite3 tool reads them.
std::string storedRows(const std::string& file, Weekday day) {
    // The ID is used for the order but not selected, so the comparison with expectedRows covers
    // the order and contents of the events and not how the rows are numbered.
    return sqlite(file, "select Time, MelodyVoice, Selection, AC, ch1, ch2, ch3, ch4 from " +
                            std::string(weekdayName(day)) + " order by ID");
}

std::string expectedRows(const ScheduleTable& table) {
    // Builds the text the sqlite3 tool prints by default: fields parted by "|", one row per line.
    // An event at 07:59 with Melody 300, AC OFF and all channels on gives
    // "07:59|Melody|300|OFF|1|1|1|1" after the padding of the time. A weekday without events gives
    // an empty text, as an empty table does.
    std::string rows;
    for (const ScheduleEvent& e : eventsOf(table))
        rows += e.Time + "|" + e.MelodyVoice + "|" + e.Selection + "|" + e.AC + "|" + e.ch1 + "|" +
                e.ch2 + "|" + e.ch3 + "|" + e.ch4 + "\n";
    return rows;
}

// The simulator's tables text for a week, to start it with.
QString deviceFileOf(const std::string& folder, const WeekTables& week) {
    const QString path = q(folder + "/device.txt");
    // The file has a fixed name in the test's folder, so a second call replaces the first week. A
    // failed write is recorded, but the path is still returned.
    EXPECT_TRUE(writeSimulatorTables(path, deviceWeekOf(week)));
    return path;
}

QStringList filesUnder(const QString& folder) {
    QStringList files;
    // Looks into subfolders and at hidden files, so a leftover temporary file is found wherever it
    // lies below the folder. Folders themselves are not listed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Gives each test its own folder, a sample week and a simulator that is not yet running. A test
// starts the simulator first, since withPort asks it for its device path, and then runs the tool
// against it. What the device holds afterwards is read from the dump file, what a file holds
// through the sqlite3 tool.
class ControlToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = freshFolder();
        m_week = sampleWeek();
    }

    // The simulator without line-time emulation; its tables are dumped to device.dump.
    bool startSimulator(const QString& fault = {}, const QString& loadFile = {}) {
        SimulatorProcess::Options options;
        options.fault = fault;
        options.loadFile = loadFile;
        options.dumpFile = dumpPath();
        return m_simulator.start(options);
    }
    QString dumpPath() const { return q(m_folder + "/device.dump"); }
    // Puts the port option before the command. Call it only once the simulator runs, as the path
    // belongs to the running one.
    QStringList withPort(QStringList arguments) const {
        return QStringList{u"--port"_s, m_simulator.devicePath()} + arguments;
    }
    // Only builds the name; nothing is created, so tests also use it for files and ports that must
    // not exist.
    QString path(const char* name) const { return q(m_folder + "/" + name); }

    std::string m_folder;
    // The week that the files are written from and the simulated device is loaded with, and so the
    // expected value on both sides.
    std::unique_ptr<WeekTables> m_week;
    SimulatorProcess m_simulator;
};

TEST_F(ControlToolTest, SendsAFullWeekAndVerifiesIt) {
    ASSERT_TRUE(startSimulator());
    const std::string file = writeWeekFile(m_folder, "week.mdb", *m_week);
    const ToolRun run = runTool(withPort({u"send"_s, q(file), u"--verify"_s}));
    ASSERT_EQ(run.exit, 0) << run;
    EXPECT_TRUE(run.out.contains(u"Downloading complete"_s)) << run;
    EXPECT_TRUE(run.out.contains(u"Verified: Monday\u2013Sunday match the device."_s)) << run;
    // Without a terminal: one line per weekday and direction.
    EXPECT_EQ(run.err.count(u"of 8644 bytes sent\n"_s), 7) << run;
    // 8644 is the 1440 slots of 6 bytes, 8640, and 4 bytes around them. The received lines come
    // from --verify, which reads each weekday back after sending.
    EXPECT_EQ(run.err.count(u"8644 of 8644 bytes received\n"_s), 7) << run;

    const auto device = readSimulatorDump(dumpPath());
    ASSERT_TRUE(device);
    // Compares what the simulator really stored, so the test does not rest on the tool's own word
    // that the week was verified.
    EXPECT_EQ(*device, deviceWeekOf(*m_week));
}

TEST_F(ControlToolTest, ReceivesIntoANewFileAndLeavesTheUsersOdbcIniAlone) {
    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    // The user's own data source file, kept by hand.
    const QByteArray userIni = "# mine, keep it\n[Other]\nDriver   =   SQLite3\n";
    const QString userIniPath = path("user-odbc.ini");
    {
        // The block closes the file, and so writes out its contents, before the tool starts.
        QFile ini(userIniPath);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(userIni);
    }
    QProcessEnvironment environment;
    // ODBCINI is the variable by which unixODBC finds the user's data source file, so the tool
    // gets this file as the user's own.
    environment.insert(u"ODBCINI"_s, userIniPath);

    const QString file = path("new.mdb");
    const ToolRun run = runTool(withPort({u"receive"_s, file}), environment);
    ASSERT_EQ(run.exit, 0) << run;
    EXPECT_TRUE(run.out.contains(u"Uploading complete"_s)) << run;
    for (Weekday day : kAllWeekdays)
        EXPECT_EQ(storedRows(file.toStdString(), day), expectedRows(m_week->weekday(day)))
            << weekdayName(day);

    QFile ini(userIniPath);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), userIni);
    // Nothing but the new file is left in the folder.
    EXPECT_EQ(QDir(q(m_folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"device.dump"_s, u"device.txt"_s, u"new.mdb"_s, u"user-odbc.ini"_s}));
}

TEST_F(ControlToolTest, ReplacesAnExistingFileOnlyWhenForced) {
    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    auto old = std::make_unique<WeekTables>();
    // The old file gets other weekdays' events: its Monday is the sample's Saturday and its
    // Tuesday the sample's Sunday. So rows kept from the file can be told from rows read from the
    // device.
    old->weekday(Weekday::Monday) = m_week->weekday(Weekday::Saturday);
    old->weekday(Weekday::Tuesday) = m_week->weekday(Weekday::Sunday);
    const std::string file = writeWeekFile(m_folder, "old.mdb", *old);
    const std::string before = fileBytes(file);

    const ToolRun refused = runTool(withPort({u"receive"_s, q(file), u"--days"_s, u"mon"_s}));
    EXPECT_EQ(refused.exit, 5) << refused;
    EXPECT_TRUE(refused.err.contains(u"exists already; use --force"_s)) << refused;
    // The refusal must leave the file the same byte for byte, not merely with the same rows.
    EXPECT_EQ(fileBytes(file), before);

    const ToolRun forced =
        runTool(withPort({u"receive"_s, q(file), u"--days"_s, u"mon"_s, u"--force"_s}));
    ASSERT_EQ(forced.exit, 0) << forced;
    EXPECT_EQ(storedRows(file, Weekday::Monday), expectedRows(m_week->weekday(Weekday::Monday)));
    // A weekday not read keeps its rows.
    EXPECT_EQ(storedRows(file, Weekday::Tuesday), expectedRows(old->weekday(Weekday::Tuesday)));
}

// The exact values of every weekday but Monday, as the sqlite3 tool reads them.
std::string valuesBesideMonday(const std::string& file) {
    // hex shows each text whole, even past a null character where plain output could stop, and
    // quote tells the number 3 from the text '3'. The weekday's name in front of each row ties it
    // to its table.
    std::string values;
    for (Weekday day : kAllWeekdays)
        if (day != Weekday::Monday)
            values += sqlite(file, "select '" + std::string(weekdayName(day)) +
                                       "', ID, hex(Time), hex(MelodyVoice), quote(Selection), "
                                       "hex(AC), ch1, ch2, ch3, ch4 from " +
                                       std::string(weekdayName(day)) + " order by ID");
    return values;
}

// Files whose other weekdays the save once spoiled: each must come through a
// receive of Monday alone exactly as it was, Monday replaced.
struct UntouchedCase {
    // Becomes part of the test's name, so only letters and digits may be used.
    const char* name;
    std::string encoding;
    std::string tuesday; // SQL that fills the Tuesday table
};
// Makes GoogleTest print the case by its name; otherwise it would print the raw bytes of the
// struct.
void PrintTo(const UntouchedCase& c, std::ostream* out) {
    *out << c.name;
}

class ReceiveKeepsOtherWeekdaysTest : public ControlToolTest,
                                      public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(ReceiveKeepsOtherWeekdaysTest, ExactlyAsTheyWere) {
    const UntouchedCase& c = GetParam();
    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    const std::string file = m_folder + "/old.mdb";
    // The encoding must come first, since SQLite fixes it when the database is created and ignores
    // a later change. Monday gets no rows here, so those found after the run come from the device.
    // The Wednesday row adds characters outside ASCII to each case, whatever the Tuesday rows
    // hold.
    sqlite(file, "pragma encoding = '" + c.encoding + "';" + weekSchema() + c.tuesday +
                     "insert into Wednesday values (1, '           07:00', 'caf\xc3\xa9 "
                     "\xe2\x99\xaa', 3, 'ON', 1, 0, 0, 1);");
    const std::string before = valuesBesideMonday(file);

    const ToolRun run =
        runTool(withPort({u"receive"_s, q(file), u"--days"_s, u"mon"_s, u"--force"_s}));
    ASSERT_EQ(run.exit, 0) << run;
    EXPECT_EQ(storedRows(file, Weekday::Monday), expectedRows(m_week->weekday(Weekday::Monday)));
    // Compares the values, not the file's bytes, because the new Monday changes the file.
    EXPECT_EQ(valuesBesideMonday(file), before);
}

// The recursive query counts from 1 to 1440 and inserts one row for each number, all at 08:00. Row
// 700 gets a text of 700000 letters, made by the precision in printf, which repeats the character.
// The constant stands above the list of cases so that it is built before they use it.
const std::string kFullTuesday =
    "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1440) insert into "
    "Tuesday select i, '           08:00', case i when 700 then printf('%.*c', 700000, 'v') else "
    "'Melody' end, 1, 'ON', 1, 0, 0, 0 from n;";

// The three cases differ in what is hard to carry over: the number of rows and the length of one
// text, a database stored in UTF-16, and a text with a null character in its middle.
INSTANTIATE_TEST_SUITE_P(
    Files, ReceiveKeepsOtherWeekdaysTest,
    ::testing::Values(UntouchedCase{"AFullDayWithALongText", "UTF-8", kFullTuesday},
                      UntouchedCase{"Utf16", "UTF-16le",
                                    "insert into Tuesday values (1, '           09:30', "
                                    "'Voice \xe9\x9f\xb3', 12, 'OFF', 0, 1, 0, 0);"},
                      UntouchedCase{"TextsHoldingANul", "UTF-8",
                                    "insert into Tuesday values (1, '           10:00', 'Mel' || "
                                    "char(0) || 'ody', 2, '', 0, 0, 1, 0);"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ControlToolTest, ReceiveIntoAFolderMakesDatedBackupsThatNeverOverwrite) {
    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    const QString folder = path("backups");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Two runs one after the other usually fall into the same minute and so ask for the same name.
    // Two files must be there afterwards, which shows that the second run did not overwrite the
    // first.
    for (int i = 0; i < 2; ++i) {
        const ToolRun run = runTool(withPort({u"receive"_s, folder, u"--days"_s, u"wed"_s}));
        ASSERT_EQ(run.exit, 0) << run;
    }
    const QStringList backups = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 2) << backups.join(u' ').toStdString();
    // The "-2" is optional because the minute may change between the two runs, and then both names
    // are plain. The digits stand for year, month, day and the time as four digits.
    const QRegularExpression name(u"^qm530-backup-\\d{4}-\\d\\d-\\d\\d-\\d{4}(-2)?\\.mdb$"_s);
    for (const QString& backup : backups) {
        EXPECT_TRUE(name.match(backup).hasMatch()) << backup.toStdString();
        EXPECT_EQ(storedRows(QDir(folder).filePath(backup).toStdString(), Weekday::Wednesday),
                  expectedRows(m_week->weekday(Weekday::Wednesday)));
    }
}

TEST_F(ControlToolTest, DiffSaysWhetherTheDeviceHoldsTheFile) {
    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    const std::string file = writeWeekFile(m_folder, "week.mdb", *m_week);
    // Rows the device holds the same way are no difference: a second event in
    // the same minute that adds nothing, and a time the device has no minute for.
    sqlite(file, "insert into Friday values (2, '           12:00', '', 0, 'ON', 0, 0, 0, 1);"
                 "insert into Friday values (3, '           24:00', 'Voice', 5, '', 0, 0, 0, 0);");
    const ToolRun equal = runTool(withPort({u"diff"_s, q(file)}));
    EXPECT_EQ(equal.exit, 0) << equal;
    EXPECT_TRUE(equal.out.contains(u"the device holds what"_s)) << equal;

    // The first change gives one event another Selection, the second leaves a whole weekday
    // without events in the file. So the report has to show both a changed event and one that only
    // the device holds.
    sqlite(file, "update Tuesday set Selection = 301 where ID = 1;"
                 "delete from Sunday;");
    // Exit 1 says that the week was compared and differs, which a script can tell from the
    // statuses 2 to 5 of a run that failed.
    const ToolRun different = runTool(withPort({u"diff"_s, q(file), u"--days"_s, u"tue,sun"_s}));
    EXPECT_EQ(different.exit, 1) << different;
    EXPECT_TRUE(different.out.contains(
        u"Tuesday 07:59  file: Melody 301, AC OFF, ch 1111  device: Melody 300, AC OFF, ch 1111"_s))
        << different;
    EXPECT_TRUE(
        different.out.contains(u"Sunday 10:10  file: none  device: Voice 7, AC OFF, ch 1100"_s))
        << different;

    const ToolRun json =
        runTool(withPort({u"--json"_s, u"diff"_s, q(file), u"--days"_s, u"tue"_s}));
    EXPECT_EQ(json.exit, 1) << json;
    const QJsonObject result = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // The default of true makes the check fail when the key is missing, so an absent answer does
    // not pass as "not equal".
    EXPECT_FALSE(result.value(u"equal"_s).toBool(true)) << json;
    EXPECT_EQ(result.value(u"differences"_s).toArray().size(), 1) << json;
}

TEST_F(ControlToolTest, SetsTheClockToThePcsClock) {
    ASSERT_TRUE(startSimulator());
    // First something far from the PC's clock, so that set-now shows.
    const QDateTime now = QDateTime::currentDateTime();
    // Three days and an hour ahead is 73 hours, far from the right time in either direction of a
    // 7-day clock. In the last hour of the day the time wraps while the weekday stays: at 23:30
    // the text names 00:30 three days on, which is still 49 hours ahead. The C locale keeps the
    // weekday's name English on any machine.
    const QString far = QLocale::c().toString(now.addDays(3), u"ddd"_s) + u" "_s +
                        now.addSecs(3600).time().toString(u"HH:mm:ss"_s);
    ASSERT_EQ(runTool(withPort({u"clock"_s, u"--set"_s, far})).exit, 0);
    const ToolRun wrong = runTool(withPort({u"clock"_s, u"--json"_s}));
    ASSERT_EQ(wrong.exit, 0) << wrong;
    // A missing value reads as 0 and fails the check, so the large offset must really be in the
    // answer.
    EXPECT_GT(
        std::abs(
            QJsonDocument::fromJson(wrong.out.toUtf8()).object().value(u"offsetSeconds"_s).toInt()),
        3600)
        << wrong;

    const ToolRun set = runTool(withPort({u"clock"_s, u"--set-now"_s}));
    ASSERT_EQ(set.exit, 0) << set;
    EXPECT_TRUE(m_simulator.waitForLine(
        u"clock set to "_s + QLocale::c().toString(QDateTime::currentDateTime(), u"dddd"_s)));
    const ToolRun read = runTool(withPort({u"clock"_s, u"--json"_s}));
    ASSERT_EQ(read.exit, 0) << read;
    const QJsonObject result = QJsonDocument::fromJson(read.out.toUtf8()).object();
    // One second is allowed for the time between the set and the read. The default of 99 makes a
    // missing value fail.
    EXPECT_LE(std::abs(result.value(u"offsetSeconds"_s).toInt(99)), 1) << read;
}

TEST_F(ControlToolTest, SetsAGivenClockOnThePortOfTheSettings) {
    ASSERT_TRUE(startSimulator());
    QProcessEnvironment environment;
    // No --port is given here, so the tool can find the simulator only through this variable.
    environment.insert(u"QM530_COM1"_s, m_simulator.devicePath());
    const ToolRun run = runTool({u"clock"_s, u"--set"_s, u"Wed 07:05:09"_s}, environment);
    ASSERT_EQ(run.exit, 0) << run;
    EXPECT_TRUE(m_simulator.waitForLine(u"clock set to Wednesday 07:05:09"_s));
}

TEST_F(ControlToolTest, ClearEmptiesTheDeviceOnlyWhenConfirmed) {
    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    const ToolRun refused = runTool(withPort({u"clear"_s}));
    EXPECT_EQ(refused.exit, 2) << refused;
    EXPECT_TRUE(refused.err.contains(u"needs --yes"_s)) << refused;
    // The device's own log shows that nothing was stored, so the refusal came before any weekday
    // was cleared.
    EXPECT_FALSE(m_simulator.hasLine(u"stored table"_s));

    const ToolRun cleared = runTool(withPort({u"clear"_s, u"--yes"_s}));
    ASSERT_EQ(cleared.exit, 0) << cleared;
    const auto device = readSimulatorDump(dumpPath());
    ASSERT_TRUE(device);
    for (const auto& table : *device)
        EXPECT_TRUE(table.empty());
}

TEST_F(ControlToolTest, AStoppedRunLeavesNoDataSourceFileBehind) {
    ASSERT_TRUE(startSimulator());
    const std::string file = writeWeekFile(m_folder, "week.mdb", *m_week);
    const QString runtime = path("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    // The process is started by hand because runTool waits for the end, and this run has to be
    // stopped halfway. The runtime folder is new and empty, so any file found in it was made by
    // this run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    QProcess process;
    process.setProcessEnvironment(environment);
    // waitForReadyRead watches only the current read channel, and the progress lines come on
    // standard error.
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(QM530CTL_PATH), withPort({u"send"_s, q(file)}));
    // The first weekday is through: the data source is in use.
    QByteArray progress;
    // Ends when Monday's line is there, or when nothing arrives for 5 seconds or the tool ends;
    // the check after the loop tells these apart.
    while (!progress.contains("Monday: ") && process.waitForReadyRead(5000))
        progress += process.readAllStandardError();
    ASSERT_TRUE(progress.contains("Monday: ")) << progress.toStdString();
    // Exactly one file must exist while the tool works. Without this check the empty folder at the
    // end would prove nothing, as the file might have been put elsewhere.
    const QStringList during = filesUnder(runtime);
    ASSERT_EQ(during.size(), 1) << progress.toStdString();
    EXPECT_TRUE(during.front().endsWith(u".ini"_s)) << during.front().toStdString();
    // Sends SIGTERM, which a program can catch, so the tool has the chance to remove its file. Qt
    // reports a process ended by a signal as CrashExit, so the tool must still die by the signal
    // after its cleanup and not exit normally.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit); // ended by the signal, as asked
    EXPECT_EQ(filesUnder(runtime), QStringList()) << filesUnder(runtime).join(u' ').toStdString();
}

TEST_F(ControlToolTest, PortErrors) {
    // This part needs no simulator, since the path does not exist.
    const ToolRun missing = runTool({u"--port"_s, path("no-such-tty"), u"clock"_s});
    EXPECT_EQ(missing.exit, 3) << missing;
    EXPECT_TRUE(missing.err.contains(u"Serial Port Open Fail: "_s + path("no-such-tty") +
                                     u" does not exist."_s))
        << missing;

    ASSERT_TRUE(startSimulator());
    // The port is held open until the test ends, so the tool meets a device that exists but is
    // taken.
    QSerialPort holder(m_simulator.devicePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    const std::string file = writeWeekFile(m_folder, "week.mdb", *m_week);
    const ToolRun busy = runTool(withPort({u"send"_s, q(file), u"--days"_s, u"mon"_s}));
    EXPECT_EQ(busy.exit, 3) << busy;
    EXPECT_TRUE(busy.err.contains(u"in use by another program"_s)) << busy;
}

TEST_F(ControlToolTest, ARelativePortIsAPathFromTheWorkingFolder) {
    ASSERT_TRUE(startSimulator());
    // The link lies in the test's folder, which is also the working folder of the run. The bare
    // name "tty-link" therefore leads to the simulator only if it is taken from there.
    ASSERT_TRUE(QFile::link(m_simulator.devicePath(), path("tty-link")));
    const ToolRun run =
        runTool({u"--port"_s, u"tty-link"_s, u"clock"_s, u"--json"_s}, {}, q(m_folder));
    EXPECT_EQ(run.exit, 0) << run;
}

// Names that would reach another file, or no regular file at all, are refused
// before the device is asked, and the files stay as they were.
TEST_F(ControlToolTest, NamesThatReachNoScheduleFileAreRefusedAtOnce) {
    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    const std::string week = writeWeekFile(m_folder, "w.mdb", *m_week);
    const std::string before = fileBytes(week);
    // Makes two files whose names differ from w.mdb only by a white-space character at the end. A
    // tool that trimmed such a name would, with --force, replace w.mdb, so the bytes of w.mdb are
    // compared at the end.
    for (const char* trimmed : {"w.mdb\v", "w.mdb\f"})
        ASSERT_TRUE(QFile::copy(q(week), path(trimmed)));
    // Opening a pipe that nobody writes to blocks, and reading /dev/zero never ends. A tool that
    // tried either would hang until runTool gives up, and the exit status would be -1 instead of
    // 5.
    ASSERT_EQ(::mkfifo(path("pipe").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path("zero-link")));

    struct Refusal {
        QStringList arguments;
        QString message;
    };
    const std::vector<Refusal> refusals = {
        {{u"receive"_s, path("w.mdb\v"), u"--force"_s}, u"vertical tab"_s},
        {{u"receive"_s, path("w.mdb\f"), u"--force"_s}, u"form feed"_s},
        {{u"receive"_s, path("new.mdb\v")}, u"vertical tab"_s},
        {{u"receive"_s, path("pipe"), u"--force"_s}, u"not a regular file"_s},
        {{u"send"_s, path("pipe")}, u"not a regular file"_s},
        {{u"send"_s, path("zero-link")}, u"not a regular file"_s},
        {{u"diff"_s, path("zero-link")}, u"not a regular file"_s},
    };
    for (const Refusal& refusal : refusals) {
        const ToolRun run = runTool(withPort(refusal.arguments));
        EXPECT_EQ(run.exit, 5) << run;
        EXPECT_TRUE(run.err.contains(refusal.message)) << run;
    }
    EXPECT_EQ(fileBytes(week), before);
    // The refused name must not have been created either, although nothing stood in its way on the
    // disk.
    EXPECT_FALSE(QFile::exists(path("new.mdb\v")));
}

TEST_F(ControlToolTest, ANewFileAtTheLongestPathIsWrittenOrTheLimitIsNamed) {
    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    // The folder is chosen so that it, the slash and the file name together have exactly the
    // greatest length the store takes.
    const std::string longest =
        folderForPathOfLength(m_folder, OdbcScheduleStore::kMaxPathBytes, "week.mdb") + "/week.mdb";
    const ToolRun written = runTool(withPort({u"receive"_s, q(longest), u"--days"_s, u"mon"_s}));
    ASSERT_EQ(written.exit, 0) << written;
    EXPECT_EQ(storedRows(longest, Weekday::Monday), expectedRows(m_week->weekday(Weekday::Monday)));

    // A name shorter than any temporary one at that length: the limit says why.
    const std::string shortName =
        folderForPathOfLength(m_folder, OdbcScheduleStore::kMaxPathBytes, "w.db") + "/w.db";
    const ToolRun refused = runTool(withPort({u"receive"_s, q(shortName), u"--days"_s, u"mon"_s}));
    EXPECT_EQ(refused.exit, 5) << refused;
    EXPECT_TRUE(refused.err.contains(u"at most 504 bytes"_s)) << refused;
    EXPECT_FALSE(QFile::exists(q(shortName)));
}

TEST_F(ControlToolTest, PortsNamesThePortItWouldUse) {
    QProcessEnvironment environment;
    // The port need not exist: the command has to name it as the default, not open it.
    environment.insert(u"QM530_COM1"_s, u"/dev/ttyUSB7"_s);
    const ToolRun run = runTool({u"ports"_s, u"--json"_s}, environment);
    ASSERT_EQ(run.exit, 0) << run;
    const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(result.value(u"default"_s).toString(), u"/dev/ttyUSB7"_s) << run;
    EXPECT_TRUE(result.value(u"ports"_s).isArray()) << run;
}

TEST_F(ControlToolTest, UsageErrorsSayWhy) {
    const ToolRun run = runTool({u"send"_s, u"--days"_s, u"mon"_s});
    EXPECT_EQ(run.exit, 2) << run;
    EXPECT_TRUE(run.err.contains(u"qm530ctl: send needs a schedule file"_s)) << run;
    EXPECT_TRUE(run.err.contains(u"usage: qm530ctl"_s)) << run;
    // Standard output stays empty, so a script that reads it gets no usage text in place of data.
    EXPECT_TRUE(run.out.isEmpty()) << run;

    // With --json the reason goes to standard output as a field, without the program's name in
    // front.
    const ToolRun json = runTool({u"--json"_s, u"send"_s});
    EXPECT_EQ(json.exit, 2) << json;
    EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).object().value(u"reason"_s).toString(),
              u"send needs a schedule file"_s)
        << json;
}

TEST_F(ControlToolTest, AMissingScheduleFileIsAFileError) {
    ASSERT_TRUE(startSimulator());
    const ToolRun run = runTool(withPort({u"send"_s, path("none.mdb")}));
    EXPECT_EQ(run.exit, 5) << run;
    EXPECT_TRUE(run.err.contains(u"does not exist"_s)) << run;
    // SQLite by default creates a database that it is asked to open and does not find, so a
    // mistyped name could leave an empty file behind.
    EXPECT_FALSE(QFile::exists(path("none.mdb")));
}

// Where the port came from, as the error says it: the option, the environment, the settings.
TEST_F(ControlToolTest, PortErrorsSayWhereThePortCameFrom) {
    struct Case {
        const char* name;
        const char* origin;
    };
    // The name serves twice: as the file name of a port that does not exist, and to choose how
    // this case passes the port to the tool.
    const Case cases[] = {
        {"option-tty", "from --port)"},
        {"environment-tty", "from QM530_COM1; use --port)"},
        {"settings-tty", "from the settings; use --port)"},
    };
    // The settings of the tool's run: COM1 set, as Port... in the window would.
    const QString settingsFolder =
        qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Local AppWizard-Generated Applications"_s;
    ASSERT_TRUE(QDir().mkpath(settingsFolder));
    {
        // The block closes the stream and so writes out the file before the first run.
        std::ofstream settings(QString(settingsFolder + u"/QM530.conf"_s).toStdString());
        settings << "[Serial]\nCom1Device=" << path("settings-tty").toStdString() << "\n";
    }
    // The settings file is there in all three cases, so the first two also show that the option
    // and the variable go before it.
    for (const Case& c : cases) {
        const QString tty = path(c.name);
        QStringList arguments{u"clock"_s};
        QProcessEnvironment environment;
        if (std::string_view(c.name) == "option-tty")
            arguments = QStringList{u"--port"_s, tty} + arguments;
        if (std::string_view(c.name) == "environment-tty")
            environment.insert(u"QM530_COM1"_s, tty);
        const ToolRun run = runTool(arguments, environment);
        EXPECT_EQ(run.exit, 3) << c.name << run;
        EXPECT_TRUE(run.err.contains(u"does not exist. (on "_s + tty + u", "_s +
                                     QString::fromLatin1(c.origin)))
            << c.name << run;
    }
    // The settings folder is not the test's own, so a file left there would give later tests this
    // port.
    QFile::remove(settingsFolder + u"/QM530.conf"_s);
}

// A line cut in the middle of a week: the weekdays already through are named.
TEST_F(ControlToolTest, ALineCutMidWeekNamesTheWeekdaysAlreadyThrough) {
    struct Case {
        const char* command;
        const char* through;
    };
    const Case cases[] = {
        {"send", " was closed: the line went away during Tuesday. Monday reached the device "
                 "before."},
        {"receive", " was closed: the line went away during Tuesday. Monday arrived before."},
    };
    const std::string file = writeWeekFile(m_folder, "week.mdb", *m_week);
    // Sending and receiving are cut the same way, each with a simulator of its own, because the
    // cut ends it for good.
    for (const Case& c : cases) {
        // With line times, a weekday takes seconds: the cut lands in Tuesday.
        SimulatorProcess simulator;
        SimulatorProcess::Options options;
        options.fast = false;
        options.loadFile = deviceFileOf(m_folder, *m_week);
        ASSERT_TRUE(simulator.start(options));
        const std::string_view command(c.command);
        const QString target = command == "send" ? q(file) : path("new.mdb");
        QProcess process;
        process.setReadChannel(QProcess::StandardError);
        process.start(QStringLiteral(QM530CTL_PATH),
                      {u"--port"_s, simulator.devicePath(), q(c.command), target, u"--days"_s,
                       u"mon,tue,wed"_s});
        QByteArray err;
        // Monday's line appears when that weekday is through, so the simulator is killed after
        // Monday and before the week is complete.
        while (!err.contains("Monday: ") && process.waitForReadyRead(20000))
            err += process.readAllStandardError();
        ASSERT_TRUE(err.contains("Monday: ")) << err.toStdString();
        simulator.kill();
        ASSERT_TRUE(process.waitForFinished(30000));
        err += process.readAllStandardError();
        // A lost line counts as a device failure, not as a port error, since the port had been
        // opened.
        EXPECT_EQ(process.exitCode(), 4) << err.toStdString();
        EXPECT_TRUE(err.contains(QByteArray(simulator.devicePath().toUtf8() + c.through)))
            << err.toStdString();
        // Monday did arrive in the receive case, but an incomplete week must not leave a file.
        EXPECT_FALSE(QFile::exists(path("new.mdb")));
    }
}

// What receive will write is checked before the device is asked: with no
// port at all, the file error comes first.
TEST_F(ControlToolTest, ReceiveChecksItsTargetBeforeTheDevice) {
    const std::string plain = m_folder + "/plain.txt";
    // The temporary stream is closed at the end of the statement, so the text is on the disk
    // before the tool looks at it.
    std::ofstream(plain) << "not a folder\n";
    struct Case {
        QString target;
        QString reason;
    };
    // The four targets are a folder that is missing, a plain file used as a folder in the middle
    // of the path and at its end, and a folder where not even the superuser can create a file.
    const Case cases[] = {
        {path("missing/new.mdb"), u"the folder "_s + path("missing") + u" does not exist."_s},
        {q(plain) + u"/new.mdb"_s, q(plain) + u" is not a folder."_s},
        {q(plain) + u"/"_s, q(plain) + u"/ is not a folder."_s},
        {u"/proc/new.mdb"_s, u"cannot write in /proc: "_s},
    };
    for (const Case& c : cases) {
        // The port does not exist either, so a tool that opened it first would end with 3 instead
        // of 5.
        const ToolRun run = runTool({u"--port"_s, path("no-such-tty"), u"receive"_s, c.target});
        EXPECT_EQ(run.exit, 5) << c.target.toStdString() << run;
        EXPECT_TRUE(run.err.contains(u"qm530ctl: The schedule was not saved: "_s + c.reason))
            << run;
    }
    // Without a trailing slash the missing folder is only reported and not made; the next test
    // shows the other case.
    EXPECT_FALSE(QFile::exists(path("missing")));
    EXPECT_EQ(fileBytes(plain), "not a folder\n");
}

TEST_F(ControlToolTest, ReceiveMakesAFolderNamedWithATrailingSlash) {
    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    // The slash at the end marks the name as a folder. Both "made" and "backups" are missing, so
    // the tool has to create the parent too.
    const QString folder = path("made/backups/");
    const ToolRun run = runTool(withPort({u"receive"_s, folder, u"--days"_s, u"fri"_s}));
    ASSERT_EQ(run.exit, 0) << run;
    // Hidden files are listed as well, so a temporary file left beside the backup would raise the
    // count.
    const QStringList backups = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(backups.size(), 1) << run;
    EXPECT_TRUE(backups.front().startsWith(u"qm530-backup-"_s)) << run;
    EXPECT_EQ(storedRows(QDir(folder).filePath(backups.front()).toStdString(), Weekday::Friday),
              expectedRows(m_week->weekday(Weekday::Friday)));
}

// The tool's file errors speak of files, on one line.
TEST_F(ControlToolTest, AFileThatCannotBeReadIsOneLineAboutTheFile) {
    const std::string bad = m_folder + "/bad.mdb";
    std::ofstream(bad) << "garbage, not a database\n";
    // The port does not exist, so exit 5 also shows that the file is read before the port is
    // opened.
    const ToolRun run = runTool({u"--port"_s, path("no-such-tty"), u"send"_s, q(bad)});
    EXPECT_EQ(run.exit, 5) << run;
    EXPECT_TRUE(run.err.startsWith(u"qm530ctl: DB Loading Error !: "_s + q(bad) +
                                   u": \"bad.mdb\" could not be read. The file is not a schedule "
                                   u"database."_s))
        << run;
    EXPECT_FALSE(run.err.contains(u"week in memory"_s)) << run;
    // A single line break means one message, with no second line from the database layer below it.
    EXPECT_EQ(run.err.count(u'\n'), 1) << run;
}

// The README's cron lines, run as cron runs them: a bare environment, sh -c.
TEST_F(ControlToolTest, TheReadmeCronLinesWorkUnderCron) {
    QFile readme(QStringLiteral(QM530_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    // Finds the indented lines with five time fields and then the tool's full path. The first
    // group holds the five fields and the third the command from the path to the end of the line;
    // the second is only the last field repeated.
    const QRegularExpression cronLine(u"^\\s+((\\S+\\s+){5})(/usr/local/bin/qm530ctl .*)$"_s,
                                      QRegularExpression::MultilineOption);
    QStringList commands;
    for (auto match = cronLine.globalMatch(QString::fromUtf8(readme.readAll())); match.hasNext();) {
        const auto found = match.next();
        // Drops the first two fields, minute and hour, and wants the other three to be stars: "30
        // 3 * * *" leaves "* * *", which means each night.
        EXPECT_EQ(found.captured(1).simplified().section(u' ', 2), u"* * *"_s)
            << "not nightly: " << found.captured(0).toStdString();
        commands << found.captured(3);
    }
    ASSERT_EQ(commands.size(), 2) << "the clock line and the backup line";

    ASSERT_TRUE(startSimulator({}, deviceFileOf(m_folder, *m_week)));
    const QString home = path("cron-home");
    ASSERT_TRUE(QDir().mkpath(home));
    // Puts the built tool and the simulator's port in place of the README's paths and leaves the
    // rest of the line as printed. "env -i" starts from an empty environment, so the line gets
    // only HOME and PATH and none of the test's own variables.
    const auto runAsCron = [&](QString command) {
        command.replace(u"/usr/local/bin/qm530ctl"_s, QStringLiteral(QM530CTL_PATH));
        command.replace(u"/dev/ttyUSB0"_s, m_simulator.devicePath());
        QProcess cron;
        cron.start(u"/usr/bin/env"_s, {u"-i"_s, u"HOME="_s + home, u"PATH=/usr/bin:/bin"_s,
                                       u"/bin/sh"_s, u"-c"_s, command});
        EXPECT_TRUE(cron.waitForFinished(90000)) << command.toStdString();
        // Cron mails what a job prints: the lines send all of it to the log.
        EXPECT_EQ(cron.readAllStandardOutput() + cron.readAllStandardError(), QByteArray())
            << command.toStdString();
        return cron.exitCode();
    };
    for (const QString& command : commands) {
        // Twice: the first run of a backup must not spoil the second.
        EXPECT_EQ(runAsCron(command), 0) << command.toStdString();
        EXPECT_EQ(runAsCron(command), 0) << command.toStdString();
    }
    QFile log(home + u"/qm530ctl.log"_s);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "no log in " << home.toStdString();
    const QString logged = QString::fromUtf8(log.readAll());
    // The backup line ran twice and the clock line does not upload, so the text must be there
    // exactly twice. That also shows that the second run added to the log instead of replacing it.
    EXPECT_EQ(logged.count(u"Uploading complete"_s), 2) << logged.toStdString();
    // The tool's error lines begin with its name and a colon, so none may be in the log.
    EXPECT_FALSE(logged.contains(u"qm530ctl: "_s)) << logged.toStdString();
    const QStringList backups = QDir(home + u"/qm530-backups"_s).entryList(QDir::Files);
    // Both runs must have left their own file, even within the same minute, and each is checked
    // below to hold the whole week.
    ASSERT_EQ(backups.size(), 2) << logged.toStdString();
    for (const QString& backup : backups) {
        const std::string file = QString(home + u"/qm530-backups/"_s + backup).toStdString();
        for (Weekday day : kAllWeekdays)
            EXPECT_EQ(storedRows(file, day), expectedRows(m_week->weekday(day)));
    }
}

// Every way the simulated device misbehaves, with the exit status and message.
struct FaultCase {
    const char* name;
    // Handed to the simulator as the way it shall misbehave.
    const char* fault;
    std::vector<const char*> arguments; // "FILE" stands for a week file, "NEW" for a new one
    int exit;
    // Looked for in both outputs, since errors go to standard error and the results of runs that
    // succeed to standard output.
    const char* message;
};

class ControlToolFaultTest : public ControlToolTest,
                             public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ControlToolFaultTest, ExitStatusAndMessage) {
    const FaultCase& c = GetParam();
    // The device is loaded with the same week as the file, so any failure comes from the fault and
    // not from a difference between them.
    ASSERT_TRUE(startSimulator(QString::fromLatin1(c.fault), deviceFileOf(m_folder, *m_week)));
    const std::string file = writeWeekFile(m_folder, "week.mdb", *m_week);
    QStringList arguments;
    for (const char* argument : c.arguments) {
        const std::string_view text(argument);
        arguments << (text == "FILE" ? q(file) : text == "NEW" ? path("new.mdb") : q(argument));
    }
    const ToolRun run = runTool(withPort(arguments));
    EXPECT_EQ(run.exit, c.exit) << run;
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message)) ||
                run.out.contains(QString::fromUtf8(c.message)))
        << run;
    // Every port or device failure names the port it tried, and where it came from.
    if (c.exit == 3 || c.exit == 4) {
        EXPECT_TRUE(run.err.contains(u"(on "_s + m_simulator.devicePath() + u", from --port)\n"_s))
            << run;
    }
    // A read that went wrong writes no file.
    if (c.exit != 0) {
        EXPECT_FALSE(QFile::exists(path("new.mdb")));
    }
}

// Where a case names more than one weekday, the message shows how far the tool went: a refused
// Tuesday ends the send without a word on Wednesday, while a damaged Monday does not stop the
// read, so Friday is named too. The "chunked" cases must succeed, because a reply that comes in
// pieces is still a whole reply.
const FaultCase kFaults[] = {
    {"SilentSend",
     "silent",
     {"send", "FILE", "--days", "mon"},
     4,
     "qm530ctl: Make no Response: no acknowledgement for Monday within 11 s."},
    {"SilentReceive",
     "silent",
     {"receive", "NEW", "--days", "mon"},
     4,
     "qm530ctl: Communication error: no complete image of Monday within 11 s."},
    {"SilentClock",
     "silent",
     {"clock"},
     4,
     "qm530ctl: No clock reply: the device made no response within 2 s."},
    {"RefuseSend",
     "refuse",
     {"send", "FILE", "--days", "tue,wed"},
     4,
     "qm530ctl: Failed: the device refused Tuesday."},
    {"DamagedImageReceive",
     "damaged-image",
     {"receive", "NEW", "--days", "mon,fri"},
     4,
     "qm530ctl: Line Error: the image of Monday, Friday arrived damaged or short."},
    {"DamagedImageVerify",
     "damaged-image",
     {"send", "FILE", "--days", "mon", "--verify"},
     4,
     "qm530ctl: Line Error: verifying: the image of Monday arrived damaged or short."},
    {"ShortImageDiff",
     "short-image",
     {"diff", "FILE", "--days", "sun"},
     4,
     "qm530ctl: Line Error: the image of Sunday arrived damaged or short."},
    {"ChunkedSendVerify",
     "chunked",
     {"send", "FILE", "--days", "mon,wed", "--verify"},
     0,
     "Verified: Monday, Wednesday match the device."},
    {"ChunkedClock", "chunked", {"clock"}, 0, "Device clock: "},
    {"StraySend",
     "stray",
     {"send", "FILE", "--days", "mon"},
     4,
     "qm530ctl: Make no Response: no acknowledgement for Monday within 11 s."},
    {"StrayReceive",
     "stray",
     {"receive", "NEW", "--days", "sat"},
     4,
     "qm530ctl: Line Error: the image of Saturday arrived damaged or short."},
    {"HangUpSend",
     "hangup",
     {"send", "FILE", "--days", "mon"},
     4,
     "qm530ctl: Make no Response: " /* the port path follows */},
    {"HangUpReceive", "hangup", {"receive", "NEW", "--days", "thu"}, 4, "the line went away"},
    {"HangUpClock", "hangup", {"clock"}, 4, "qm530ctl: No clock reply: the line went away."},
};

// The name of each case becomes the end of the test's name, so one fault can be run alone with a
// filter.
INSTANTIATE_TEST_SUITE_P(Faults, ControlToolFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace qm530::test

int main(int argc, char** argv) {
    // Made before the application object and so destroyed after it: the surroundings of the tests
    // last as long as anything that uses them.
    qm530::test::TestEnvironment environment;
    // Must be set before the tests run, as they take their folders from the helpers.
    qm530::test::setProcessRoot(environment.root().toStdString());
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The result becomes the exit status, so a failed test makes the whole program fail.
    return RUN_ALL_TESTS();
}
