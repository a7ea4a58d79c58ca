/*
 * Exercises file commands on SQLite files through one OdbcScheduleStore while the sqlite tool or
 * plain file calls change those files in between. The fixture makes a program folder with a
 * template and a documents folder with week.mdb, whose single Monday event is at 08:00. The tests
 * compare the Monday time a later open shows with the one last written, and check that no lock
 * stays behind, that a replaced or removed file is noticed, and that the ODBCINI file is left
 * alone while the same file stays in use.
 */
#include "StorageTestSupport.h"

#include "adapters/odbc/OdbcScheduleStore.h"
#include "core/schedule/TableListSync.h"
#include "core/storage/ScheduleFileSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qm530 {
namespace {

using test::sqlite;
using ::testing::HasSubstr;

const std::string kEleven(11, ' ');

// The old rows go first, so the table ends with the single ID 1 however often this is run. For
// 08:00 the stored Time is eleven blanks and then 08:00, 16 characters in all.
std::string mondayAt(const std::string& hhmm) {
    return "delete from Monday; insert into Monday values (1,'" + kEleven + hhmm +
           "','Melody',3,'ON',1,0,0,0);";
}

// The store keeps its connection to the file in use from one command to the
// next: what other programs do with the file meanwhile must still count.
class KeptConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string programDirectory = test::freshFolder();
        test::copyOfTemplate(programDirectory, "default.mdb");
        m_session = std::make_unique<ScheduleFileSession>(m_store, programDirectory);
        m_documents = test::freshFolder();
        m_file = fileWithMonday("week.mdb", "08:00");
    }
    void TearDown() override { m_session->end(); }

    std::string fileWithMonday(const std::string& name, const std::string& hhmm) {
        const std::string path = test::copyOfTemplate(m_documents, name);
        sqlite(path, mondayAt(hhmm));
        return path;
    }

    // The Monday time that File Open of path shows, or the first message.
    std::string openedMonday(const std::string& path) {
        const FileCommandOutcome opened = m_session->open(*m_state, {path});
        if (!opened.messages.empty())
            return opened.messages[0].text;
        // The list is refilled from the tables, so that a later save, which takes in the list,
        // does not write stale rows.
        reloadShownWeekday(m_state->tables, m_state->list);
        return m_state->tables.weekday(Weekday::Monday).row(1).Time;
    }

    bool saved() {
        const FileCommandOutcome outcome =
            m_session->save(*m_state, m_file, ScheduleFileSession::Overwrite::Confirmed);
        return outcome.messages.empty() && outcome.reload;
    }

    // Declared before m_session, which is built on it, so that it is destroyed after it.
    OdbcScheduleStore m_store{"SQLite3"};
    std::unique_ptr<ScheduleFileSession> m_session;
    std::unique_ptr<ScheduleState> m_state = std::make_unique<ScheduleState>();
    std::string m_documents;
    std::string m_file;
};

TEST_F(KeptConnectionTest, HoldsNoLockBetweenCommandsAndReadsWhatAnotherProgramWrote) {
    ASSERT_EQ(openedMonday(m_file), kEleven + "08:00");
    // An exclusive transaction fails at once (no busy wait in the tool) where any lock is held.
    sqlite(m_file, "begin exclusive; " + mondayAt("09:15") + " commit;");
    EXPECT_EQ(openedMonday(m_file), kEleven + "09:15");

    ASSERT_TRUE(saved());
    sqlite(m_file, "begin exclusive; " + mondayAt("10:30") + " commit;");
    EXPECT_EQ(openedMonday(m_file), kEleven + "10:30");
}

TEST_F(KeptConnectionTest, AFileReplacedUnderItsNameIsReadAfresh) {
    ASSERT_EQ(openedMonday(m_file), kEleven + "08:00");
    const std::string other = fileWithMonday("other.mdb", "21:45");
    // The path stays the same but now leads to another file, so comparing names alone would not
    // show the change.
    ASSERT_EQ(std::rename(other.c_str(), m_file.c_str()), 0);
    EXPECT_EQ(openedMonday(m_file), kEleven + "21:45");
    // A save goes to the file now under the name, not the one replaced.
    ASSERT_TRUE(saved());
    EXPECT_EQ(sqlite(m_file, "select Time from Monday where ID = 1;"), kEleven + "21:45\n");
}

TEST_F(KeptConnectionTest, AFileRemovedUnderItsNameIsNotReadThroughTheOldConnection) {
    ASSERT_EQ(openedMonday(m_file), kEleven + "08:00");
    ASSERT_EQ(std::remove(m_file.c_str()), 0);
    // On POSIX systems a removed file stays readable through a descriptor opened earlier, so a
    // connection merely kept would still find 08:00 here.
    const std::string shown = openedMonday(m_file);
    EXPECT_THAT(shown, HasSubstr("was not opened"));
    EXPECT_EQ(m_state->tables.weekday(Weekday::Monday).row(1).Time, kEleven + "08:00");
}

// A file swapped in by rename shows as a new inode, a write in place as a new change time.
// Nanoseconds tell apart writes within one second.
struct IniStatus {
    ino_t inode = 0;
    long long changedNanoseconds = 0;
    bool operator==(const IniStatus&) const = default;
};

IniStatus iniStatus() {
    struct stat info {};
    ::stat(std::getenv("ODBCINI"), &info);
    return {info.st_ino,
            static_cast<long long>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec};
}

TEST_F(KeptConnectionTest, TheDataSourceIsRewrittenOnlyWhenTheFileInUseChanges) {
    ASSERT_EQ(openedMonday(m_file), kEleven + "08:00");
    const IniStatus registered = iniStatus();
    ASSERT_EQ(openedMonday(m_file), kEleven + "08:00");
    ASSERT_TRUE(saved());
    // Neither opening the same file again nor saving to it may touch the ini file.
    EXPECT_EQ(iniStatus(), registered);

    const std::string other = fileWithMonday("other.mdb", "12:00");
    EXPECT_EQ(openedMonday(other), kEleven + "12:00");
    EXPECT_THAT(test::fileBytes(std::getenv("ODBCINI")), HasSubstr(other));
    EXPECT_EQ(openedMonday(m_file), kEleven + "08:00");
}

} // namespace
} // namespace qm530
