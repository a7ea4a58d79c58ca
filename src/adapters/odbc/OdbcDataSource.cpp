#include "adapters/odbc/OdbcDataSource.h"

#include "adapters/odbc/OdbcDiagnostics.h"
#include "adapters/odbc/PrivateOdbcIni.h"

#include <fcntl.h>
#include <unistd.h>

#include <odbcinst.h>

#include <array>
#include <vector>

namespace qm530 {

namespace {
// User mode while it lives, so that nothing goes to the system-wide file.
class UserConfigMode final {
public:
    UserConfigMode() {
        SQLGetConfigMode(&m_previous);
        SQLSetConfigMode(ODBC_USER_DSN);
    }
    ~UserConfigMode() { SQLSetConfigMode(m_previous); }
    UserConfigMode(const UserConfigMode&) = delete;
    UserConfigMode& operator=(const UserConfigMode&) = delete;

private:
    UWORD m_previous = ODBC_BOTH_DSN;
};
// The installer writes an entry for any driver name; a connection through an
// unknown one would fail only later with a less helpful message.
bool driverInstalled(const std::string& driver) {
    std::array<char, 512> library{};
    const int length = SQLGetPrivateProfileString(driver.c_str(), "Driver", "", library.data(),
                                                  static_cast<int>(library.size()), "odbcinst.ini");
    return length > 0 && library[0] != '\0';
}

// The value as the driver will read it: the writer cuts long lines and the
// reader trims, so only what reads back unchanged reaches the intended file.
bool readsBack(const std::string& key, const std::string& value);

// The whole file in one write, where it is this instance's own: the installer
// would rewrite all of it once per key. False when it could not be written.
bool writeOwnFile(const std::string& path, const std::string& driver,
                  const DataSourceEntry& entry) {
    std::string text = std::string("[") + kDataSourceName + "]\nDriver=" + driver + "\n";
    for (const auto& [key, value] : entry.attributes())
        text += key + "=" + value + "\n";
    // Written over in place and then cut to length: ext4 flushes a file to
    // disk on close after it was truncated to nothing, which costs
    // milliseconds where the runtime folder is on disk.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool written = true;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t put =
            ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        written = put > 0;
        done += put > 0 ? static_cast<std::size_t>(put) : 0;
    }
    written = written && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0;
    written = ::close(fd) == 0 && written;
    // The installer keeps what it read of any file until its next successful
    // write, to whichever file: a write to /dev/null forgets it without
    // rewriting a real one.
    SQLWritePrivateProfileString(kDataSourceName, nullptr, nullptr, "/dev/null");
    return written;
}

bool readsBack(const std::string& key, const std::string& value) {
    std::vector<char> stored(value.size() + 2, '\0');
    const int length = SQLGetPrivateProfileString(kDataSourceName, key.c_str(), "", stored.data(),
                                                  static_cast<int>(stored.size()), "odbc.ini");
    return length >= 0 && std::string(stored.data()) == value;
}
} // namespace

OdbcDataSource::OdbcDataSource(std::string driver)
    : m_driver(std::move(driver)) {}

OdbcResult OdbcDataSource::registerDataSource(const DataSourceEntry& entry) const {
    if (auto reason = entry.unsafeReason())
        return OdbcResult::failure(*reason);
    if (m_driver.empty() || m_driver.find_first_of("\n\r[]=;") != std::string::npos)
        return OdbcResult::failure("The ODBC driver name \"" + m_driver + "\" cannot be used.");
    if (!driverInstalled(m_driver))
        return OdbcResult::failure("The ODBC driver \"" + m_driver + "\" is not installed.");
    UserConfigMode userMode;
    const std::string ownFile = PrivateOdbcIni::activePath();
    if (!ownFile.empty()) {
        if (!writeOwnFile(ownFile, m_driver, entry))
            return OdbcResult::failure("The ODBC data source file \"" + ownFile +
                                       "\" could not be written.");
    } else {
        if (!SQLWriteDSNToIni(kDataSourceName, m_driver.c_str()))
            return OdbcResult::failure(odbcInstallerErrorText());
        for (const auto& [key, value] : entry.attributes())
            if (!SQLWritePrivateProfileString(kDataSourceName, key.c_str(), value.c_str(),
                                              "odbc.ini"))
                return OdbcResult::failure(odbcInstallerErrorText());
    }
    if (!readsBack("Driver", m_driver))
        return OdbcResult::failure("The ODBC data source does not name the driver as it was "
                                   "written.");
    for (const auto& [key, value] : entry.attributes())
        if (!readsBack(key, value))
            return OdbcResult::failure("The ODBC data source does not hold the " + key +
                                       " value as it was written, so it would reach another "
                                       "file. Choose another name.");
    return OdbcResult::success();
}

OdbcResult OdbcDataSource::removeDataSource() const {
    UserConfigMode userMode;
    if (!SQLRemoveDSNFromIni(kDataSourceName))
        return OdbcResult::failure(odbcInstallerErrorText());
    // The driver manager keeps what it read of the file and only a write through
    // the profile call forgets it: without this a removed data source could
    // still be connected to. Deleting the (already absent) section is that write.
    SQLWritePrivateProfileString(kDataSourceName, nullptr, nullptr, "odbc.ini");
    return OdbcResult::success();
}

} // namespace qm530
