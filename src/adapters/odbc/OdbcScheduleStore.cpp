/*
 * Loads and saves the week's tables in a schedule file over ODBC and does the POSIX file work
 * around that. registerFile() writes the data source and designates its file to m_database; load()
 * and save() take no path, so they rely on that call having succeeded. m_registeredPath remembers
 * the file, both to skip a repeated registration and to let failure() look at it when a driver's
 * message needs explaining. A new file is made in two steps: stageTemplateCopy() fills a temporary
 * file beside the target, and moveIntoPlace() gives it the final name without replacing anything.
 */
#include "adapters/odbc/OdbcScheduleStore.h"

#include "adapters/odbc/OdbcFailure.h"
#include "adapters/odbc/ScheduleTableCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>
#include <string>

namespace qm530 {

namespace {
// Sorts the errno of a failed open, write, sync, rename or link. A used-up quota (EDQUOT) counts
// as a full disk, since either way there is no room left to write; codes not listed stay Other,
// and the callers add the system's message as the detail.
StoreProblem copyProblem(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return StoreProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return StoreProblem::ReadOnlyFolder;
    default:
        return StoreProblem::Other;
    }
}

// Owns one descriptor, so that each early return closes it. A negative number from a failed open
// is kept as it is and never closed; copying is ruled out because two owners would close the same
// number twice.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so that a failure to write the last blocks shows.
    int close() {
        const int result = ::close(m_fd);
        // Forgotten even when close() fails: Linux has released the number by then, and a second
        // close from the destructor could hit a file opened since.
        m_fd = -1;
        return result;
    }

private:
    int m_fd = -1;
};

// Copies all bytes; false with errno set on the first failure.
bool copyBytes(int from, int to) {
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        // write() may take less than it was given. With 65536 bytes read and 40960 written, the
        // next round writes the remaining 24576 from offset 40960.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put =
                ::write(to, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return false;
            done += put;
        }
    }
}
} // namespace

OdbcScheduleStore::OdbcScheduleStore(std::string driver)
    : m_dataSource(std::move(driver))
    , m_database(kConnectString) {}

// Measures the absolute path in bytes, not characters, so a relative name counts with its folder:
// "a.db" in /home/u is 12 bytes. The limit itself still passes: 504 is accepted, 505 refused.
StoreResult OdbcScheduleStore::checkPath(const DataSourceEntry& entry) const {
    std::error_code error;
    const std::string full = std::filesystem::absolute(entry.fullPath(), error).string();
    if (full.size() <= kMaxPathBytes)
        return StoreResult::success();
    StoreResult refused = StoreResult::failure(StoreProblem::PathTooLong, entry.fullPath());
    refused.reason = "The path is " + std::to_string(full.size()) +
                     " bytes long; the ODBC data source reaches a file by a path of at most " +
                     std::to_string(kMaxPathBytes) + " bytes. Choose a shorter one.";
    return refused;
}

StoreResult OdbcScheduleStore::registerFile(const DataSourceEntry& entry) {
    // The data source file is this instance's own: what it holds is what was
    // last written, and each write rewrites all of it.
    if (m_registered && m_registeredPath == entry.fullPath())
        return StoreResult::success();
    const OdbcResult registered = m_dataSource.registerDataSource(entry);
    // A failed registration leaves the flag false and the path empty, so the next call for the
    // same file tries again instead of returning early, and m_database no longer points at the
    // file before.
    m_registered = static_cast<bool>(registered);
    m_registeredPath = registered ? entry.fullPath() : std::string();
    m_database.designate(m_registeredPath);
    return registered ? StoreResult::success() : StoreResult::failureBecause(registered.error);
}

// Puts the members back to their unregistered state, so that a later registerFile() writes the
// data source again, even for the same path.
void OdbcScheduleStore::removeRegistration() {
    m_database.designate(std::string());
    m_dataSource.removeDataSource();
    m_registered = false;
    m_registeredPath.clear();
}

// Only puts the current folder in front; links and ".." stay as typed, unlike in canonicalPath().
// An empty path stays empty, and when the current folder cannot be found the path comes back
// unchanged.
std::string OdbcScheduleStore::absolutePath(const std::string& path) const {
    if (path.empty() || path.front() == '/')
        return path;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.string();
}

// Gives one spelling per file, with links and ".." resolved, so that two paths can be compared as
// text. If /link leads to /data, a new /link/x.db becomes /data/x.db. The empty result means that
// not even the folder could be resolved.
std::string OdbcScheduleStore::canonicalPath(const std::string& path) const {
    std::error_code error;
    const std::filesystem::path full(absolutePath(path));
    if (std::filesystem::path whole = std::filesystem::canonical(full, error); !error)
        return whole.string();
    // A file still to be made: its folder's one spelling, and the name.
    const std::filesystem::path folder = std::filesystem::canonical(full.parent_path(), error);
    return error ? std::string() : (folder / full.filename()).string();
}

namespace {
// One integer compares more simply than two fields: 2 s and 5 ns give 2000000005. In 64 bits this
// reaches beyond the year 2200.
std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    return FileKind::Other;
}

// Expects a stat() that succeeded, hence the leading true. The change time is taken too, because
// it moves on even when a program sets the modification time back.
FileTimes timesOf(const struct stat& info) {
    return FileTimes{true, static_cast<std::int64_t>(info.st_size), nanoseconds(info.st_mtim),
                     nanoseconds(info.st_ctim)};
}
} // namespace

// Describes the file as it is now, for comparison with an earlier stamp. stat() follows links, so
// the kind and the inode are those of the file a link leads to; any failure of stat() gives the
// default stamp.
FileStamp OdbcScheduleStore::stamp(const std::string& path) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return FileStamp{};
    FileStamp stamp{true,
                    kindOf(info.st_mode),
                    static_cast<std::uint64_t>(info.st_dev),
                    static_cast<std::uint64_t>(info.st_ino),
                    timesOf(info),
                    FileTimes{}};
    // In write-ahead mode SQLite commits to the "-wal" file first, and the main file may stay
    // unchanged until a checkpoint. Without the log's times such a save would go unnoticed.
    struct stat log {};
    if (stamp.kind == FileKind::Regular && ::stat((path + "-wal").c_str(), &log) == 0)
        stamp.writeAheadLog = timesOf(log);
    return stamp;
}

namespace {
// A dot name of the target's length (at least five bytes), so that the
// staged path reaches no further than the target's own where it can.
std::string temporaryName(std::size_t length, std::mt19937& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Both bounds are inclusive. The array has 36 characters and a closing NUL, 37 bytes in all,
    // so the last index to pick is 35.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = ".q";
    while (name.size() < std::max<std::size_t>(length, 5))
        name += kLetters[pick(random)];
    return name;
}

// Reads errno, so it has to be called straight after the open that failed.
StoreResult folderMissing() {
    StoreResult missing = StoreResult::failure(StoreProblem::NotFound, std::strerror(errno));
    missing.reason = "The folder does not exist.";
    return missing;
}
} // namespace

// Copies the template into a new file in the target's own folder, because a rename cannot cross
// file systems. The target itself is not touched; the result carries the staged path, or an empty
// one with each failure.
StagedFile OdbcScheduleStore::stageTemplateCopy(const std::string& templatePath,
                                                const std::string& target) {
    const FileDescriptor from(::open(templatePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (from.get() < 0) {
        StoreResult missing = StoreResult::failure(StoreProblem::NotFound, std::strerror(errno));
        missing.reason = "The template \"" + templatePath + "\" cannot be read.";
        return {missing, {}};
    }
    const std::filesystem::path targetPath(target);
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string staged = (targetPath.parent_path() /
                                    temporaryName(targetPath.filename().string().size(), random))
                                       .string();
        // O_EXCL: a file that appeared meanwhile is never replaced, and what this
        // made is all that a failure removes. The copy gets the owner's write
        // permission even from a read-only template.
        FileDescriptor to(::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        // Only a name already taken leads to another try; other errors would come back with the
        // next name too and end the call.
        if (to.get() < 0 && errno == EEXIST)
            continue;
        if (to.get() < 0 && (errno == ENOENT || errno == ENOTDIR))
            return {folderMissing(), {}};
        if (to.get() < 0)
            return {StoreResult::failure(copyProblem(errno), std::strerror(errno)), {}};
        // The order matters: fsync() needs the descriptor still open, and close() can report a
        // late write error. The first step that fails skips the rest, so errno is its own.
        if (!copyBytes(from.get(), to.get()) || ::fsync(to.get()) != 0 || to.close() != 0) {
            // Saved first, since unlink() may overwrite errno.
            const int error = errno;
            ::unlink(staged.c_str());
            return {StoreResult::failure(copyProblem(error), std::strerror(error)), {}};
        }
        return {StoreResult::success(), staged};
    }
    return {StoreResult::failureBecause("No temporary name beside the file was free."), {}};
}

// Checks for an existing target and renames in one step, so a file that appears just before the
// move cannot be overwritten. On failure the staged file is left where it is.
StoreResult OdbcScheduleStore::moveIntoPlace(const std::string& staged, const std::string& target) {
    int moved = ::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    // EINVAL comes from a file system that lacks the flag, ENOSYS from a kernel that lacks the
    // call. From here on errno is that of link(), which also says EEXIST for a taken name.
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the flag: a hard link refuses an existing name too.
        moved = ::link(staged.c_str(), target.c_str());
        if (moved == 0)
            ::unlink(staged.c_str());
    }
    if (moved != 0 && errno == EEXIST) {
        StoreResult appeared = StoreResult::failure(StoreProblem::Other, std::strerror(errno));
        appeared.reason = "A file of that name appeared meanwhile; it was left as it was.";
        return appeared;
    }
    if (moved != 0)
        return StoreResult::failure(copyProblem(errno), std::strerror(errno));
    // The new name itself must survive a crash, not only the file's bytes.
    const FileDescriptor folder(::open(std::filesystem::path(target).parent_path().c_str(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: the file already has its name, so a folder that cannot be opened or synced does
    // not turn the move into a failure.
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return StoreResult::success();
}

// Reports nothing: a file that is already gone or cannot be removed is passed over in silence.
void OdbcScheduleStore::removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

// Explains a driver error in two stages. The text and the registered file are tried first; only
// when they give neither a problem nor a reason are the tables themselves checked.
StoreResult OdbcScheduleStore::failure(const OdbcResult& result) const {
    StoreResult classified = classifyOdbcFailure(result.error, m_registeredPath);
    if (classified.problem == StoreProblem::Other && classified.reason.empty()) {
        // The driver's text does not name the table at fault; its shape does.
        StoreResult table = ScheduleTableCheck(kConnectString).firstBadTable();
        // The weekday and problem come from the table check, but the detail remains the driver's
        // first message. If no table is found bad, the first classification stands.
        if (!table)
            return StoreResult::failure(table.problem, result.error, table.weekday);
    }
    return classified;
}

namespace {
// A week too large for the memory left ends the command with a message; the
// connection's transaction is rolled back as the exception leaves it.
template <typename Operation> OdbcResult withinMemory(Operation operation) {
    // Catches std::bad_alloc alone; other exceptions pass through to the caller.
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return OdbcResult::failure(std::string(kOutOfMemoryText));
    }
}
} // namespace

// The out-of-memory text takes the same way through failure() as a driver's message, here and in
// save().
StoreResult OdbcScheduleStore::load(WeekTables& tables) {
    const OdbcResult loaded = withinMemory([&] { return m_database.loadAllWeekdays(tables); });
    return loaded ? StoreResult::success() : failure(loaded);
}

StoreResult OdbcScheduleStore::save(const WeekTables& tables) {
    const OdbcResult saved = withinMemory([&] { return m_database.saveAllWeekdays(tables); });
    return saved ? StoreResult::success() : failure(saved);
}

} // namespace qm530
