/*
 * Gives the process an odbc.ini of its own and points $ODBCINI at it. The constructor tries up to
 * three folders in turn; for each one it accepts, makeFile clears leftovers, creates the file and
 * sets the variable, and the destructor undoes both. A non-empty m_path marks success, and without
 * it the destructor and the signal setup do nothing. The path is also kept outside the object, in
 * a static string for activePath and in fixed buffers for the signal handler.
 */
#include "adapters/odbc/PrivateOdbcIni.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace qm530 {

namespace {
constexpr const char* kPrefix = "odbc-";
constexpr const char* kSuffix = ".ini";

std::string fileNameFor(pid_t pid) {
    return kPrefix + std::to_string(pid) + kSuffix;
}

// The process id in "odbc-<pid>.ini", or nothing for any other name.
std::optional<pid_t> ownerOf(const std::string& name) {
    const std::size_t prefix = std::strlen(kPrefix);
    const std::size_t suffix = std::strlen(kSuffix);
    // The name must be longer than both ends together, so "odbc-.ini" (9 characters, 5 + 4) is
    // refused and the loop has at least one character to read.
    if (name.size() <= prefix + suffix || name.compare(0, prefix, kPrefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kSuffix) != 0)
        return std::nullopt;
    long long pid = 0;
    // For "odbc-4711.ini" this reads indexes 5 to 8 and builds 4, 47, 471, 4711. The bound is
    // tested before each multiplication, which keeps it within long long however many digits the
    // name holds.
    for (std::size_t i = prefix; i < name.size() - suffix; ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > 1'000'000'000)
            return std::nullopt;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid > 0 ? std::optional<pid_t>(static_cast<pid_t>(pid)) : std::nullopt;
}

// Signal 0 delivers nothing and only tests whether the process exists. A failure with EPERM means
// it runs under another user, so ESRCH alone counts as gone.
bool processGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A folder that only this user can enter: made with mode 0700, or already
// there as a real folder owned by the user with no access for others.
bool privateFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a folder fails S_ISDIR. The mask 077
    // picks the group and other bits: mode 0755 leaves 055 and is refused, 0700 leaves 0.
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Plain byte arrays: the handler may make async-signal-safe calls only.
std::array<char, 4096> g_fileOnStop{};
std::array<char, 4096> g_folderOnStop{};

void removeAndRaise(int signalNumber) {
    // The file goes first, as rmdir removes only an empty folder.
    if (g_fileOnStop[0] != 0)
        ::unlink(g_fileOnStop.data());
    if (g_folderOnStop[0] != 0)
        ::rmdir(g_folderOnStop.data());
    // The signal stays blocked while its handler runs, so the raised one waits until the handler
    // returns and then takes the default action: the process ends by the signal itself.
    std::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

bool copyInto(std::array<char, 4096>& buffer, const std::string& text) {
    // One byte is needed for the closing NUL, so 4095 characters is the longest text taken. An
    // empty text stores just the NUL, which the handler reads as nothing to remove.
    if (text.size() >= buffer.size())
        return false;
    std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
    return true;
}

// The path of the live instance, for activePath().
std::string& activeFile() {
    static std::string path;
    return path;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}
} // namespace

PrivateOdbcIni::PrivateOdbcIni() {
    if (const char* previous = std::getenv("ODBCINI")) {
        m_hadPrevious = true;
        m_previous = previous;
    }
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (!runtime.empty() && runtime.front() == '/' && privateFolder(runtime + "/qm530") &&
        makeFile(runtime + "/qm530"))
        return;
    std::string temporary = environment("TMPDIR");
    if (temporary.empty() || temporary.front() != '/')
        temporary = "/tmp";
    const std::string shared = temporary + "/qm530-" + std::to_string(::geteuid());
    if (privateFolder(shared) && makeFile(shared))
        return;
    // Someone else holds that name: a folder for this instance alone.
    std::vector<char> pattern(temporary.begin(), temporary.end());
    const std::string tail = "/qm530-XXXXXX";
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable,
    // NUL-terminated buffer.
    pattern.insert(pattern.end(), tail.begin(), tail.end());
    pattern.push_back('\0');
    if (::mkdtemp(pattern.data()) != nullptr) {
        m_ownFolder = pattern.data();
        if (makeFile(m_ownFolder))
            return;
        ::rmdir(m_ownFolder.c_str());
        m_ownFolder.clear();
    }
    m_error = "No private folder for the ODBC data source could be made under \"" + runtime +
              "\" or \"" + temporary + "\": " + std::strerror(errno);
}

bool PrivateOdbcIni::makeFile(const std::string& folder) {
    removeStale(folder);
    const std::string path = folder + "/" + fileNameFor(::getpid());
    // A file left by an earlier process of the same id is this instance's now.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    if (::setenv("ODBCINI", path.c_str(), 1) != 0) {
        ::unlink(path.c_str());
        return false;
    }
    // Set only once the file exists and $ODBCINI names it, as the destructor takes a non-empty
    // m_path to mean both must be undone.
    m_path = path;
    activeFile() = path;
    return true;
}

PrivateOdbcIni::~PrivateOdbcIni() {
    if (m_path.empty())
        return;
    ::unlink(m_path.c_str());
    if (activeFile() == m_path)
        activeFile().clear();
    if (!m_ownFolder.empty())
        ::rmdir(m_ownFolder.c_str());
    // A flag rather than a test of m_previous, so that a variable that was set but empty is
    // restored as such instead of being unset.
    if (m_hadPrevious)
        ::setenv("ODBCINI", m_previous.c_str(), 1);
    else
        ::unsetenv("ODBCINI");
}

void PrivateOdbcIni::removeOnStopSignals() const {
    if (m_path.empty() || !copyInto(g_fileOnStop, m_path) || !copyInto(g_folderOnStop, m_ownFolder))
        return;
    struct sigaction action {};
    action.sa_handler = removeAndRaise;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
}

std::string PrivateOdbcIni::activePath() {
    const std::string& path = activeFile();
    const char* named = std::getenv("ODBCINI");
    return !path.empty() && named != nullptr && path == named ? path : std::string();
}

int PrivateOdbcIni::removeStale(const std::string& folder) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(directory)) {
        const std::optional<pid_t> owner = ownerOf(entry->d_name);
        // A file of this process's own id is kept, and a file that cannot be unlinked is not
        // counted.
        if (owner && *owner != ::getpid() && processGone(*owner) &&
            ::unlinkat(::dirfd(directory), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(directory);
    return removed;
}

} // namespace qm530
