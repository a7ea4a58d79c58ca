/*
 * Checks that saving over a schedule file asks first when another program has changed it since the
 * session last opened or saved it. The fixture prepares a session, a week in memory and a copied
 * schedule file. Each test opens the file, saves once without being asked, changes the file from
 * outside, and saves again expecting a question. That order matters, because the first save shows
 * that the session's own writing does not count as a foreign change. One group of tests varies the
 * name the file is reached by, the other the way it is changed.
 */
#include "StorageTestSupport.h"

#include "adapters/odbc/OdbcScheduleStore.h"
#include "core/schedule/DisplayText.h"
#include "core/storage/ScheduleFileSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

namespace qm530 {
namespace {

using test::sqlite;
using test::storedEvent;
using ::testing::HasSubstr;

const std::string kEleven(11, ' ');
// Goes into Sunday, so that counting Sunday's rows later tells whether this change survived.
const std::string kTheirRow =
    "insert into Sunday values (1,'           23:00','Voice',7,'',0,0,0,0);";

// The working folder for one test, put back afterwards.
class WorkingFolder final {
public:
    // The old folder is stored in the initializer list, before the body changes it. A folder that
    // cannot be entered makes current_path throw.
    explicit WorkingFolder(const std::string& folder)
        : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    // The working folder belongs to the whole process, so leaving it changed would affect later
    // tests that use relative paths.
    ~WorkingFolder() { std::filesystem::current_path(m_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

// A writer that keeps its connection open, as another program holding the
// file does: in write-ahead-log mode its change stays in "<file>-wal".
class OpenWriter final {
public:
    // The "w" mode connects the pipe to the standard input of sqlite3, which keeps its database
    // connection between statements until the input ends.
    explicit OpenWriter(const std::string& file)
        : m_pipe(::popen(("sqlite3 '" + file + "' >/dev/null").c_str(), "w")) {}
    // pclose closes the input, which ends sqlite3, and waits for the process to exit.
    ~OpenWriter() {
        if (m_pipe != nullptr)
            ::pclose(m_pipe);
    }
    OpenWriter(const OpenWriter&) = delete;
    OpenWriter& operator=(const OpenWriter&) = delete;
    // The flush is needed because the stream is buffered and the statement would otherwise stay in
    // this process. Returning does not mean the statement has run, so a caller that depends on its
    // effect must wait for it.
    void run(const std::string& sql) {
        std::fputs((sql + "\n").c_str(), m_pipe);
        std::fflush(m_pipe);
    }

private:
    FILE* m_pipe = nullptr;
};

class ChangedElsewhereTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_programDirectory = test::freshFolder();
        test::copyOfTemplate(m_programDirectory, "default.mdb");
        m_documents = test::freshFolder();
        m_file = test::copyOfTemplate(m_documents, "shared.mdb");
        m_session.newSchedule(*m_state);
        m_state->list.append(displayRowFromEvent(storedEvent(kEleven + "06:00", "Melody", "1"), 1));
    }
    void TearDown() override { m_session.end(); }

    // Performs a real save, not a mere query: when there is no question the file may be written. A
    // question shows that the save stopped to ask.
    bool asks(const std::string& path) {
        return m_session.save(*m_state, path).question.has_value();
    }

    std::string m_programDirectory;
    std::string m_documents;
    std::string m_file;
    OdbcScheduleStore m_store{"SQLite3"};
    ScheduleFileSession m_session{m_store, m_programDirectory};
    std::unique_ptr<ScheduleState> m_state = std::make_unique<ScheduleState>();
};

// The name is a function because the parameters are created before SetUp has made the documents
// folder.
struct Spelling {
    const char* label;
    // The name the file is opened by, from the documents folder as the working folder.
    std::function<std::string(const std::string& documents)> name;
};
// googletest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const Spelling& c, std::ostream* out) {
    *out << c.label;
}

class SpellingTest : public ChangedElsewhereTest, public ::testing::WithParamInterface<Spelling> {};

// However the file in use was named, another program's change to it is
// asked about before Save overwrites it, under any other name of it too.
TEST_P(SpellingTest, AnotherProgramsChangeIsAskedAboutUnderEveryName) {
    // Moving the file into a subfolder gives the relative names a folder part and the symbolic
    // link a folder to point to.
    std::filesystem::create_directories(m_documents + "/files");
    std::filesystem::rename(m_file, m_documents + "/files/rel.mdb");
    m_file = m_documents + "/files/rel.mdb";
    std::filesystem::create_directory_symlink(m_documents + "/files", m_documents + "/linked");
    // Needed before the first relative name is resolved. It goes at the end of the test body, so
    // TearDown already runs in the former working folder.
    const WorkingFolder working(m_documents);

    const std::string name = GetParam().name(m_documents);
    ASSERT_TRUE(m_session.open(*m_state, {name}).messages.empty());
    EXPECT_TRUE(m_session.isFileInUse(m_file));
    // Two saves in a row, by the full name and by the name under test, must both pass: the first
    // one's own write must not look foreign to the second.
    ASSERT_FALSE(asks(m_file));
    ASSERT_FALSE(asks(name));

    sqlite(m_file, kTheirRow);
    EXPECT_TRUE(asks(m_file));
    EXPECT_TRUE(asks(name));
    EXPECT_TRUE(asks(m_documents + "/linked/rel.mdb"));
    // Only the other program's row is there, so none of the three saves that asked went on to
    // write. sqlite3 ends its output with a line break.
    EXPECT_EQ(sqlite(m_file, "select count(*) from Sunday"), "1\n");
}

// Each name leads to the same file: from the documents folder, "files/../files/rel.mdb" goes into
// files, back out and in again, ending at files/rel.mdb.
INSTANTIATE_TEST_SUITE_P(
    Names, SpellingTest,
    ::testing::Values(
        Spelling{"Relative", [](const std::string&) { return std::string("files/rel.mdb"); }},
        Spelling{"DotSlash", [](const std::string&) { return std::string("./files/rel.mdb"); }},
        Spelling{"DotDot",
                 [](const std::string&) { return std::string("files/../files/rel.mdb"); }},
        Spelling{"SymlinkedFolder",
                 [](const std::string& documents) { return documents + "/linked/rel.mdb"; }}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

// A change that is complete when make returns gives back null. The log case gives back its writer,
// because closing it would alter what is being tested.
struct Change {
    const char* label;
    // Makes the change; a writer it returns stays open until the save was asked.
    std::function<std::unique_ptr<OpenWriter>(const std::string& file)> make;
};
void PrintTo(const Change& c, std::ostream* out) {
    *out << c.label;
}

class ChangeTest : public ChangedElsewhereTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangeTest, IsAskedAboutBeforeSaveOverwritesIt) {
    // Compared as std::string, since comparing two char pointers would compare addresses. The
    // journal mode is stored in the database, so it is set before the session opens the file and
    // is not itself taken for the foreign change.
    if (GetParam().label == std::string("WriteAheadLog"))
        sqlite(m_file, "pragma journal_mode=wal;");
    ASSERT_TRUE(m_session.open(*m_state, {m_file}).messages.empty());
    ASSERT_FALSE(asks(m_file));

    // Held to the end of the test. When the last connection to a database closes, SQLite normally
    // moves the log into the file and deletes it, and the change would then show in the file
    // itself.
    const std::unique_ptr<OpenWriter> writer = GetParam().make(m_file);
    EXPECT_TRUE(asks(m_file));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeTest,
    ::testing::Values(Change{"Rows",
                             [](const std::string& file) {
                                 sqlite(file, kTheirRow);
                                 return std::unique_ptr<OpenWriter>();
                             }},
                      Change{"ModificationTimeSetBack",
                             [](const std::string& file) {
                                 // Same size, the old time put back: only the status change shows
                                 // it.
                                 struct stat before {};
                                 ::stat(file.c_str(), &before);
                                 sqlite(file, "update Monday set Selection = 9;");
                                 // utimensat takes the access time first and the modification time
                                 // second. Setting them moves the status change time to now, and
                                 // that one cannot be put back this way.
                                 const timespec times[2] = {before.st_atim, before.st_mtim};
                                 ::utimensat(AT_FDCWD, file.c_str(), times, 0);
                                 return std::unique_ptr<OpenWriter>();
                             }},
                      Change{"WriteAheadLog",
                             [](const std::string& file) {
                                 struct stat before {};
                                 ::stat(file.c_str(), &before);
                                 // The program's own connection may keep a log of its own save.
                                 struct stat logBefore {};
                                 // A log left by the session's own save would satisfy a plain
                                 // existence check, so its size and time are kept to recognise a
                                 // newer write.
                                 const bool hadLog =
                                     ::stat((file + "-wal").c_str(), &logBefore) == 0;
                                 auto writer = std::make_unique<OpenWriter>(file);
                                 writer->run(kTheirRow);
                                 // Wait until the change is in the log, then keep the writer open.
                                 for (int i = 0; i < 200; ++i) {
                                     struct stat log {};
                                     // SQLite may create the log before writing to it, so an empty
                                     // one does not count. With an earlier log, a different size
                                     // or modification time is required as well.
                                     if (::stat((file + "-wal").c_str(), &log) == 0 &&
                                         log.st_size > 0 &&
                                         (!hadLog || log.st_size != logBefore.st_size ||
                                          log.st_mtim.tv_nsec != logBefore.st_mtim.tv_nsec))
                                         break;
                                     ::usleep(10'000);
                                 }
                                 // The file itself is untouched: only its log tells.
                                 struct stat after {};
                                 ::stat(file.c_str(), &after);
                                 // EXPECT is used because ASSERT returns without a value, which
                                 // does not compile in a lambda that returns a writer.
                                 EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
                                 EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
                                 EXPECT_EQ(after.st_size, before.st_size);
                                 return writer;
                             }}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

} // namespace
} // namespace qm530
