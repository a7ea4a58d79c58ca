/*
 * Runs New, Open and Save of ScheduleFileSession against real SQLite files through the ODBC
 * driver. Each test works in fresh folders: a program folder holding the template default.mdb and
 * a documents folder for schedules. Files are prepared and inspected with the sqlite tool, so the
 * store's reading and writing are checked from outside it. A command changes the shared
 * ScheduleState and returns an outcome with messages, title and reload flag; reload then does the
 * window's part by refilling the list from the tables. Failing opens and saves must leave the file
 * and the week in memory in place.
 */
#include "StorageTestSupport.h"

#include "adapters/odbc/OdbcScheduleStore.h"
#include "adapters/odbc/ScheduleDatabase.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"
#include "core/storage/ScheduleFileSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

namespace qm530 {
namespace {

using test::sqlite;
using test::storedEvent;
using ::testing::HasSubstr;

const std::string kEleven(11, ' ');

// Adds one row without deleting any, so calls can be strung together into one script; the IDs must
// then run from 1 without a gap for the file to load. For 08:00 the Time holds eleven blanks and
// the five characters.
std::string insertEvent(const std::string& table, int id, const std::string& hhmm) {
    return "insert into " + table + " values (" + std::to_string(id) + ",'" + kEleven + hhmm +
           "','Melody',3,'ON',1,0,0,0);";
}

// The file commands' rules over the real driver: a program folder with its
// template, and the editor's state.
class OdbcScheduleStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_programDirectory = test::freshFolder();
        m_template = test::copyOfTemplate(m_programDirectory, "default.mdb");
        m_documents = test::freshFolder();
        useDriver("SQLite3");
    }

    void useDriver(const std::string& driver) {
        // The session is built on the store, so it goes before the store is replaced. Both are
        // made anew, so nothing either object holds carries over to the next command.
        m_files.reset();
        m_store = std::make_unique<OdbcScheduleStore>(driver);
        m_files = std::make_unique<ScheduleFileSession>(*m_store, m_programDirectory);
    }

    // A schedule file in the documents folder with one Monday event at hhmm.
    std::string scheduleFile(const std::string& name, const std::string& hhmm) {
        const std::string path = test::copyOfTemplate(m_documents, name);
        sqlite(path, insertEvent("Monday", 1, hhmm));
        return path;
    }

    const ScheduleTable& day(Weekday d) const { return m_state->tables.weekday(d); }

    // What the window does with a successful outcome.
    void reload(const FileCommandOutcome& outcome) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run.
        ASSERT_TRUE(outcome.reload);
        reloadShownWeekday(m_state->tables, m_state->list);
    }

    std::string m_programDirectory;
    std::string m_template;
    std::string m_documents;
    std::unique_ptr<ScheduleState> m_state = std::make_unique<ScheduleState>();
    std::unique_ptr<OdbcScheduleStore> m_store;
    std::unique_ptr<ScheduleFileSession> m_files;
};

TEST_F(OdbcScheduleStoreTest, NewLoadsTheTemplateUntitledWithMondayShown) {
    sqlite(m_template, insertEvent("Monday", 1, "08:00") + insertEvent("Friday", 1, "17:30"));
    // Leftovers of an earlier week: another weekday is shown and the list holds a stray row. New
    // must end on Monday with the template's one event and no trace of them.
    m_state->tables.setCurrent(Weekday::Thursday);
    m_state->list.append(ListRow{});

    const FileCommandOutcome outcome = m_files->newSchedule(*m_state);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.title, "Untitled");
    reload(outcome);
    EXPECT_EQ(m_state->tables.current(), Weekday::Monday);
    ASSERT_EQ(m_state->list.size(), 1);
    EXPECT_EQ(m_state->list.cell(0, ListColumn::Time), "08:00");
    EXPECT_EQ(day(Weekday::Friday).count(), 1);
    EXPECT_EQ(m_files->scheduleFile().fullPath(), m_template);
}

TEST_F(OdbcScheduleStoreTest, OpenOfTwoFilesKeepsTheSecondAndTitlesByTheNameRule) {
    const std::string first = scheduleFile("first.mdb", "06:00");
    const std::string second = scheduleFile("Default.mdb", "07:00");
    FileCommandOutcome outcome = m_files->open(*m_state, {first, second});
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.title, "Default.mdb");
    reload(outcome);
    ASSERT_EQ(day(Weekday::Monday).count(), 1);
    EXPECT_EQ(day(Weekday::Monday).row(1).Time, kEleven + "07:00");

    // The title rule looks at the file's name and not its folder: default.mdb gives Untitled even
    // outside the program folder, whereas Default.mdb above, with a capital letter, keeps its
    // name.
    const std::string other = test::freshFolder();
    sqlite(test::copyOfTemplate(other, "default.mdb"), insertEvent("Monday", 1, "09:00"));
    outcome = m_files->open(*m_state, {other + "/default.mdb"});
    EXPECT_EQ(outcome.title, "Untitled");
    EXPECT_EQ(day(Weekday::Monday).row(1).Time, kEleven + "09:00");
}

// One file that cannot be opened, with the message expected for it. Contents may also start with
// '~': the SQL after it builds a database that damagedDatabase then spoils.
struct FailingOpen {
    const char* label;
    // The file: SQL run on an empty database by the sqlite3 tool, or, when it
    // starts with '!', these bytes; "" for no file at all.
    std::string contents;
    std::string words;
    std::string detail;
};
void PrintTo(const FailingOpen& c, std::ostream* out) {
    *out << c.label;
}

// A database made by the SQL whose second page, the first weekday table's,
// is then overwritten with noise.
void damagedDatabase(const std::string& path, const std::string& sql) {
    sqlite(path, sql);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // With SQLite's usual page size of 4096 bytes, this is where the second page starts. The first
    // page, with the header and the schema, stays whole, so the file still looks like a database.
    file.seekp(4096);
    file << std::string(200, '\xff');
}

class FailingOpenTest : public OdbcScheduleStoreTest,
                        public ::testing::WithParamInterface<FailingOpen> {};

TEST_P(FailingOpenTest, SaysWhyInWordsAndKeepsTheWeekAndTheDataSource) {
    const FailingOpen& c = GetParam();
    const std::string good = scheduleFile("good.mdb", "06:00");
    // A good week is loaded first, so there is something in memory and in the data source that the
    // failed open could disturb.
    reload(m_files->open(*m_state, {good}));
    const std::string bad = m_documents + "/bad.mdb";
    if (!c.contents.empty() && c.contents.front() == '!')
        std::ofstream(bad) << c.contents.substr(1);
    else if (!c.contents.empty() && c.contents.front() == '~')
        damagedDatabase(bad, c.contents.substr(1));
    else if (!c.contents.empty())
        sqlite(bad, c.contents);
    const std::string before = test::fileBytes(bad);

    const FileCommandOutcome outcome = m_files->open(*m_state, {bad});
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].icon, UserMessage::Icon::Critical);
    EXPECT_EQ(outcome.messages[0].text,
              "\"bad.mdb\" was not opened; the week in memory is unchanged.\n" + c.words);
    EXPECT_THAT(outcome.messages[0].detail, HasSubstr(c.detail));
    EXPECT_FALSE(outcome.title);
    EXPECT_FALSE(outcome.reload);
    EXPECT_EQ(day(Weekday::Monday).count(), 1);
    EXPECT_EQ(m_state->list.size(), 1);
    EXPECT_EQ(test::fileBytes(bad), before);
    // SQLite by default creates a database that is missing when it is opened, so the NoFile case
    // must also check that none appeared.
    EXPECT_EQ(test::fileExists(bad), !c.contents.empty());
    // The data source still designates the file in use.
    EXPECT_EQ(m_files->scheduleFile().fullPath(), good);
    // This connects through kConnectString, past the store and the session, and so reads whichever
    // file the registered data source names. 06:00 means that it is still good.mdb.
    auto designated = std::make_unique<WeekTables>();
    ASSERT_TRUE(ScheduleDatabase(kConnectString).loadAllWeekdays(*designated));
    EXPECT_EQ(designated->weekday(Weekday::Monday).row(1).Time, kEleven + "06:00");
}

// The extra SQL runs after the other six tables are made, so it can give the left-out weekday a
// table of another shape, as the Thursday case does with three columns.
std::string tablesWithout(Weekday missing, const std::string& extra = {}) {
    std::string sql;
    for (Weekday day : kAllWeekdays)
        if (day != missing)
            sql += "create table " + std::string(weekdayName(day)) +
                   " (ID INTEGER, Time TEXT, MelodyVoice TEXT, Selection INTEGER, AC TEXT, ch1 "
                   "INTEGER, ch2 INTEGER, ch3 INTEGER, ch4 INTEGER);";
    return sql + extra;
}

// In AMissingId the rows have IDs 1, 2 and 4. Three rows call for the IDs 1 to 3, so 3 is the one
// reported, and not the 4 that lies beyond the count.
INSTANTIATE_TEST_SUITE_P(
    Files, FailingOpenTest,
    ::testing::Values(
        FailingOpen{"NotADatabase", "!not a database at all",
                    "The file is not a schedule database.", "not a database"},
        FailingOpen{"NoSundayTable", tablesWithout(Weekday::Sunday),
                    "The table for Sunday is missing: a schedule database has one table for each "
                    "weekday.",
                    "no such table: Sunday"},
        FailingOpen{"ThursdayLacksColumns",
                    tablesWithout(Weekday::Thursday,
                                  "create table Thursday (ID INTEGER, Time TEXT, MelodyVoice "
                                  "TEXT); insert into Thursday values (1, '07:00', 'x');"),
                    "Thursday's table lacks columns: a schedule table has nine (ID, time, melody "
                    "or voice, selection, AC and four channels).",
                    "[SQLite]"},
        FailingOpen{"AMissingId",
                    test::weekSchema() + insertEvent("Monday", 1, "01:00") +
                        insertEvent("Monday", 2, "02:00") + insertEvent("Monday", 4, "04:00"),
                    "The table \"Monday\" has no row with ID 3: its 3 rows must have the IDs 1 to "
                    "3.",
                    ""},
        FailingOpen{"NoFile", "", "The file does not exist.", "[SQLite]"},
        FailingOpen{"ADamagedTable", "~" + test::weekSchema() + insertEvent("Monday", 1, "06:00"),
                    "The file is damaged: its database is malformed.", "malformed"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(OdbcScheduleStoreTest, SaveToANewNameCopiesTheTemplateAndFillsIt) {
    reload(m_files->newSchedule(*m_state));
    // An edit in the list that was never committed is saved too.
    m_state->list.append(
        displayRowFromEvent(storedEvent(kEleven + "14:10", "Voice", "5", "OFF"), 1));
    // Tuesday is changed in the tables directly, as it is not the weekday shown; the Monday event
    // above exists only in the list until the save.
    m_state->tables.weekday(Weekday::Tuesday).row(1) =
        storedEvent(kEleven + "01:00", "Melody", "1");
    m_state->tables.weekday(Weekday::Tuesday).setCount(1);
    const std::string target = m_documents + "/week.mdb";

    const FileCommandOutcome outcome = m_files->save(*m_state, target);
    // The text after << is evaluated only when the check fails, that is, when there is a message
    // to print.
    EXPECT_TRUE(outcome.messages.empty()) << outcome.messages[0].text;
    EXPECT_EQ(outcome.title, "week.mdb");
    reload(outcome);
    EXPECT_EQ(sqlite(target, "select ID, Time, MelodyVoice, Selection, AC from Monday"),
              "1|" + kEleven + "14:10|Voice|5|OFF\n");
    EXPECT_EQ(sqlite(target, "select Time from Tuesday"), kEleven + "01:00\n");
    EXPECT_EQ(sqlite(m_template, "select count(*) from Monday"), "0\n");
    EXPECT_EQ(m_files->scheduleFile().fullPath(), target);
}

TEST_F(OdbcScheduleStoreTest, ACopyOfAReadOnlyTemplateCanBeWritten) {
    // This replaces the whole mode, so no write bit is left. A copy that took over the template's
    // mode could not be filled with the week.
    std::filesystem::permissions(m_template, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
    reload(m_files->newSchedule(*m_state));
    m_state->list.append(displayRowFromEvent(storedEvent(kEleven + "05:00", "Melody", "2"), 1));
    const std::string target = m_documents + "/fromReadOnly.mdb";

    const FileCommandOutcome outcome = m_files->save(*m_state, target);
    EXPECT_TRUE(outcome.messages.empty());
    const auto mode = std::filesystem::status(target).permissions();
    EXPECT_NE(mode & std::filesystem::perms::owner_write, std::filesystem::perms::none);
    EXPECT_EQ(sqlite(target, "select count(*) from Monday"), "1\n");
}

TEST_F(OdbcScheduleStoreTest, SavingOntoTheTemplateIsWhatTheNextNewLoads) {
    reload(m_files->newSchedule(*m_state));
    // 18:45 is stored on the 24-hour clock and shown below as 06:45 PM, since 18 - 12 = 6.
    m_state->list.append(displayRowFromEvent(storedEvent(kEleven + "18:45", "Voice", "9"), 1));
    const FileCommandOutcome saved = m_files->save(*m_state, m_template);
    EXPECT_EQ(saved.title, "default.mdb");
    reload(saved);

    // The week in memory is emptied, so the event seen after New must have come from the template
    // file.
    m_state->clearAllWeekdays();
    reload(m_files->newSchedule(*m_state));
    ASSERT_EQ(m_state->list.size(), 1);
    EXPECT_EQ(m_state->list.cell(0, ListColumn::Time), "06:45");
    EXPECT_EQ(m_state->list.cell(0, ListColumn::AmPm), "PM");
}

TEST_F(OdbcScheduleStoreTest, AFailedSaveKeepsTheShownWeekdayAndTheFile) {
    const std::string existing = scheduleFile("existing.mdb", "06:00");
    reload(m_files->open(*m_state, {existing}));
    m_state->tables.setCurrent(Weekday::Thursday);
    reloadShownWeekday(m_state->tables, m_state->list);
    m_state->list.append(displayRowFromEvent(storedEvent(kEleven + "10:00", "Voice", "x1"), 1));

    const FileCommandOutcome outcome = m_files->save(*m_state, existing);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_THAT(outcome.messages[0].text, HasSubstr("Thursday, event 1: the Selection \"x1\""));
    EXPECT_FALSE(outcome.title);
    EXPECT_FALSE(outcome.reload);
    EXPECT_EQ(m_state->tables.current(), Weekday::Thursday);
    // The event was put only into the list, so finding it in the tables shows that the save
    // commits the list before it fails.
    EXPECT_EQ(day(Weekday::Thursday).count(), 1);
    EXPECT_EQ(m_state->tables.workCount(), 1);
    EXPECT_EQ(sqlite(existing, "select Time from Monday"), kEleven + "06:00\n");
}

TEST_F(OdbcScheduleStoreTest, SavingOverAFileThatIsNoDatabaseLeavesItAlone) {
    reload(m_files->newSchedule(*m_state));
    m_state->list.append(displayRowFromEvent(storedEvent(kEleven + "10:00", "Voice", "1"), 1));
    const std::string notes = m_documents + "/notes.mdb";
    std::ofstream(notes) << "my notes";

    const FileCommandOutcome outcome = m_files->save(*m_state, notes);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].icon, UserMessage::Icon::Critical);
    EXPECT_THAT(outcome.messages[0].text, HasSubstr("The file is not a schedule database."));
    EXPECT_THAT(outcome.messages[0].detail, HasSubstr("not a database"));
    EXPECT_FALSE(outcome.reload);
    EXPECT_EQ(test::fileBytes(notes), "my notes");
    EXPECT_EQ(day(Weekday::Monday).count(), 1);
}

TEST_F(OdbcScheduleStoreTest, AHostileFolderNameIsRefusedBeforeAnythingChanges) {
    reload(m_files->newSchedule(*m_state));
    const std::string odbcIni = test::fileBytes(std::getenv("ODBCINI"));
    // An ini file takes one setting per line, so the line break in this folder name would end the
    // path and turn the rest into a Database setting of its own.
    const std::string hostile = m_documents + "/evil\nDatabase=/etc/passwd";
    std::filesystem::create_directories(hostile);

    const FileCommandOutcome outcome = m_files->save(*m_state, hostile + "/week.mdb");
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_THAT(outcome.messages[0].text, HasSubstr("line break"));
    EXPECT_FALSE(outcome.title);
    EXPECT_FALSE(test::fileExists(hostile + "/week.mdb"));
    EXPECT_EQ(test::fileBytes(std::getenv("ODBCINI")), odbcIni);
    EXPECT_EQ(m_files->scheduleFile().fullPath(), m_template);
}

// Names the data source file and the driver read back as written: a week
// saved there comes back through a session of its own.
class OrdinaryNameTest : public OdbcScheduleStoreTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(OrdinaryNameTest, RoundTripsThroughTheDataSourceAndTheDriver) {
    std::string path = m_documents + "/" + GetParam();
    // The parameter "long/" ends in a slash and stands for a path built here:
    // folderForPathOfLength is asked for a folder that brings the path with week.mdb to
    // kMaxPathBytes.
    if (path.back() == '/') // the longest path the driver reaches
        path =
            test::folderForPathOfLength(m_documents, OdbcScheduleStore::kMaxPathBytes, "week.mdb") +
            "/week.mdb";
    std::filesystem::create_directories(path.substr(0, path.rfind('/')));
    reload(m_files->newSchedule(*m_state));
    m_state->list.append(displayRowFromEvent(storedEvent(kEleven + "05:30", "Voice", "4"), 1));
    const FileCommandOutcome saved = m_files->save(*m_state, path);
    ASSERT_TRUE(saved.messages.empty()) << saved.messages[0].text << saved.messages[0].detail;
    EXPECT_EQ(sqlite(path, "select Time from Monday"), kEleven + "05:30\n");

    // A new store and session must find the file by its name alone, without what the saving pair
    // still holds.
    useDriver("SQLite3");
    m_state->clearAllWeekdays();
    const FileCommandOutcome opened = m_files->open(*m_state, {path});
    ASSERT_TRUE(opened.messages.empty()) << opened.messages[0].text;
    EXPECT_EQ(opened.title, path.substr(path.rfind('/') + 1));
    EXPECT_EQ(day(Weekday::Monday).row(1).Time, kEleven + "05:30");
}

// Brackets, semicolons and equals signs have a meaning in ini files and connection strings, so
// these names could come back altered if they were written there without care.
INSTANTIATE_TEST_SUITE_P(Names, OrdinaryNameTest,
                         ::testing::Values("week [2].mdb", "a;b.mdb", "a=b.mdb", "]x[.mdb",
                                           "[QM]=a;b/week.mdb", "tab\tinside.mdb", "long/"));

TEST_F(OdbcScheduleStoreTest, ARefusedRegistrationSaysSoAndTheLoadFailsWithoutADataSource) {
    // A connection made before must not let the next one reach the old file.
    reload(m_files->newSchedule(*m_state));
    useDriver("No Such Driver");
    const FileCommandOutcome outcome = m_files->newSchedule(*m_state);
    ASSERT_EQ(outcome.messages.size(), 2u);
    EXPECT_EQ(outcome.messages[0],
              (UserMessage{"DB Loading Error !", "QM530", UserMessage::Icon::None}));
    EXPECT_EQ(outcome.messages[1].icon, UserMessage::Icon::Critical);
    EXPECT_THAT(outcome.messages[1].text, HasSubstr("could not be registered"));
    EXPECT_EQ(outcome.title, "Untitled");
    EXPECT_TRUE(outcome.listEmptied);
    // No entry may be left that names the earlier file, so that a connection cannot fall back on
    // it.
    EXPECT_THAT(test::fileBytes(std::getenv("ODBCINI")),
                ::testing::Not(HasSubstr("QM Access Database")));
}

} // namespace
} // namespace qm530
