/*
 * Checks how a schedule path becomes an ODBC data source and how that entry is stored. Paths are
 * split into folder and file name, registered through OdbcDataSource, and then read back as the
 * raw bytes of the ini file or through the installer's profile call. The tests that register share
 * the ini file named by ODBCINI, which must be set before they run. Names that would not survive
 * the ini format must be refused with the file left as it was, and accepted ones must read back
 * unchanged.
 */
#include "StorageTestSupport.h"

#include "adapters/odbc/OdbcDataSource.h"
#include "adapters/odbc/ScheduleDatabase.h"
#include "core/schedule/WeekTables.h"
#include "core/storage/SchedulePath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <odbcinst.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace qm530 {
namespace {

using test::fileBytes;
using test::fileExists;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// The variable has to be set: building a string from a null pointer is undefined.
std::string testOdbcIni() {
    return std::getenv("ODBCINI");
}

TEST(DataSourceEntryTest, AttributeTextNamesDirectoryAndFileApart) {
    const DataSourceEntry entry("C:\\Schedules", "week1.mdb");
    EXPECT_THAT(entry.attributeText(),
                EndsWith("DataDirectory=C:\\Schedules;DBQ=week1.mdb;MaxScanRows=100"));
    EXPECT_THAT(entry.attributeText(), ::testing::StartsWith("DSN=QM Access Database;"));
}

struct PathCase {
    std::string path;
    std::string directory;
    std::string fileName;
    std::string title;
};

class SchedulePathTest : public ::testing::TestWithParam<PathCase> {};

// "/week.mdb" has its last slash at the start, so the directory is empty and the file name is
// "week.mdb". The title is "Untitled" for exactly "default.mdb"; "Default.mdb" and
// "default.mdb.bak" keep their own names.
TEST_P(SchedulePathTest, SplitsAtTheLastSlashAndTitlesByExactName) {
    const PathCase& c = GetParam();
    const DataSourceEntry entry = splitSchedulePath(c.path);
    EXPECT_EQ(entry.directory(), c.directory);
    EXPECT_EQ(entry.fileName(), c.fileName);
    EXPECT_EQ(documentTitleFor(entry.fileName()), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SchedulePathTest,
    ::testing::Values(PathCase{"/home/ann/week1.mdb", "/home/ann", "week1.mdb", "week1.mdb"},
                      PathCase{"/srv/any/default.mdb", "/srv/any", "default.mdb", "Untitled"},
                      PathCase{"/srv/any/Default.mdb", "/srv/any", "Default.mdb", "Default.mdb"},
                      PathCase{"/srv/default.mdb.bak", "/srv", "default.mdb.bak",
                               "default.mdb.bak"},
                      PathCase{"/week.mdb", "", "week.mdb", "week.mdb"}));

// The user file as unixODBC finds it without $ODBCINI: the passwd home, not $HOME.
std::string realUserOdbcIni() {
    // getpwuid gives null when the user has no passwd entry. The fallback path then stands for a
    // file that does not exist.
    const passwd* user = ::getpwuid(::getuid());
    return std::string(user != nullptr ? user->pw_dir : "/nonexistent") + "/.odbc.ini";
}

// A missing file keeps the default values, so two snapshots of a missing file compare equal.
struct FileState {
    bool exists = false;
    std::string bytes;
    timespec modified{};
};

FileState fileState(const std::string& path) {
    FileState state;
    struct stat info {};
    state.exists = ::stat(path.c_str(), &info) == 0;
    if (state.exists) {
        state.bytes = fileBytes(path);
        state.modified = info.st_mtim;
    }
    return state;
}

TEST(OdbcDataSourceTest, WritesOnlyTheProcessOwnFileAndRemovesTheEntry) {
    const std::string realFile = realUserOdbcIni();
    // Stops before anything is registered if the tests were set up to write to the user's real
    // file.
    ASSERT_NE(realFile, testOdbcIni());
    const FileState before = fileState(realFile);

    const std::string folder = test::freshFolder();
    const OdbcDataSource dataSource("SQLite3");
    ASSERT_TRUE(dataSource.registerDataSource(DataSourceEntry(folder, "week.mdb")));
    const std::string written = fileBytes(testOdbcIni());
    EXPECT_THAT(written, HasSubstr("[QM Access Database]"));
    EXPECT_THAT(written, HasSubstr("Driver=SQLite3"));
    // The driver gets the joined path under Database, while DBQ holds the file name alone.
    EXPECT_THAT(written, HasSubstr("Database=" + folder + "/week.mdb"));
    EXPECT_THAT(written, HasSubstr("NoCreat=1"));
    EXPECT_THAT(written, HasSubstr("DBQ=week.mdb"));

    ASSERT_TRUE(dataSource.removeDataSource());
    EXPECT_THAT(fileBytes(testOdbcIni()), Not(HasSubstr("QM Access Database")));

    const FileState after = fileState(realFile);
    EXPECT_EQ(after.exists, before.exists);
    EXPECT_EQ(after.bytes, before.bytes);
    // The times are compared as well as the bytes, so that rewriting the real file with the same
    // contents is noticed too.
    EXPECT_EQ(after.modified.tv_sec, before.modified.tv_sec);
    EXPECT_EQ(after.modified.tv_nsec, before.modified.tv_nsec);
}

TEST(OdbcDataSourceTest, AMissingFileIsNotCreatedByTheConnection) {
    const std::string folder = test::freshFolder();
    // Registering a file that does not exist succeeds; the failure is expected from the
    // connection.
    ASSERT_TRUE(OdbcDataSource("SQLite3").registerDataSource(DataSourceEntry(folder, "gone.mdb")));
    auto tables = std::make_unique<WeekTables>();
    const OdbcResult loaded = ScheduleDatabase(kConnectString).loadAllWeekdays(*tables);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(loaded.error.empty());
    // SQLite by default creates a database that is missing, which would turn a mistyped name into
    // an empty file.
    EXPECT_FALSE(fileExists(folder + "/gone.mdb"));
}

// The names are std::string and not char pointers because one case contains a NUL byte.
struct HostileCase {
    const char* label;
    std::string directory;
    std::string fileName;
};
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.label;
}

class HostileNameTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileNameTest, IsRefusedBeforeAnythingIsWritten) {
    const OdbcDataSource dataSource("SQLite3");
    const std::string folder = test::freshFolder();
    // A good entry goes in first, so that the comparison also shows that a refusal leaves the
    // earlier registration in place.
    ASSERT_TRUE(dataSource.registerDataSource(DataSourceEntry(folder, "good.mdb")));
    const std::string before = fileBytes(testOdbcIni());

    const OdbcResult refused =
        dataSource.registerDataSource(DataSourceEntry(GetParam().directory, GetParam().fileName));
    EXPECT_FALSE(refused);
    EXPECT_THAT(refused.error, HasSubstr("Choose another name"));
    EXPECT_EQ(fileBytes(testOdbcIni()), before);
}

// A line break would end the ini line, and the rest, such as "[Other]", could be read as a section
// or key of its own. The NUL case passes its length of 7, as the literal would otherwise be cut to
// "a".
INSTANTIATE_TEST_SUITE_P(
    Names, HostileNameTest,
    ::testing::Values(HostileCase{"NewlineInDirectory", "/tmp/x\n[Other]\nDriver=Evil", "a.mdb"},
                      HostileCase{"CarriageReturnInFile", "/tmp", "a\rDatabase=x.mdb"},
                      HostileCase{"LineBreakInFile", "/tmp", "a\nDatabase=x.mdb"},
                      HostileCase{"LeadingBlankInDirectory", " /tmp", "a.mdb"},
                      HostileCase{"NulInFile", "/tmp", std::string("a\0b.mdb", 7)},
                      HostileCase{"TrailingBlankInFile", "/tmp", "a.mdb "},
                      HostileCase{"TrailingVerticalTabInFile", "/tmp", "w.mdb\v"},
                      HostileCase{"TrailingFormFeedInFile", "/tmp", "w.mdb\f"},
                      HostileCase{"LeadingVerticalTabInFile", "/tmp", "\vw.mdb"},
                      HostileCase{"LeadingFormFeedInFile", "/tmp", "\fw.mdb"},
                      HostileCase{"TrailingTabInDirectory", "/tmp\t", "w.mdb"},
                      HostileCase{"TrailingFormFeedInDirectory", "/tmp\f", "w.mdb"},
                      HostileCase{"LongerThanAnIniLine", "/tmp/" + std::string(1100, 'd'),
                                  "w.mdb"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

std::string storedValue(const char* key) {
    std::array<char, 2048> value{};
    SQLGetPrivateProfileString(kDataSourceName, key, "<none>", value.data(),
                               static_cast<int>(value.size()), "odbc.ini");
    return value.data();
}

// Every byte the name rule lets through at either end of a name, or inside
// it, must read back from the real ini as it was written: a byte the reader
// trims or cuts would make the data source designate another file.
TEST(OdbcDataSourceTest, EveryNameTheRuleAcceptsReadsBackUnchanged) {
    const OdbcDataSource dataSource("SQLite3");
    // Collecting the failing bytes, instead of stopping at the first, reports them together in one
    // message.
    std::vector<std::string> changed;
    // An int counter, since an 8-bit one could not reach 256 and the loop would not end. Byte 0 is
    // left to the refused names above.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string c(1, static_cast<char>(byte));
        // For the byte 'A' the names are "Aw.mdbA" and "wA.mdb", covering both ends and the
        // inside.
        for (const std::string& name : {c + "w.mdb" + c, "w" + c + ".mdb"}) {
            const DataSourceEntry entry("/tmp", name);
            if (entry.unsafeReason())
                continue;
            // Registration has to come first: storedValue reads whatever the ini holds, which
            // would otherwise be the entry of the previous round. A failed registration of an
            // accepted name counts as changed too.
            if (!dataSource.registerDataSource(entry) || storedValue("DBQ") != name ||
                storedValue("Database") != entry.fullPath())
                changed.push_back(std::to_string(byte));
        }
    }
    EXPECT_THAT(changed, ::testing::IsEmpty());
}

// The longest path the writer keeps whole goes in and reads back; one byte
// more is refused before the writer sees it (it cuts the line, and from 1000
// bytes on it writes past its buffer).
TEST(OdbcDataSourceTest, ThePathFillsAnIniLineAtMost) {
    // The key and its equals sign share the line with the path, so "Database=" takes 9 bytes off
    // the limit.
    const std::size_t longest = kMaxIniLineBytes - std::string("Database=").size();
    const std::string fileName = "w.mdb";
    // The 2 stands for the leading slash and the slash between folder and file name: 1 + (longest
    // - 5 - 2) + 1 + 5 gives longest again.
    const std::string folder = "/" + std::string(longest - fileName.size() - 2, 'd');
    const DataSourceEntry fits(folder, fileName);
    ASSERT_EQ(fits.fullPath().size(), longest);
    ASSERT_FALSE(fits.unsafeReason());
    ASSERT_TRUE(OdbcDataSource("SQLite3").registerDataSource(fits));
    EXPECT_EQ(storedValue("Database"), fits.fullPath());

    // One more letter in the folder makes the path exactly one byte too long.
    const DataSourceEntry tooLong(folder + "d", fileName);
    const std::optional<std::string> reason = tooLong.unsafeReason();
    ASSERT_TRUE(reason);
    EXPECT_THAT(*reason, HasSubstr("at most 999 bytes"));
    EXPECT_FALSE(OdbcDataSource("SQLite3").registerDataSource(tooLong));
}

TEST(OdbcDataSourceTest, AnUnknownDriverIsRefusedWithTheInstallerMessage) {
    const OdbcResult refused =
        OdbcDataSource("No Such Driver").registerDataSource(DataSourceEntry("/tmp", "a.mdb"));
    EXPECT_FALSE(refused);
    EXPECT_THAT(refused.error, HasSubstr("No Such Driver"));
    // The refusal must leave no entry behind that names the unknown driver.
    EXPECT_THAT(fileBytes(testOdbcIni()), Not(HasSubstr("No Such Driver")));
}

} // namespace
} // namespace qm530
