/*
 * Turns a driver's error text into a StoreResult that names the problem in the program's terms.
 * The text yields a SQLite code where it ends in one, and the file system is then asked what the
 * code alone cannot tell: whether the file exists, what is writable and whether the disk is full.
 * Those checks run after the failure, so they describe the present state of the path.
 */
#include "adapters/odbc/OdbcFailure.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>

namespace qm530 {

namespace {
// SQLite's primary result codes, as its ODBC driver appends them to its messages.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kNoMemory = 7;
constexpr int kReadOnly = 8;
constexpr int kIoError = 10;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCantOpen = 14;
constexpr int kNotADatabase = 26;

// A bare name gives ".", "/a.db" gives "/" and "/x/a.db" gives "/x".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool writable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}
bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}
// Counts the blocks open to ordinary users, not those reserved for root. If the query itself
// fails, the disk is taken as not full.
bool diskFull(const std::string& folder) {
    struct statvfs info {};
    return ::statvfs(folder.c_str(), &info) == 0 && info.f_bavail == 0;
}

// The file's own permission is looked at first. The folder is blamed only when the file is not the
// obstacle, since SQLite also needs to create its journal there.
StoreProblem readOnlyProblem(const std::string& path) {
    if (exists(path) && !writable(path))
        return StoreProblem::ReadOnlyFile;
    return writable(folderOf(path)) ? StoreProblem::ReadOnlyFile : StoreProblem::ReadOnlyFolder;
}
// The SQLite result code at the end of a driver message ("... (5)"), or -1.
int sqliteCodeIn(const std::string& driverText) {
    // Diagnostics are joined with one record per line, so only the first record decides.
    const std::string firstLine = driverText.substr(0, driverText.find('\n'));
    if (firstLine.empty() || firstLine.back() != ')')
        return -1;
    const std::size_t open = firstLine.rfind('(');
    // Rejects empty brackets: in "x ()" the opening bracket is at 2 and the size is 4, so 4 > 3
    // gives -1, while "x (5)" has 4 > 4 and goes on.
    if (open == std::string::npos || open + 2 > firstLine.size() - 1)
        return -1;
    int code = 0;
    for (std::size_t i = open + 1; i + 1 < firstLine.size(); ++i) {
        // The bound is tested before multiplying, so a long run of digits gives -1 instead of
        // overflowing the int.
        if (!std::isdigit(static_cast<unsigned char>(firstLine[i])) || code > 100000)
            return -1;
        code = code * 10 + (firstLine[i] - '0');
    }
    return code;
}
StoreResult damaged(const std::string& driverText) {
    StoreResult result = StoreResult::failure(StoreProblem::NotScheduleDatabase, driverText);
    result.reason = "The file is damaged: its database is malformed.";
    return result;
}

StoreResult outOfMemory(const std::string& driverText) {
    StoreResult result = StoreResult::failure(StoreProblem::Other, driverText);
    result.reason = kOutOfMemoryText;
    return result;
}
} // namespace

StoreResult classifyOdbcFailure(const std::string& driverText, const std::string& path) {
    // Texts not in brackets are the program's own words (a value that is no
    // number, a missing ID): they stay as they are.
    if (driverText.empty() || driverText.front() != '[')
        return StoreResult::failureBecause(driverText);
    const std::string folder = folderOf(path);
    switch (sqliteCodeIn(driverText)) {
    case kBusy:
    case kLocked:
        return StoreResult::failure(StoreProblem::InUse, driverText);
    case kReadOnly:
        return StoreResult::failure(readOnlyProblem(path), driverText);
    case kFull:
        return StoreResult::failure(StoreProblem::DiskFull, driverText);
    case kNotADatabase:
        return StoreResult::failure(StoreProblem::NotScheduleDatabase, driverText);
    case kCorrupt:
        return damaged(driverText);
    case kNoMemory:
        return outOfMemory(driverText);
    case kIoError:
        // A full disk can also surface as an I/O error, so the free space is checked before
        // settling for a general problem.
        if (diskFull(folder))
            return StoreResult::failure(StoreProblem::DiskFull, driverText);
        break;
    case kCantOpen:
        // A missing file is tested before the folder's permission, so a wrong path in a read-only
        // folder is reported as not found.
        if (!exists(path))
            return StoreResult::failure(StoreProblem::NotFound, driverText);
        if (!writable(folder))
            return StoreResult::failure(StoreProblem::ReadOnlyFolder, driverText);
        break;
    default:
        break;
    }
    // The driver refuses to connect to a file that is not there with a text
    // that does not say so.
    if (!exists(path))
        return StoreResult::failure(StoreProblem::NotFound, driverText);
    return StoreResult::failure(StoreProblem::Other, driverText);
}

} // namespace qm530
