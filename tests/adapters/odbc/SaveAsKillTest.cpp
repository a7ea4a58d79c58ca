#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace qm530 {
namespace {

using test::sqlite;

constexpr int kEventsPerWeekday = 300;

// The runner saving a full week to target as a new file; its output goes nowhere.
pid_t startSaveAs(const std::string& programFolder, const std::string& target) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        const std::string events = std::to_string(kEventsPerWeekday);
        ::execl(QM530_FILES_RUNNER, QM530_FILES_RUNNER, "saveas", programFolder.c_str(),
                target.c_str(), events.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

std::string rowCounts(const std::string& file) {
    return sqlite(file, "select (select count(*) from Monday) || ' ' || (select count(*) from "
                        "Sunday)");
}

// kill -9 at any moment of a Save As to a new name leaves no file under the
// name, or the whole week: never the template's empty week.
TEST(SaveAsKillTest, AStopAtAnyMomentLeavesNoFileOrTheWholeWeek) {
    const std::string programFolder = test::freshFolder();
    test::copyOfTemplate(programFolder, "default.mdb");
    const std::string whole =
        std::to_string(kEventsPerWeekday) + " " + std::to_string(kEventsPerWeekday) + "\n";

    // How long a whole run takes here, to spread the kills over it.
    const std::string measured = test::freshFolder() + "/week.mdb";
    const auto started = std::chrono::steady_clock::now();
    const int status = waitFor(startSaveAs(programFolder, measured));
    const auto duration = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(rowCounts(measured), whole);

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(duration).count());
    int complete = 0;
    for (int trial = 0; trial < 20; ++trial) {
        const std::string target = test::freshFolder() + "/week.mdb";
        const pid_t child = startSaveAs(programFolder, target);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        waitFor(child);
        if (!test::fileExists(target))
            continue;
        EXPECT_EQ(rowCounts(target), whole) << "trial " << trial;
        ++complete;
    }
    std::printf("%d of 20 killed runs had put the whole week in place\n", complete);
}

} // namespace
} // namespace qm530
