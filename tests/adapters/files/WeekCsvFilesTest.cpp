/*
 * Tests writing and reading a week's CSV file on the real file system, including the exact
 * messages for failures. Each test works in its own temporary folder, so counting the entries
 * there shows whether a write left anything behind.
 */
#include "adapters/files/WeekCsvFiles.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qm530 {
namespace {

namespace fs = std::filesystem;

const std::string kWeek = "weekday,time,sound,selection,ac,ch1,ch2,ch3,ch4\r\n"
                          "Monday,08:00,Melody,1023,,1,0,0,0\r\n";

class WeekCsvFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, which is why the name is a modifiable
        // string.
        std::string name = (fs::temp_directory_path() / "qm530-csv-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        m_dir = name;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    static void write(const std::string& file, const std::string& bytes) {
        // Binary mode, here and in read, keeps "\r\n" as it is, so contents can be compared byte
        // for byte.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {}));
    }

    fs::path m_dir;
};

TEST_F(WeekCsvFilesTest, WrittenWholeAndReadBack) {
    const std::string file = path("week.csv");
    write(file, "an older, longer file that the new one replaces whole\r\n");
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    // Narrower rights than a new file usually gets, so the check below shows that they survive the
    // replacement.
    fs::permissions(file, ownerOnly);
    // A result with a value is a failure message; an empty one means success.
    ASSERT_FALSE(writeWeekCsvFile(file, kWeek));
    EXPECT_EQ(read(file), kWeek);
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly);
    EXPECT_EQ(entries(), 1u); // nothing left beside it

    const auto week = readWeekCsvFile(file);
    ASSERT_TRUE(std::holds_alternative<ImportedWeek>(week));
    EXPECT_EQ(std::get<ImportedWeek>(week).eventsOf(Weekday::Monday).at(0).Selection, "1023");
}

TEST_F(WeekCsvFilesTest, AFileThatCannotBeWrittenIsNamedAndLeavesNothing) {
    struct Case {
        std::string target;
        std::string reason;
    };
    // Serves as a target that exists but is no file. The other target fails because its parent
    // folder is absent.
    fs::create_directory(m_dir / "folder");
    for (const Case& c : {Case{path("missing/week.csv"), "No such file or directory"},
                          Case{path("folder"), "it is a folder"}}) {
        const auto failure = writeWeekCsvFile(c.target, kWeek);
        ASSERT_TRUE(failure) << c.target;
        EXPECT_EQ(failure->title, "Export CSV");
        EXPECT_EQ(failure->text, c.target + "\ncould not be written: " + c.reason);
    }
    EXPECT_EQ(entries(), 1u); // the folder alone
}

TEST_F(WeekCsvFilesTest, AFileThatCannotBeReadIsNamed) {
    struct Case {
        const char* name;
        std::string bytes; // nothing written when empty
        std::string message;
    };
    fs::create_directory(m_dir / "folder");
    const Case cases[] = {
        {"missing.csv", "", "\ncould not be read: No such file or directory"},
        {"folder", "", "\ncould not be read: it is a folder"},
        {"huge.csv", std::string(8 * 1024 * 1024 + 1, 'x'), "\nis too large for a week of events."},
        {"bad.csv", kWeek + "Sunday,25:00,Melody,1,,0,0,0,0\r\n",
         "\nLine 3: time \"25:00\": hours run from 0 to 23 (00:00 .. 23:59)\nNothing was "
         "imported."},
    };
    for (const Case& c : cases) {
        const std::string file = path(c.name);
        // Skipping the write keeps missing.csv missing and leaves the folder alone.
        if (!c.bytes.empty())
            write(file, c.bytes);
        const auto read = readWeekCsvFile(file);
        ASSERT_TRUE(std::holds_alternative<UserMessage>(read)) << c.name;
        EXPECT_EQ(std::get<UserMessage>(read).text, file + c.message);
        EXPECT_EQ(std::get<UserMessage>(read).title, "Import CSV");
    }
}

} // namespace
} // namespace qm530
