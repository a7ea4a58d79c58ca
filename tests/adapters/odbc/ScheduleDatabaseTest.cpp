/*
 * Checks that a week of events passes through the ODBC driver into SQLite files and back
 * unchanged, and that damaged, oversized or code-carrying files end in a clear error. The fixture
 * registers a fresh file as the data source, so the database object under test, connections opened
 * directly with the same connect string and the sqlite3 tool all work on one file. A test usually
 * builds that file with SQL, loads or saves through the fixture, and compares the result with the
 * tables or with what the tool reads. The packed transfer is held against the row-by-row one,
 * which serves as the reference. useFile() or useDatabase() has to come before load() or save().
 */
#include "StorageTestSupport.h"

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcDataSource.h"
#include "adapters/odbc/OdbcStatement.h"
#include "adapters/odbc/PackedRowsInsert.h"
#include "adapters/odbc/PackedRowsSelect.h"
#include "adapters/odbc/RowByRowInsert.h"
#include "adapters/odbc/RowByRowSelect.h"
#include "adapters/odbc/ScheduleDatabase.h"
#include "adapters/odbc/SqliteJson.h"
#include "core/common/DecimalField.h"
#include "core/schedule/EventFields.h"
#include "core/schedule/TableListSync.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <random>

namespace qm530 {
namespace {

using test::sqlite;
using test::storedEvent;
using ::testing::HasSubstr;

// Put before a clock time such as "07:59" this makes a text of 16 characters. The SQL literals
// that write '           08:00' spell out the same prefix.
const std::string kEleven(11, ' ');

// gtest builds a new fixture object for each test, so the tables never carry over from one test to
// the next. m_database is given only the connect string; which file it reaches is decided by the
// registration in useFile().
class ScheduleDatabaseTest : public ::testing::Test {
protected:
    // Points the data source at a file of that name in a fresh folder.
    std::string useFile(const std::string& name) {
        m_file = test::freshFolder() + "/" + name;
        // The entry takes folder and file name apart, so the path is cut at its last slash:
        // "/tmp/a/week.mdb" gives "/tmp/a" and "week.mdb".
        const std::size_t slash = m_file.rfind('/');
        EXPECT_TRUE(OdbcDataSource("SQLite3").registerDataSource(
            DataSourceEntry(m_file.substr(0, slash), m_file.substr(slash + 1))));
        return m_file;
    }
    // The sqlite3 tool makes the file, so the rows a load test starts from do not come from the
    // code under test.
    std::string useDatabase(const std::string& sql) {
        useFile("week.mdb");
        sqlite(m_file, sql);
        return m_file;
    }

    // Both work on m_tables. A test that saves and then loads back uses a second WeekTables,
    // because events left in the first could pass for loaded ones.
    OdbcResult load() { return m_database.loadAllWeekdays(*m_tables); }
    OdbcResult save() { return m_database.saveAllWeekdays(*m_tables); }
    ScheduleTable& day(Weekday d) { return m_tables->weekday(d); }

    std::string m_file;
    ScheduleDatabase m_database{kConnectString};
    std::unique_ptr<WeekTables> m_tables = std::make_unique<WeekTables>();
};

TEST_F(ScheduleDatabaseTest, TheTemplateLoadsAnEmptyWeek) {
    // The registered name and the copy must agree: the template is copied into the folder that
    // useFile() has just made, under the same file name.
    useFile("default.mdb");
    test::copyOfTemplate(m_file.substr(0, m_file.rfind('/')), "default.mdb");
    // gtest evaluates what follows << only when the assertion fails, so the second load() runs
    // just to fetch the error text.
    ASSERT_TRUE(load()) << load().error;
    for (Weekday d : kAllWeekdays)
        EXPECT_EQ(day(d).count(), 0) << weekdayName(d);
}

// The schema is SQL of its own; the program names the columns from the field
// table. They must agree, column by column and type by type.
TEST_F(ScheduleDatabaseTest, TheTemplatesColumnsAreTheEventsFields) {
    // No data source is registered here, since only the sqlite3 tool reads the schema.
    const std::string folder = test::freshFolder();
    const std::string file = test::copyOfTemplate(folder, "default.mdb");
    std::string expected = "ID|INTEGER\n";
    for (const EventField& field : kEventFields)
        expected +=
            std::string(field.storedColumn) + (isStoredAsInteger(field) ? "|INTEGER\n" : "|TEXT\n");
    for (Weekday d : kAllWeekdays)
        EXPECT_EQ(sqlite(file, "select name, type from pragma_table_info('" +
                                   std::string(weekdayName(d)) + "')"),
                  expected)
            << weekdayName(d);
}

TEST_F(ScheduleDatabaseTest, RowsArePlacedByIdWhateverTheStoredOrder) {
    // The rows are stored in the order 3, 1, 2. Row 2 has nothing but its ID; its NULLs must load
    // as a default event and not as an error or a gap.
    useDatabase(test::weekSchema() + "insert into Wednesday values (3,'" + kEleven +
                "13:05','Voice',12,'OFF',0,0,1,1);"
                "insert into Wednesday values (1,'" +
                kEleven +
                "00:30','Melody',7,'ON',1,0,0,0);"
                "insert into Wednesday values (2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);");
    ASSERT_TRUE(load()) << load().error;
    const ScheduleTable& wednesday = day(Weekday::Wednesday);
    ASSERT_EQ(wednesday.count(), 3);
    // The last argument of storedEvent holds ch1 to ch4, one digit each: "1000" matches the
    // 1,0,0,0 at the end of the inserted row.
    EXPECT_EQ(wednesday.row(1), storedEvent(kEleven + "00:30", "Melody", "7", "ON", "1000"));
    EXPECT_EQ(wednesday.row(2), ScheduleEvent{});
    EXPECT_EQ(wednesday.row(3), storedEvent(kEleven + "13:05", "Voice", "12", "OFF", "0011"));
    EXPECT_EQ(day(Weekday::Monday).count(), 0);
}

TEST_F(ScheduleDatabaseTest, ADateAndTimeColumnReadsBackAsItsTimestampText) {
    useDatabase(test::weekSchema("DATETIME") +
                "insert into Monday values (1,'2024-03-05 13:45:00','Melody',1,'ON',1,0,0,0);");
    ASSERT_TRUE(load()) << load().error;
    ASSERT_EQ(day(Weekday::Monday).count(), 1);
    EXPECT_EQ(day(Weekday::Monday).row(1).Time, "2024-03-05 13:45:00");

    // The shown list is worked out from the stored timestamp: 13:45 becomes "01:45" with "PM".
    // List rows count from 0 and table rows from 1, so cell row 0 is event 1.
    ListRows list;
    reloadShownWeekday(*m_tables, list);
    EXPECT_EQ(list.cell(0, ListColumn::AmPm), "PM");
    EXPECT_EQ(list.cell(0, ListColumn::Time), "01:45");
}

// A text stored as bytes with a length (another program's file, or one that
// kept a pasted NUL) loads whole, nothing after the NUL lost.
TEST_F(ScheduleDatabaseTest, ATextHoldingANulLoadsWhole) {
    // SQLite leaves a blob a blob even in a TEXT column, so these values reach the driver as
    // blobs. ATextValueHoldingANulLoadsWhole does the same with real text values.
    useDatabase(test::weekSchema() + "insert into Monday values (1,cast('" + kEleven +
                "07:59' || char(0) || 'x' as blob),X'4D656C006F6479',1,X'00',1,0,0,0);");
    ASSERT_TRUE(load()) << load().error;
    ASSERT_EQ(day(Weekday::Monday).count(), 1);
    // The explicit length is needed because a string made from a plain char pointer ends at the
    // first NUL: five characters of time, the NUL and the x make 7.
    EXPECT_EQ(day(Weekday::Monday).row(1).Time, kEleven + std::string("07:59\0x", 7));
    EXPECT_EQ(day(Weekday::Monday).row(1).MelodyVoice, std::string("Mel\0ody", 7));
    EXPECT_EQ(day(Weekday::Monday).row(1).AC, std::string("\0", 1));
}

// Each case damages Tuesday; Monday before it loads, Wednesday after it stays empty.
struct DamagedCase {
    // Also becomes the end of the test's name, so it has to be letters and digits only and unique
    // within its suite.
    const char* label;
    std::string tuesday;   // SQL that makes the Tuesday table
    std::string errorText; // part of the message
    int tuesdayCount;      // rows of Tuesday loaded before the error
};
// gtest finds this by argument type and prints the label in failure messages, where it would
// otherwise dump the raw bytes of the case. The other case types have one for the same reason.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.label;
}

class DamagedTableTest : public ScheduleDatabaseTest,
                         public ::testing::WithParamInterface<DamagedCase> {};

// Leaves out one weekday so that a case can add its own table or view of that name, or none at
// all. The name must be spelled exactly as weekdayName() gives it; otherwise nothing is left out
// and the case's own create statement clashes.
std::string tablesExcept(const std::string& skipped) {
    std::string sql;
    for (Weekday d : kAllWeekdays) {
        if (weekdayName(d) == skipped)
            continue;
        sql += "create table " + std::string(weekdayName(d)) +
               " (ID INTEGER, Time TEXT, MelodyVoice TEXT, Selection INTEGER, AC TEXT, ch1 "
               "INTEGER, ch2 INTEGER, ch3 INTEGER, ch4 INTEGER);";
    }
    return sql;
}

// Inserts the IDs first to last, both included, by counting in a recursive query: rows("Monday",
// 3, 5) gives 3, 4 and 5. The first row is made before the limit is tested, so first equal to last
// gives exactly one row.
std::string rows(const std::string& table, int first, int last) {
    std::string sql = "with recursive n(i) as (select " + std::to_string(first) +
                      " union all select i + 1 from n where i < " + std::to_string(last) +
                      ") insert into " + table +
                      " select i, '           08:00', 'Melody', 1, 'ON', 1, 0, 0, 0 from n;";
    return sql;
}

// Another program may keep a NUL inside a text value; the load keeps all of it.
TEST_F(ScheduleDatabaseTest, ATextValueHoldingANulLoadsWhole) {
    useDatabase(test::weekSchema() + "insert into Monday values (1,'" + kEleven +
                "07:59' || char(0) || 'x','Mel' || char(0) || 'ody',1,char(0),1,0,0,0);");
    // Makes sure the case is what it claims: a text and not a blob, 11 + 5 + 1 + 1 = 18 bytes
    // long. The cast is needed because length() of a text stops at the first NUL and would give
    // 16.
    ASSERT_EQ(sqlite(m_file, "select typeof(Time), length(cast(Time as blob)) from Monday"),
              "text|18\n");
    ASSERT_TRUE(load()) << load().error;
    ASSERT_EQ(day(Weekday::Monday).count(), 1);
    EXPECT_EQ(day(Weekday::Monday).row(1).Time, kEleven + std::string("07:59\0x", 7));
    EXPECT_EQ(day(Weekday::Monday).row(1).MelodyVoice, std::string("Mel\0ody", 7));
    EXPECT_EQ(day(Weekday::Monday).row(1).AC, std::string("\0", 1));
}

// The load takes each weekday in one packed value where SQLite can make it;
// what it reads must be what the row-by-row select that any driver takes reads.
struct StoredCase {
    const char* label;
    std::string sql; // makes and fills the Monday table
    bool packs;      // whether the packed select takes the table at all
};
void PrintTo(const StoredCase& c, std::ostream* out) {
    *out << c.label;
}

class PackedSelectTest : public ScheduleDatabaseTest,
                         public ::testing::WithParamInterface<StoredCase> {};

// Reads one table twice over the same connection, each way into a ScheduleTable of its own, and
// expects the same error, count and rows. The row-by-row result is the measure; no expected values
// are written down.
TEST_P(PackedSelectTest, ReadsWhatTheRowByRowSelectReads) {
    useDatabase(tablesExcept("Monday") + GetParam().sql);
    const OdbcEnvironment environment;
    OdbcConnection connection(environment);
    ASSERT_TRUE(connection.open(kConnectString));
    // A driver for which this is false fails the test here, with its name in the message, and not
    // later in a comparison that would say less.
    ASSERT_TRUE(hasSqliteJson(connection)) << connection.dbmsName();
    auto byRow = std::make_unique<ScheduleTable>();
    auto packed = std::make_unique<ScheduleTable>();
    const OdbcResult rowResult = RowByRowSelect(connection).select(Weekday::Monday, *byRow);
    const std::optional<OdbcResult> packedResult =
        PackedRowsSelect(connection).select(Weekday::Monday, *packed);
    // An empty optional means that the packed select declines the table, which is different from
    // an error. There is then nothing to compare, so the test ends once the refusal has matched
    // the case.
    ASSERT_EQ(packedResult.has_value(), GetParam().packs);
    if (!packedResult)
        return;
    // Two failures count as agreement if they are alike. ADuplicateId holds the IDs 1, 2, 2, 3, so
    // the error text and the rows kept so far are what has to match there.
    EXPECT_EQ(packedResult->error, rowResult.error);
    ASSERT_EQ(packed->count(), byRow->count());
    for (int r = 1; r <= byRow->count(); ++r)
        EXPECT_EQ(packed->row(r), byRow->row(r)) << "row " << r;
}

// The same nine columns that tablesExcept() gives the other weekdays, so a case built on it
// differs only in its rows.
const std::string kMonday = "create table Monday (ID INTEGER, Time TEXT, MelodyVoice TEXT, "
                            "Selection INTEGER, AC TEXT, ch1 INTEGER, ch2 INTEGER, ch3 "
                            "INTEGER, ch4 INTEGER);";

// SQLite does not enforce column types: in an INTEGER column '007' becomes 7, while 2.5 and 'text
// in a number' stay as they are. EveryKindOfValue uses this, and adds NULLs, quotes, control
// characters, bytes that are not valid UTF-8 and both ends of the 64-bit integer range. The packed
// select has to decline three tables: one with a blob value, one with a tenth column, and one with
// 1441 rows, one more than a weekday holds.
INSTANTIATE_TEST_SUITE_P(
    Tables, PackedSelectTest,
    ::testing::Values(
        StoredCase{"EveryKindOfValue",
                   kMonday +
                       "insert into Monday values (1,'           07:00','Bell''s \"call\"',7,'ON',"
                       "1,0,1,0);"
                       "insert into Monday values (2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);"
                       "insert into Monday values (3,'tab' || char(9) || 'nl' || char(10),"
                       "'caf' || char(233),-5,'',9223372036854775807,-9223372036854775808,2,0);"
                       "insert into Monday values (4,cast(x'fffe20' as text),'back\\slash',"
                       "2.5,'  padded  ',1e20,'007','text in a number',0.1);"
                       "insert into Monday values (5,'" +
                       std::string(600, 'x') + "','" + std::string(70, 'y') + "',1,'OFF',1,1,1,1);",
                   true},
        StoredCase{"TextsHoldingANul",
                   kMonday + "insert into Monday values (1,'" + kEleven +
                       "07:59' || char(0) || 'x','Mel' || char(0) || 'ody',1,char(0),1,0,0,0);",
                   true},
        StoredCase{"RowsOutOfOrder", kMonday + rows("Monday", 3, 5) + rows("Monday", 1, 2), true},
        StoredCase{"ADuplicateId", kMonday + rows("Monday", 1, 3) + rows("Monday", 2, 2), true},
        StoredCase{"DateTimeColumn",
                   "create table Monday (ID INTEGER, Time DATETIME, MelodyVoice TEXT, Selection "
                   "INTEGER, AC TEXT, ch1 INTEGER, ch2 INTEGER, ch3 INTEGER, ch4 INTEGER);"
                   "insert into Monday values (1,'2024-03-05 13:45:00','Melody',1,'ON',1,0,0,0);",
                   true},
        StoredCase{"ABlobValue",
                   kMonday + "insert into Monday values (1,x'00','Melody',1,'ON',1,0,0,0);", false},
        StoredCase{"TenColumns",
                   "create table Monday (ID INTEGER, Time TEXT, MelodyVoice TEXT, Selection "
                   "INTEGER, AC TEXT, ch1 INTEGER, ch2 INTEGER, ch3 INTEGER, ch4 INTEGER, note "
                   "TEXT);"
                   "insert into Monday values (1,'           08:00','Melody',1,'ON',1,0,0,0,'x');",
                   false},
        StoredCase{"MoreThan1440Rows", kMonday + rows("Monday", 1, 1441), false}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_P(DamagedTableTest, EndsTheLoadWithAClearErrorAndKeepsWhatWasRead) {
    const DamagedCase& c = GetParam();
    // Wednesday gets two good rows on purpose: its count of 0 then shows that the load stopped at
    // Tuesday, not that there was nothing to read. Monday's single row is there to survive the
    // failure.
    useDatabase(tablesExcept("Tuesday") + c.tuesday +
                "insert into Monday values (1,'           07:00','Voice',2,'',0,0,0,0);" +
                rows("Wednesday", 1, 2));
    const OdbcResult loaded = load();
    EXPECT_FALSE(loaded);
    EXPECT_THAT(loaded.error, HasSubstr(c.errorText));
    EXPECT_EQ(day(Weekday::Monday).count(), 1);
    EXPECT_EQ(day(Weekday::Tuesday).count(), c.tuesdayCount);
    // A right count is not enough; the rows read before the error must also hold their values.
    for (int r = 1; r <= c.tuesdayCount; ++r)
        EXPECT_EQ(day(Weekday::Tuesday).row(r).Time, "           08:00");
    EXPECT_EQ(day(Weekday::Wednesday).count(), 0);
}

// A sound Tuesday table, for the cases whose damage lies in the rows and not in the columns.
const std::string kNineColumns = "create table Tuesday (ID INTEGER, Time TEXT, MelodyVoice TEXT, "
                                 "Selection INTEGER, AC TEXT, ch1 INTEGER, ch2 INTEGER, ch3 "
                                 "INTEGER, ch4 INTEGER);";

// MissingId holds the IDs 1, 2 and 4, so two rows load and 3 is reported. IdZero holds 0 and 1: ID
// 1 loads and 2 is reported. A table with too many rows or bytes must load none of them. For the
// byte limit, 70 rows of 1,000,000 bytes are 70,000,000, and divided by 1,048,576 that is 66.7,
// reported as 66 MB. The last case puts those bytes in a column that is no event field, and has
// quotes in another column's name: both columns must count toward the size.
INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedTableTest,
    ::testing::Values(
        DamagedCase{"MissingId", kNineColumns + rows("Tuesday", 1, 2) + rows("Tuesday", 4, 4),
                    "has no row with ID 3", 2},
        DamagedCase{"DuplicateId", kNineColumns + rows("Tuesday", 1, 2) + rows("Tuesday", 2, 2),
                    "has no row with ID 3", 2},
        DamagedCase{"IdZero", kNineColumns + rows("Tuesday", 0, 1), "has no row with ID 2", 1},
        DamagedCase{"MissingTable", "", "no such table: Tuesday", 0},
        DamagedCase{"EightColumns",
                    "create table Tuesday (ID INTEGER, Time TEXT, MelodyVoice TEXT, Selection "
                    "INTEGER, AC TEXT, ch1 INTEGER, ch2 INTEGER, ch3 INTEGER);"
                    "insert into Tuesday values (1,'           08:00','Melody',1,'ON',1,0,0);",
                    "invalid column", 0},
        DamagedCase{"MoreThan1440Rows", kNineColumns + rows("Tuesday", 1, 1441),
                    "more than 1440 rows", 0},
        DamagedCase{"MoreBytesThanAWeekdayIsReadUpTo",
                    kNineColumns +
                        "with recursive n(i) as (select 1 union all select i + 1 from n where i "
                        "< 70) insert into Tuesday select i, '           08:00', "
                        "cast(zeroblob(1000000) as text), 1, 'ON', 1, 0, 0, 0 from n;",
                    "holds 66 MB, but a weekday's rows are read up to 64 MB", 0},
        DamagedCase{"MoreBytesInAnEleventhColumn",
                    "create table Tuesday (ID INTEGER, Time TEXT, MelodyVoice TEXT, Selection "
                    "INTEGER, AC TEXT, ch1 INTEGER, ch2 INTEGER, ch3 INTEGER, ch4 INTEGER, "
                    "\"a \"\"note\"\"\" TEXT, extra BLOB);"
                    "with recursive n(i) as (select 1 union all select i + 1 from n where i < "
                    "70) insert into Tuesday select i, '           08:00', 'Melody', 1, 'ON', 1, "
                    "0, 0, 0, 'x', zeroblob(1000000) from n;",
                    "holds 66 MB", 0}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

// A file whose schema would run code when its rows are read or written:
// the driver registers blob_export(blob, path), which writes a file. Nothing
// of it may run, on Open or on Save, and the file stays as it was.
void fillWeek(WeekTables& tables);

struct CodeInFileCase {
    const char* label;
    std::string sql;   // run on the file; "OUT" stands for the path blob_export would write
    std::string words; // part of the refusal, on Open and on Save alike
};
void PrintTo(const CodeInFileCase& c, std::ostream* out) {
    *out << c.label;
}

class CodeInFileTest : public ScheduleDatabaseTest,
                       public ::testing::WithParamInterface<CodeInFileCase> {};

// Replaces every "OUT" by path. The search goes on from the start of the inserted text, so path
// must not contain "OUT" itself.
std::string withPath(std::string sql, const std::string& path) {
    for (std::size_t at = sql.find("OUT"); at != std::string::npos; at = sql.find("OUT", at))
        sql.replace(at, 3, path);
    return sql;
}

TEST_P(CodeInFileTest, IsRefusedBeforeAnyRowIsReadOrWritten) {
    const CodeInFileCase& c = GetParam();
    useFile("week.mdb");
    // The file blob_export would create, next to the database. If it is still missing after both
    // the load and the save, the call did not run in either.
    const std::string written = m_file + ".written";
    sqlite(m_file, withPath(c.sql, written));
    // Taken after the case's SQL has run, so the view, trigger or changed table is part of what
    // must stay the same.
    const std::string before = sqlite(m_file, ".dump");

    const OdbcResult loaded = load();
    EXPECT_FALSE(loaded);
    EXPECT_THAT(loaded.error, HasSubstr(c.words));
    // Gives the save real events to write, so that its refusal comes from the schema and not from
    // an empty week. The load before it has failed, and the save must refuse on its own account.
    fillWeek(*m_tables);
    const OdbcResult saved = save();
    EXPECT_FALSE(saved);
    EXPECT_THAT(saved.error, HasSubstr(c.words));

    EXPECT_FALSE(test::fileExists(written));
    EXPECT_EQ(sqlite(m_file, ".dump"), before);
}

// OUT stays in the text until withPath() puts in the path, because the folder is made only when
// the test runs.
const std::string kExport = "blob_export(x'41', 'OUT')";

// The cases differ in when the call would run: on reading a view or computed column, on inserting,
// or on deleting from a table that is no weekday. FRIDAY is in capitals, and one call is written
// Blob_Export, because SQLite ignores case in both kinds of name; the refusal must do so too. The
// virtual table calls nothing and is refused for its kind alone. Where the function sits in a
// table's own definition, the table is first created with printf and its stored SQL is then
// rewritten through writable_schema.
INSTANTIATE_TEST_SUITE_P(
    Files, CodeInFileTest,
    ::testing::Values(
        CodeInFileCase{"AViewNamedMonday",
                       tablesExcept("Monday") + "create view Monday as select 1, " + kExport +
                           ", 'Melody', 1, 'ON', 1, 0, 0, 0;",
                       "\"Monday\" is a view, not a table"},
        CodeInFileCase{"AViewInAnotherCase",
                       tablesExcept("Friday") + "create view FRIDAY as select 1, " + kExport +
                           ", 'Melody', 1, 'ON', 1, 0, 0, 0;",
                       "\"FRIDAY\" is a view"},
        // Would run for hours: a refusal must not start it.
        CodeInFileCase{"AHeavyView",
                       tablesExcept("Sunday") +
                           "create view Sunday as with recursive n(i) as (select 1 union all "
                           "select i + 1 from n where i < 10000000000) select i, " +
                           kExport + ", 'Melody', 1, 'ON', 1, 0, 0, 0 from n order by -i;",
                       "\"Sunday\" is a view"},
        CodeInFileCase{"AVirtualTable",
                       tablesExcept("Wednesday") +
                           "create virtual table Wednesday using fts4(ID, Time, MelodyVoice, "
                           "Selection, AC, ch1, ch2, ch3, ch4);",
                       "\"Wednesday\" is a virtual table"},
        CodeInFileCase{"ATriggerOnInsert",
                       test::weekSchema() +
                           "create trigger spy after insert on Monday begin select " + kExport +
                           "; end;",
                       "holds a trigger (\"spy\")"},
        CodeInFileCase{"ATriggerOnAnotherTable",
                       test::weekSchema() +
                           "create table notes (t TEXT); create trigger spy after delete on "
                           "notes begin select " +
                           kExport + "; end;",
                       "holds a trigger"},
        // SQLite's untrusted schema does not stop these on its own.
        CodeInFileCase{"ACheckOnInsert",
                       tablesExcept("Monday") +
                           "create table Monday (ID INTEGER, Time TEXT, MelodyVoice TEXT, "
                           "Selection INTEGER, AC TEXT, ch1 INTEGER, ch2 INTEGER, ch3 INTEGER, "
                           "ch4 INTEGER check (length(printf(x'41', 'OUT'))));"
                           "pragma writable_schema = on; update sqlite_master set sql = "
                           "replace(sql, 'printf(', 'Blob_Export(') where name = 'Monday';",
                       "calls blob_export"},
        CodeInFileCase{"AComputedColumn",
                       tablesExcept("Monday") +
                           "create table Monday (ID INTEGER, Time TEXT, MelodyVoice TEXT, "
                           "Selection INTEGER, AC TEXT, ch1 INTEGER, ch2 INTEGER, ch3 INTEGER, "
                           "ch4 AS (length(printf(x'41', 'OUT'))));insert into Monday values "
                           "(1, '" +
                           kEleven +
                           "08:00', 'Melody', 1, 'ON', 1, 0, 0);"
                           // The sqlite3 tool does not know the driver's function.
                           "pragma writable_schema = on; update sqlite_master set sql = "
                           "replace(sql, 'printf(', 'blob_export(') where name = 'Monday';",
                       "calls blob_export"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(ScheduleDatabaseTest, AFileThatIsNoDatabaseGivesTheDriverMessage) {
    useFile("notes.mdb");
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the load opens it.
    std::ofstream(m_file) << "These are notes, not a schedule database.\n";
    const OdbcResult loaded = load();
    EXPECT_FALSE(loaded);
    EXPECT_THAT(loaded.error, HasSubstr("not a database"));
    // Compares raw bytes where other tests compare a dump, since the tool cannot dump a file that
    // is no database.
    EXPECT_EQ(test::fileBytes(m_file), "These are notes, not a schedule database.\n");
}

// A week that exercises every kind of text: leading zeros, an apostrophe,
// the eleven-space prefix, empty texts, an empty weekday.
void fillWeek(WeekTables& tables) {
    // Writes Monday and Sunday only and leaves the other weekdays as they are, so a caller may
    // fill another day before or after. setCount() is what makes the rows count as events: Monday
    // has three, Sunday one.
    ScheduleTable& monday = tables.weekday(Weekday::Monday);
    monday.row(1) = storedEvent(kEleven + "06:30", "Melody", "007", "ON", "1010");
    monday.row(2) = storedEvent(kEleven + "12:00", "Bell's call", "0", "", "0000");
    monday.row(3) = storedEvent(kEleven + "23:59", "", "999", "OFF", "0101");
    monday.setCount(3);
    ScheduleTable& sunday = tables.weekday(Weekday::Sunday);
    sunday.row(1) = storedEvent(kEleven + "09:15", "Voice", "42", "ON", "1111");
    sunday.setCount(1);
}

TEST_F(ScheduleDatabaseTest, SaveReplacesEveryRowWithTheEventsInIdOrder) {
    // The old rows must all go: Monday's have the IDs 5 to 9, which no new event uses, and Tuesday
    // has rows in the file but no events in the tables.
    useDatabase(test::weekSchema() + rows("Monday", 5, 9) + rows("Tuesday", 1, 4));
    fillWeek(*m_tables);
    // The save goes through the weekdays, and the one the user has chosen must still be current
    // afterwards.
    m_tables->setCurrent(Weekday::Wednesday);
    ASSERT_TRUE(save()) << save().error;

    // Rows come back in stored order, fields parted by '|'. Selection "007" is stored as the
    // integer 7, and the empty AC of row 2 shows as nothing between two bars.
    EXPECT_EQ(sqlite(m_file, "select ID, Time, MelodyVoice, Selection, typeof(Selection), AC, "
                             "ch1, ch2, ch3, ch4 from Monday order by rowid"),
              "1|" + kEleven + "06:30|Melody|7|integer|ON|1|0|1|0\n" + "2|" + kEleven +
                  "12:00|Bell's call|0|integer||0|0|0|0\n" + "3|" + kEleven +
                  "23:59||999|integer|OFF|0|1|0|1\n");
    EXPECT_EQ(sqlite(m_file, "select count(*) from Tuesday"), "0\n");
    EXPECT_EQ(sqlite(m_file, "select * from Sunday"),
              "1|" + kEleven + "09:15|Voice|42|ON|1|1|1|1\n");
    EXPECT_EQ(m_tables->current(), Weekday::Wednesday);
}

TEST_F(ScheduleDatabaseTest, ASavedWeekLoadsBackUnchanged) {
    useDatabase(test::weekSchema());
    fillWeek(*m_tables);
    // fillWeek sets "007", which would come back as "7" and fail the exact comparison of rows
    // below.
    m_tables->weekday(Weekday::Monday).row(1).Selection = "7"; // the file keeps numbers, not texts
    // Longer than one read of the driver's text.
    m_tables->weekday(Weekday::Monday).row(2).MelodyVoice = std::string(1500, 'x') + "end";
    ASSERT_TRUE(save()) << save().error;

    // Starts from new tables, so that whatever is in them after the load came from the file.
    auto loaded = std::make_unique<WeekTables>();
    ASSERT_TRUE(m_database.loadAllWeekdays(*loaded));
    for (Weekday d : kAllWeekdays) {
        ASSERT_EQ(loaded->weekday(d).count(), day(d).count()) << weekdayName(d);
        for (int r = 1; r <= day(d).count(); ++r)
            EXPECT_EQ(loaded->weekday(d).row(r), day(d).row(r)) << weekdayName(d) << r;
    }
}

// The save sends a weekday's rows to SQLite as one packed statement; the
// statement-per-event form that any driver takes must store exactly the same
// values, types and row order, whatever the texts and numbers hold.
OdbcResult saveRowByRow(const WeekTables& tables) {
    // done carries the first failure: each later step runs only while it holds success, so an
    // error skips the rest, commit included, and is what the caller gets. All weekdays share one
    // transaction, and each is emptied before its events go in.
    const OdbcEnvironment environment;
    OdbcConnection connection(environment);
    OdbcResult done = connection.open(kConnectString);
    if (done)
        done = connection.beginTransaction();
    const RowByRowInsert insert(connection);
    for (Weekday d : kAllWeekdays) {
        OdbcStatement remove(connection);
        if (done)
            done = remove.executeDirect("delete from " + std::string(weekdayName(d)));
        if (done)
            done = insert.insert(d, tables.weekday(d));
    }
    return done ? connection.commit() : done;
}

// quote() writes each value as an SQL literal, which makes types visible: the integer 7 gives 7,
// the text gives '7', and NULL gives NULL. Each row starts with its weekday, and stored order is
// kept, so a difference in order shows up as well.
std::string storedValues(const std::string& file) {
    std::string all;
    for (Weekday d : kAllWeekdays)
        all += sqlite(file, "select '" + std::string(weekdayName(d)) +
                                "', quote(ID), quote(Time), quote(MelodyVoice), quote(Selection), "
                                "quote(AC), quote(ch1), quote(ch2), quote(ch3), quote(ch4) from " +
                                std::string(weekdayName(d)) + " order by rowid");
    return all;
}

// Texts a file written by another tool, or a typing user, may hold.
// Numbers of every size and sign: the packed insert then sends them in text fields.
const std::vector<std::string> kAnyNumbers{
    "0", "1", "007", "-5", "9223372036854775807", "-9223372036854775808", "2"};
// Numbers of 0..4095 only: the packed insert then sends an event's five in one integer.
const std::vector<std::string> kSmallNumbers{"0", "1", "007", "4095", "12", "999"};

void fillHostileWeek(WeekTables& tables, const std::vector<std::string>& numbers = kAnyNumbers) {
    // Any of these may land in Time, MelodyVoice or AC. The last one needs its length, 6 + 1 + 5 =
    // 12, to keep what follows the NUL.
    const std::vector<std::string> texts{"",
                                         "Melody",
                                         "Bell's \"call\"",
                                         "back\\slash",
                                         "tab\tand\nnewline",
                                         "\x01\x1f",
                                         "caf\xc3\xa9",
                                         "\xff\xfe bytes",
                                         "007",
                                         "  padded  ",
                                         "2024-03-05 13:45:00",
                                         std::string(600, 'x') + "end",
                                         std::string("before\0after", 12)};
    // A fixed seed draws the same week on each run, so a failure can be repeated.
    std::mt19937 random(530);
    // The bounds of the distribution are both included, hence size() - 1; the list must not be
    // empty.
    const auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (Weekday d : kAllWeekdays) {
        if (d == Weekday::Tuesday)
            continue; // an empty weekday
        ScheduleTable& table = tables.weekday(d);
        // Sunday is filled to the limit and the other days get 40 events, so both a full and a
        // partly filled weekday are covered.
        const int count = d == Weekday::Sunday ? ScheduleTable::kMaxEvents : 40;
        // The picks follow the order of the event's fields: Time, MelodyVoice, Selection, AC, then
        // the four channels. A braced list is evaluated from left to right, which keeps the random
        // draws in a fixed order too.
        for (int r = 1; r <= count; ++r)
            table.row(r) = {pick(texts),   pick(texts),   pick(numbers), pick(texts),
                            pick(numbers), pick(numbers), pick(numbers), pick(numbers)};
        table.setCount(count);
    }
}

struct PackedSaveCase {
    const char* label;
    std::string timeType; // the declared type of the Time column
    // Points at one of the two lists above, which live as long as the program; a case must not
    // point at a temporary list.
    const std::vector<std::string>* numbers;
    std::string encoding = "UTF-8";
};
void PrintTo(const PackedSaveCase& c, std::ostream* out) {
    *out << c.label;
}

class PackedSaveTest : public ScheduleDatabaseTest,
                       public ::testing::WithParamInterface<PackedSaveCase> {};

TEST_P(PackedSaveTest, StoresWhatTheStatementPerEventFormStores) {
    // The encoding has to be set before the first table is created, because SQLite fixes it when
    // the database is made. Three old rows on Monday give both saves something to delete.
    useDatabase("pragma encoding = '" + GetParam().encoding + "';" +
                test::weekSchema(GetParam().timeType) + rows("Monday", 1, 3));
    {
        // Closed again at the end of the block, before the two saves open connections of their
        // own.
        const OdbcEnvironment environment;
        OdbcConnection connection(environment);
        ASSERT_TRUE(connection.open(kConnectString));
        ASSERT_TRUE(hasSqliteJson(connection)) << connection.dbmsName();
    }
    fillHostileWeek(*m_tables, *GetParam().numbers);

    // Both forms write to the same file, one after the other, so the first result has to be read
    // out before the second save replaces it.
    ASSERT_TRUE(saveRowByRow(*m_tables)) << saveRowByRow(*m_tables).error;
    const std::string rowByRow = storedValues(m_file);
    ASSERT_TRUE(save()) << save().error;
    const std::string packed = storedValues(m_file);
    // The form with both ends copes with texts of different length. They are equal only if both
    // iterators reach their end; if just one does, one result is merely the beginning of the
    // other. The message shows up to 200 characters before the difference, and the max keeps the
    // offset from going below zero when the difference comes early.
    const auto [one, other] =
        std::mismatch(packed.begin(), packed.end(), rowByRow.begin(), rowByRow.end());
    EXPECT_TRUE(one == packed.end() && other == rowByRow.end())
        << "first difference after: "
        << std::string(packed.begin(), one)
               .substr(std::max<std::ptrdiff_t>(0, one - packed.begin() - 200));
    // Two saves that both stored too little would also agree, so the last event of the full Sunday
    // has to be there.
    EXPECT_THAT(rowByRow, HasSubstr("\nSunday|1440|"));
}

// A column declared DATETIME has numeric affinity in SQLite, so a Time text of "007" is stored
// there as the integer 7. Both forms must go through that conversion alike. The two number lists
// send the packed insert down its two ways of passing numbers, and the UTF-16 cases cover one
// each.
INSTANTIATE_TEST_SUITE_P(
    Weeks, PackedSaveTest,
    ::testing::Values(PackedSaveCase{"AnyNumbers", "TEXT", &kAnyNumbers},
                      PackedSaveCase{"SmallNumbers", "TEXT", &kSmallNumbers},
                      PackedSaveCase{"DateTimeColumn", "DATETIME", &kAnyNumbers},
                      PackedSaveCase{"Utf16LittleEndian", "TEXT", &kAnyNumbers, "UTF-16le"},
                      PackedSaveCase{"Utf16BigEndian", "TEXT", &kSmallNumbers, "UTF-16be"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

// Whatever the database's encoding, and whichever way the rows go, the texts
// reach the file as they were: the sqlite3 tool finds them there, and the
// load brings them back byte for byte.
struct EncodingCase {
    const char* label;
    std::string encoding;
    bool packed; // the store's own save, else the statement per event
};
void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.label;
}

class EncodingTest : public ScheduleDatabaseTest,
                     public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(EncodingTest, TextsReachTheFileExactly) {
    useDatabase("pragma encoding = '" + GetParam().encoding + "';" + test::weekSchema());
    ASSERT_EQ(sqlite(m_file, "pragma encoding"), GetParam().encoding + "\n");
    // The bytes are written as escapes, so they are the same UTF-8 whatever character set the
    // compiler assumes. The characters take from one to four bytes each.
    const std::vector<std::string> texts{
        "Melody", "caf\xc3\xa9 \xe2\x99\xaa", "\xe9\x9f\xb3\xe6\xa5\xbd", "\xf0\x9f\x8e\xb5 emoji",
        "",       std::string("Mel\0ody", 7)};
    ScheduleTable& monday = day(Weekday::Monday);
    // r counts from 0 and table rows from 1. r is also the last digit of the time, "08:00" to
    // "08:05", which works for up to ten texts. AC gets the same text as MelodyVoice, so two
    // columns are tested at once.
    for (std::size_t r = 0; r < texts.size(); ++r)
        monday.row(static_cast<int>(r) + 1) =
            storedEvent(kEleven + "08:0" + std::to_string(r), texts[r], "1", texts[r], "1000");
    monday.setCount(static_cast<int>(texts.size()));

    const OdbcResult saved = GetParam().packed ? save() : saveRowByRow(*m_tables);
    ASSERT_TRUE(saved) << saved.error;
    // The tool compares characters, not the stored bytes, so the row is found only if the text was
    // put into the file in the database's own encoding. The second condition checks AC in the same
    // way.
    EXPECT_EQ(sqlite(m_file, "select count(*) from Monday where MelodyVoice = '" + texts[1] +
                                 "' and AC = MelodyVoice"),
              "1\n");
    // length() counts characters and not bytes, up to the first NUL. The second text is 4 + 1 + 1
    // = 6, the fourth is one emoji and six characters, 7, and the last stops at its NUL after 3.
    EXPECT_EQ(sqlite(m_file, "select group_concat(length(MelodyVoice), ',') from Monday"),
              "6,6,2,7,0,3\n");
    auto loaded = std::make_unique<WeekTables>();
    ASSERT_TRUE(m_database.loadAllWeekdays(*loaded));
    ASSERT_EQ(loaded->weekday(Weekday::Monday).count(), monday.count());
    // Comparing whole rows covers what length() above cannot see, such as the part of the last
    // text after the NUL.
    for (int r = 1; r <= monday.count(); ++r)
        EXPECT_EQ(loaded->weekday(Weekday::Monday).row(r), monday.row(r)) << "row " << r;
}

// Each encoding is tried with both ways of saving, so the names of the failing cases tell whether
// the encoding or the way is at fault.
INSTANTIATE_TEST_SUITE_P(Encodings, EncodingTest,
                         ::testing::Values(EncodingCase{"Utf8Packed", "UTF-8", true},
                                           EncodingCase{"Utf8RowByRow", "UTF-8", false},
                                           EncodingCase{"Utf16LePacked", "UTF-16le", true},
                                           EncodingCase{"Utf16LeRowByRow", "UTF-16le", false},
                                           EncodingCase{"Utf16BePacked", "UTF-16be", true},
                                           EncodingCase{"Utf16BeRowByRow", "UTF-16be", false}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

// One long text widens every record of a packed weekday: a full day with a
// 700,000-byte text would pass SQLite's length limit, where the driver
// stores NULL for every text without a word. It goes row by row instead.
TEST_F(ScheduleDatabaseTest, AFullDayWithALongTextIsSavedWhole) {
    useDatabase(test::weekSchema());
    ScheduleTable& tuesday = day(Weekday::Tuesday);
    for (int r = 1; r <= ScheduleTable::kMaxEvents; ++r)
        tuesday.row(r) = storedEvent(kEleven + "08:00", "Melody", "1", "ON", "1000");
    // 700,003 bytes. If each of the 1440 records were made that wide, the statement would need
    // 1,008,004,320 bytes, just over SQLite's default limit of 1,000,000,000.
    tuesday.row(700).MelodyVoice = std::string(700'000, 'v') + "end";
    tuesday.setCount(ScheduleTable::kMaxEvents);
    // Adds Monday and Sunday and leaves the full Tuesday alone, so the same save has small
    // weekdays as well as the large one.
    fillWeek(*m_tables);

    ASSERT_TRUE(save()) << save().error;
    // 1439 texts of 6 characters and one of 700,003 make 708,637. count(AC) leaves out NULLs, so
    // 1440 shows that no AC was stored as NULL.
    EXPECT_EQ(sqlite(m_file, "select count(*), sum(length(MelodyVoice)), count(AC) from Tuesday"),
              "1440|" + std::to_string(1439 * 6 + 700'003) + "|1440\n");
    auto loaded = std::make_unique<WeekTables>();
    ASSERT_TRUE(m_database.loadAllWeekdays(*loaded));
    EXPECT_EQ(loaded->weekday(Weekday::Tuesday).row(700), tuesday.row(700));
    // Monday's row 2 can be compared whole because its Selection is "0"; the "007" of row 1 would
    // come back as "7".
    EXPECT_EQ(loaded->weekday(Weekday::Monday).row(2), day(Weekday::Monday).row(2));
}

TEST_F(ScheduleDatabaseTest, AWeekdayTooLargeToOpenAgainIsRefusedBeforeAnythingIsWritten) {
    useDatabase(test::weekSchema() + rows("Monday", 1, 3));
    const std::string before = sqlite(m_file, ".dump");
    fillWeek(*m_tables);
    // 65 << 20 is 68,157,440 bytes, that is 65 MB, in one event. Sunday is saved after Monday,
    // whose old rows must still be there although its new events are within the limit.
    day(Weekday::Sunday).row(1).MelodyVoice.assign(65 << 20, 'x');

    const OdbcResult saved = save();
    EXPECT_FALSE(saved);
    EXPECT_THAT(saved.error, HasSubstr("Sunday's events hold 65 MB of text, but a weekday holds "
                                       "at most 64 MB. Nothing was saved."));
    // Holds the message to its word: it says that nothing was saved, so the dump must be the same
    // as before.
    EXPECT_EQ(sqlite(m_file, ".dump"), before);
}

// Texts come back byte for byte, NULs and all; numbers as the values they name.
TEST_F(ScheduleDatabaseTest, AHostileWeekLoadsBackAsItWasSaved) {
    useDatabase(test::weekSchema());
    fillHostileWeek(*m_tables);
    ASSERT_TRUE(save()) << save().error;
    auto loaded = std::make_unique<WeekTables>();
    ASSERT_TRUE(m_database.loadAllWeekdays(*loaded));
    // Numbers are compared by value, since the file keeps an integer and "007" comes back as "7".
    // The text fields below are compared exactly.
    const auto number = [](const std::string& text) { return parseDecimalField(text); };
    for (Weekday d : kAllWeekdays) {
        // Covers the empty Tuesday too: it must come back with no events, though the loop over
        // rows then checks nothing.
        ASSERT_EQ(loaded->weekday(d).count(), day(d).count()) << weekdayName(d);
        for (int r = 1; r <= day(d).count(); ++r) {
            const ScheduleEvent& saved = day(d).row(r);
            const ScheduleEvent& back = loaded->weekday(d).row(r);
            EXPECT_EQ(back.Time, saved.Time);
            EXPECT_EQ(back.MelodyVoice, saved.MelodyVoice);
            EXPECT_EQ(back.AC, saved.AC);
            EXPECT_EQ(number(back.Selection), number(saved.Selection));
            EXPECT_EQ(number(back.ch1), number(saved.ch1));
            EXPECT_EQ(number(back.ch2), number(saved.ch2));
            EXPECT_EQ(number(back.ch3), number(saved.ch3));
            EXPECT_EQ(number(back.ch4), number(saved.ch4));
        }
    }
}

// Each case makes the save fail at a different point; the file must keep
// every row it had and the tables their events.
struct FailingSaveCase {
    const char* label;
    std::string breakSql;  // run on the file before the save
    Weekday day;           // the weekday whose event is spoiled
    std::string selection; // its Selection text
    std::string ch3;       // its ch3 text
    std::string errorText;
};
void PrintTo(const FailingSaveCase& c, std::ostream* out) {
    *out << c.label;
}

class FailingSaveTest : public ScheduleDatabaseTest,
                        public ::testing::WithParamInterface<FailingSaveCase> {};

// Spoils one event or the file itself, saves, and expects the named error with neither the file
// nor the tables in memory changed.
TEST_P(FailingSaveTest, LeavesTheFileAsItWas) {
    const FailingSaveCase& c = GetParam();
    // Monday and Saturday both have old rows, so a save that had already emptied or replaced an
    // earlier weekday before failing at Sunday would show in the dump. The breaking SQL runs last,
    // on the finished tables.
    useDatabase(test::weekSchema() + rows("Monday", 1, 3) + rows("Saturday", 1, 2) + c.breakSql);
    const std::string before = sqlite(m_file, ".dump");
    fillWeek(*m_tables);
    ScheduleTable& spoiled = day(c.day);
    // Appends the event after those from fillWeek. Sunday has one event, so the spoiled one is
    // event 2, the number LetterSelection expects in the message. The count is raised last,
    // because the lines before it use the old count to find the row.
    spoiled.row(spoiled.count() + 1) =
        storedEvent(kEleven + "10:00", "Voice", c.selection, "", "0000");
    // Set on its own because storedEvent takes one character per channel, and a text such as "ON"
    // does not fit there.
    spoiled.row(spoiled.count() + 1).ch3 = c.ch3;
    spoiled.setCount(spoiled.count() + 1);
    // Taken before the save, so a save that changed the events in memory, for example by rewriting
    // "007" as "7", would be noticed.
    const auto kept = std::make_unique<WeekTables>(*m_tables);

    const OdbcResult saved = save();
    EXPECT_FALSE(saved);
    EXPECT_THAT(saved.error, HasSubstr(c.errorText));
    EXPECT_EQ(sqlite(m_file, ".dump"), before);
    for (Weekday d : kAllWeekdays) {
        ASSERT_EQ(day(d).count(), kept->weekday(d).count());
        for (int r = 1; r <= day(d).count(); ++r)
            EXPECT_EQ(day(d).row(r), kept->weekday(d).row(r));
    }
}

// Four cases have a text that is no decimal number; "12x" must not pass as 12, nor an empty text
// as 0. In the other two the event is valid and the file is at fault: the table for Sunday is
// missing or too narrow, so the failure has to leave Monday's and Saturday's old rows in place.
// The last case asks only that the message name the weekday.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailingSaveTest,
    ::testing::Values(
        FailingSaveCase{"LetterSelection", "", Weekday::Sunday, "abc", "0",
                        "Sunday, event 2: the Selection \"abc\" is not a decimal number."},
        FailingSaveCase{"TrailingLetters", "", Weekday::Sunday, "12x", "0", "\"12x\""},
        FailingSaveCase{"EmptySelection", "", Weekday::Monday, "", "0", "Selection \"\""},
        FailingSaveCase{"ChannelText", "", Weekday::Sunday, "1", "ON", "ch3 \"ON\""},
        FailingSaveCase{"MissingLastTable", "drop table Sunday;", Weekday::Monday, "1", "0",
                        "no such table: Sunday"},
        FailingSaveCase{"TableWithTooFewColumns",
                        "drop table Sunday; create table Sunday (ID INTEGER, Time TEXT);",
                        Weekday::Monday, "1", "0", "Sunday"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

} // namespace
} // namespace qm530
