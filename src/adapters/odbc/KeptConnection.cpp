/*
 * Lends out one database connection per command and decides afterwards whether it survives.
 * lease() reuses the open connection only if the path still leads to the same file, and otherwise
 * connects again. The Lease hands the connection back in its destructor, where anything but a good
 * status plus keep() closes it. The owner must outlive its leases, which point back to it.
 */
#include "adapters/odbc/KeptConnection.h"

#include "adapters/odbc/OdbcStatement.h"
#include "adapters/odbc/SqliteJson.h"

#include <sys/stat.h>

#include <utility>

namespace qm530 {

KeptConnection::KeptConnection(const OdbcEnvironment& environment, std::string connectString)
    : m_environment(environment)
    , m_connectString(std::move(connectString)) {}

KeptConnection::~KeptConnection() = default;

// Device and inode tell a replaced file from one edited in place, which keeps both. A missing file
// or an empty path gives an unknown identity, which lease() never accepts for reuse.
KeptConnection::Identity KeptConnection::identityOf(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino};
}

void KeptConnection::designate(const std::string& path) {
    if (path == m_path)
        return;
    close();
    m_path = path;
}

void KeptConnection::close() {
    m_connection.reset();
    m_connectedTo = {};
    m_sqliteJson.reset();
}

OdbcResult KeptConnection::connect() {
    if (!m_environment.status())
        return m_environment.status();
    // The new connection is made before the old one goes, so that the driver
    // stays loaded in between.
    auto connection = std::make_unique<OdbcConnection>(m_environment);
    // Taken before opening: if the file is swapped in between, the stored identity is the old one
    // and the next lease reconnects rather than keeping a connection to the wrong file.
    const Identity identity = identityOf(m_path);
    if (OdbcResult opened = connection->open(m_connectString); !opened)
        return opened;
    // A save's statement journal would otherwise go to a temporary file on disk.
    if (connection->dbmsName() == "SQLite")
        OdbcStatement(*connection).executeDirect("pragma temp_store = memory");
    m_connection = std::move(connection);
    m_connectedTo = identity;
    return OdbcResult::success();
}

KeptConnection::Lease KeptConnection::lease() {
    if (m_connection && (!m_connectedTo.known || identityOf(m_path) != m_connectedTo))
        close();
    if (m_connection)
        return Lease(*this, OdbcResult::success());
    OdbcResult opened = connect();
    return Lease(*this, std::move(opened));
}

void KeptConnection::release(bool keep) {
    if (!keep || m_path.empty())
        close();
}

KeptConnection::Lease::Lease(KeptConnection& owner, OdbcResult status)
    : m_owner(&owner)
    , m_status(std::move(status)) {}

// The source loses its owner, so that only one of the two destructors releases the connection.
KeptConnection::Lease::Lease(Lease&& other) noexcept
    : m_owner(std::exchange(other.m_owner, nullptr))
    , m_status(std::move(other.m_status))
    , m_keep(other.m_keep) {}

// Needs a lease whose status is good, as it may query the open connection. The answer lives in the
// owner and is forgotten by close().
bool KeptConnection::Lease::hasSqliteJson() {
    std::optional<bool>& known = m_owner->m_sqliteJson;
    if (!known)
        known = qm530::hasSqliteJson(connection());
    return *known;
}

KeptConnection::Lease::~Lease() {
    if (m_owner)
        m_owner->release(m_keep && m_status);
}

} // namespace qm530
