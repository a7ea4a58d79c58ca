#include "RunnerProcess.h"
#include "StorageTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

namespace qm530 {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
const std::string kEleven(11, ' ');

// Holds the lock another SQLite writer would hold on a file (a write lock over
// SQLite's lock bytes) from a separate process, until it goes.
class FileLocker final {
public:
    explicit FileLocker(const std::string& path) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(path.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = 0x40000000; // SQLite's pending byte, then reserved and shared
            lock.l_len = 512;
            const char held = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            char ignored;
            (void)!::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char held = 'n';
        m_held = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~FileLocker() {
        if (m_pid <= 0)
            return;
        ::close(m_release);
        ::waitpid(m_pid, nullptr, 0);
    }
    FileLocker(const FileLocker&) = delete;
    FileLocker& operator=(const FileLocker&) = delete;
    bool held() const { return m_held; }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_held = false;
};

// Where the case runs: as it is, as an unprivileged user with the target's
// folder (or only the target) read-only, on a full disk, or with the target
// held by another writer.
enum class Setting { Plain, ReadOnlyFile, ReadOnlyFolder, FullDisk, Locked };

struct SaveCase {
    const char* label;
    Setting setting;
    // "new" saves to a name that does not exist; otherwise the target is made
    // first with these contents: "schedule" (a schedule file) or any other text.
    std::string target;
    std::string selection;
    std::string words;
};
void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.label;
}

// A case folder that the unprivileged user may use too: the program folder with
// its template, the file in use (Monday 06:00), and where the target goes.
class FailingFileSaveTest : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override {
        m_root = test::freshFolder();
        fs::permissions(test::processRoot(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::permissions(m_root, fs::perms::all);
        fs::create_directories(m_root + "/program");
        test::copyOfTemplate(m_root + "/program", "default.mdb");
        m_inUse = test::copyOfTemplate(m_root, "inuse.mdb");
        test::sqlite(m_inUse,
                     "insert into Monday values (1,'" + kEleven + "06:00','Melody',1,'',0,0,0,0);");
        fs::permissions(m_inUse, fs::perms::all);
    }

    void own(const std::string& path) {
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
        }
    }

    // Makes the target of a case: where, and what it held before the save.
    std::string makeTarget(const SaveCase& c, const std::string& folder) {
        fs::create_directories(folder);
        const std::string target = folder + "/week.mdb";
        if (c.target == "schedule") {
            test::copyOfTemplate(folder, "week.mdb");
            test::sqlite(target, "insert into Friday values (1,'" + kEleven +
                                     "17:00','Voice',2,'',0,0,0,0);");
        } else if (c.target != "new") {
            std::ofstream(target) << c.target;
        }
        return target;
    }

    std::string m_root;
    std::string m_inUse;
};

// What the child prints about the target after the runner ended.
std::function<void()> reportTarget(const std::string& target, const std::string& before,
                                   bool existed) {
    return [=] {
        const char* state = "changed";
        if (!fs::exists(target))
            state = existed ? "removed" : "absent";
        else if (existed && test::fileBytes(target) == before)
            state = "identical";
        std::printf("target=%s\n", state);
    };
}

// Fills a small private tmpfs at folder; the target (if any) is made in it first.
std::string fullDisk(const std::string& folder, const std::function<void()>& makeTarget) {
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace here (") + std::strerror(errno) + ")";
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
        return std::string("no tmpfs may be mounted here (") + std::strerror(errno) + ")";
    makeTarget();
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush())
        ;
    return {};
}

TEST_P(FailingFileSaveTest, LeavesTheFileAsItWasAndTheFileInUseDesignated) {
    const SaveCase& c = GetParam();
    // One byte longer than the longest path the driver reaches.
    std::string folder = m_root + "/documents";
    if (c.label == std::string("TooLongPath"))
        folder = test::folderForPathOfLength(m_root, 505, "week.mdb");
    if (c.label == std::string("NoSuchFolder"))
        folder = m_root + "/gone";
    const std::string target = folder + "/week.mdb";
    const bool existed = c.target != "new";
    std::string before;
    // What the child does before the runner starts, besides giving the runner
    // no runtime folder (so its odbc.ini goes to a private one in the case).
    std::function<std::string()> setting = [] { return std::string(); };

    if (c.setting == Setting::FullDisk) {
        // The disk exists only inside the child: the target is made there, and
        // compared with one made alike out here.
        fs::create_directories(folder);
        before = test::fileBytes(makeTarget(c, m_root + "/reference"));
        setting = [this, c, folder] {
            return fullDisk(folder, [this, c, folder] { makeTarget(c, folder); });
        };
    } else if (c.label != std::string("NoSuchFolder")) {
        makeTarget(c, folder);
        before = test::fileBytes(target);
    }
    if (c.setting == Setting::ReadOnlyFile || c.setting == Setting::ReadOnlyFolder) {
        const fs::perms readOnly =
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        const fs::perms enter =
            fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        own(folder);
        if (existed)
            own(target);
        if (c.setting == Setting::ReadOnlyFile)
            fs::permissions(target, readOnly);
        else
            fs::permissions(folder, readOnly | enter);
        setting = test::dropRootPrivileges;
    }
    std::unique_ptr<FileLocker> locker;
    if (c.setting == Setting::Locked) {
        locker = std::make_unique<FileLocker>(target);
        ASSERT_TRUE(locker->held());
    }

    const auto prepare = [this, setting] {
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("TMPDIR", m_root.c_str(), 1);
        return setting();
    };
    const test::RunnerOutput out =
        test::runRunner({"save", m_root + "/program", m_inUse, target, c.selection}, prepare,
                        reportTarget(target, before, existed));
    if (!out.skipped.empty())
        GTEST_SKIP() << out.skipped;
    ASSERT_EQ(out.exitCode, 0) << out.first("setup");
    EXPECT_EQ(out.first("title"), "-");
    EXPECT_THAT(out.first("message"), StartsWith("The week was not saved to \"week.mdb\"."));
    EXPECT_THAT(out.first("message"), HasSubstr(c.words));
    EXPECT_EQ(out.first("inuse"), m_inUse);
    EXPECT_EQ(out.first("designates"), "06:00");
    EXPECT_EQ(out.first("target"), existed ? "identical" : "absent");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingFileSaveTest,
    ::testing::Values(
        SaveCase{"SelectionTextNewName", Setting::Plain, "new", "abc",
                 "Monday, event 1: the Selection \"abc\" is not a decimal number."},
        SaveCase{"SelectionTextExistingFile", Setting::Plain, "schedule", "abc",
                 "the Selection \"abc\""},
        SaveCase{"NotASchedule", Setting::Plain, "my notes", "1",
                 "The file is not a schedule database."},
        SaveCase{"TooLongPath", Setting::Plain, "new", "1", "at most 504 bytes"},
        SaveCase{"NoSuchFolder", Setting::Plain, "new", "1", "The folder does not exist."},
        SaveCase{"LockedFile", Setting::Locked, "schedule", "1",
                 "The file is in use by another program."},
        SaveCase{"ReadOnlyFile", Setting::ReadOnlyFile, "schedule", "1", "The file is read-only."},
        SaveCase{"ReadOnlyFolderNewName", Setting::ReadOnlyFolder, "new", "1",
                 "The folder is read-only"},
        SaveCase{"ReadOnlyFolderExistingFile", Setting::ReadOnlyFolder, "schedule", "1",
                 "The folder is read-only"},
        SaveCase{"FullDiskNewName", Setting::FullDisk, "new", "1", "The disk is full."},
        SaveCase{"FullDiskExistingFile", Setting::FullDisk, "schedule", "1", "The disk is full."}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

} // namespace
} // namespace qm530
