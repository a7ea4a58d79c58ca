/*
 * Checks how PrivateOdbcIni gives the process an ODBC ini file of its own: it points ODBCINI at
 * the new file while the object lives and puts the old value back afterwards. The fixture sets
 * XDG_RUNTIME_DIR to a fresh folder and restores both variables. The tests cover the file's place
 * and lifetime, the removal of files left by ended processes, the choice of a folder under TMPDIR,
 * and two runner processes working side by side.
 */
#include "RunnerProcess.h"
#include "StorageTestSupport.h"

#include "adapters/odbc/PrivateOdbcIni.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qm530 {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

// The process's own $ODBCINI and $XDG_RUNTIME_DIR are put back after each case.
class PrivateOdbcIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ODBCINI must be set before these tests run, as the string is assigned straight from what
        // getenv returns.
        m_odbcIni = std::getenv("ODBCINI");
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
            m_runtime = runtime;
        m_folder = test::freshFolder();
        ::setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("ODBCINI", m_odbcIni.c_str(), 1);
        // An empty string means the variable was not set before, so it is removed rather than set
        // to nothing.
        if (m_runtime.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    }

    // A pid that is surely gone: a child that has exited and been reaped.
    static pid_t deadPid() {
        // Until the parent waits, an exited child remains as a zombie and its pid still counts as
        // existing, so the wait is needed before the pid is handed out.
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(0);
        ::waitpid(pid, nullptr, 0);
        return pid;
    }

    std::string m_odbcIni;
    std::string m_runtime;
    std::string m_folder;
};

TEST_F(PrivateOdbcIniTest, PointsOdbcIniAtAFileOfThisProcessAndPutsItBack) {
    std::string path;
    {
        const PrivateOdbcIni odbcIni;
        ASSERT_TRUE(odbcIni.ok()) << odbcIni.error();
        path = odbcIni.path();
        EXPECT_EQ(path, m_folder + "/qm530/odbc-" + std::to_string(::getpid()) + ".ini");
        EXPECT_EQ(std::string(std::getenv("ODBCINI")), path);
        EXPECT_TRUE(fs::exists(path));
        struct stat info {};
        ASSERT_EQ(::stat((m_folder + "/qm530").c_str(), &info), 0);
        // Of the nine permission bits only the owner's three are set, so no one else may enter the
        // folder.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(std::string(std::getenv("ODBCINI")), m_odbcIni);
}

TEST_F(PrivateOdbcIniTest, RemovesOnlyTheFilesOfInstancesThatAreGone) {
    const std::string folder = m_folder + "/qm530";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    const std::string gone = folder + "/odbc-" + std::to_string(deadPid()) + ".ini";
    // The parent of this process is alive while the test runs, so its pid stands for another
    // running instance.
    const std::string alive = folder + "/odbc-" + std::to_string(::getppid()) + ".ini";
    const std::string other = folder + "/notes.ini";
    for (const std::string& file : {gone, alive, other})
        std::ofstream(file) << "[x]\n";

    const PrivateOdbcIni odbcIni;
    ASSERT_TRUE(odbcIni.ok());
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(PrivateOdbcIniTest, WithoutARuntimeFolderUsesAPrivateOneUnderTheTemporaryFolder) {
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", m_folder.c_str(), 1);
    std::string own = m_folder + "/qm530-" + std::to_string(::geteuid());
    {
        const PrivateOdbcIni odbcIni;
        ASSERT_TRUE(odbcIni.ok()) << odbcIni.error();
        EXPECT_THAT(odbcIni.path(), StartsWith(own + "/odbc-"));
    }
    // A folder of that name that others may enter is not used.
    fs::permissions(own, fs::perms::all);
    {
        const PrivateOdbcIni odbcIni;
        ASSERT_TRUE(odbcIni.ok()) << odbcIni.error();
        // The fallback's name also begins with qm530- in the same folder but must differ from the
        // refused one. The trailing slash in the next check matters, since the new name may begin
        // with the old one.
        EXPECT_THAT(odbcIni.path(), StartsWith(m_folder + "/qm530-"));
        EXPECT_THAT(odbcIni.path(), ::testing::Not(StartsWith(own + "/")));
        EXPECT_TRUE(fs::exists(odbcIni.path()));
    }
    ::unsetenv("TMPDIR");
}

// Two instances started together: each comes up with its template week and no
// message, and each one's saves reach its own file, never the other's.
TEST_F(PrivateOdbcIniTest, TwoInstancesStartedTogetherEachKeepTheirOwnDataSource) {
    const std::string root = m_folder;
    std::vector<std::vector<std::string>> runs;
    const std::vector<std::string> times{"07:00", "19:00"};
    for (const std::string& time : times) {
        // 07:00 gives program-07 and week-07.mdb, so each run has its own program folder and week
        // file.
        const std::string program = root + "/program-" + time.substr(0, 2);
        fs::create_directories(program);
        test::sqlite(test::copyOfTemplate(program, "default.mdb"),
                     "insert into Monday values (1,'" + std::string(11, ' ') + time +
                         "','Melody',1,'',0,0,0,0);");
        runs.push_back(
            {"instance", program, root + "/week-" + time.substr(0, 2) + ".mdb", time, "30"});
    }
    const std::vector<test::RunnerOutput> outputs = test::runRunnersTogether(runs);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const test::RunnerOutput& out = outputs[i];
        EXPECT_EQ(out.exitCode, 0);
        EXPECT_EQ(out.first("started"), times[i]);
        EXPECT_EQ(out.first("messages"), "0");
        EXPECT_EQ(out.values.count("message"), 0u) << out.first("message");
        EXPECT_EQ(out.first("mixed"), "0");
        // The ini file must be gone once its process has ended.
        EXPECT_FALSE(fs::exists(out.first("odbcini"))) << "left behind";
    }
    EXPECT_NE(outputs[0].first("odbcini"), outputs[1].first("odbcini"));
}

} // namespace
} // namespace qm530
