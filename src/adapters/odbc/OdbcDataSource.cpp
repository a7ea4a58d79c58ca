#include "adapters/odbc/OdbcDataSource.h"

#include "adapters/odbc/OdbcDiagnostics.h"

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
    if (!SQLWriteDSNToIni(kDataSourceName, m_driver.c_str()))
        return OdbcResult::failure(odbcInstallerErrorText());
    for (const auto& [key, value] : entry.attributes()) {
        if (!SQLWritePrivateProfileString(kDataSourceName, key.c_str(), value.c_str(), "odbc.ini"))
            return OdbcResult::failure(odbcInstallerErrorText());
        if (!readsBack(key, value))
            return OdbcResult::failure("The ODBC data source does not hold the " + key +
                                       " value as it was written, so it would reach another "
                                       "file. Choose another name.");
    }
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
