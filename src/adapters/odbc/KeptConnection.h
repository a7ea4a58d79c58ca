#pragma once

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcEnvironment.h"
#include "adapters/odbc/OdbcResult.h"

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

namespace qm530 {

// The connection to the schedule file, kept from one command to the next:
// each connect makes the driver manager look up every function of the driver
// again, which costs as much as reading a small week. Between commands it
// holds no lock (no statement and no transaction outlives a command), so
// other programs may read and write the file meanwhile. It is made afresh
// when the data source designates another file, when the name reaches
// another file than when it connected (replaced by another program), and
// after any command that failed on it.
class KeptConnection final {
public:
    KeptConnection(const OdbcEnvironment& environment, std::string connectString);
    ~KeptConnection();
    KeptConnection(const KeptConnection&) = delete;
    KeptConnection& operator=(const KeptConnection&) = delete;

    // One command's use of the connection. Unless the command says it went
    // well (keep()), the connection is closed when the lease ends.
    class Lease final {
    public:
        ~Lease();
        Lease(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;

        // Empty when the connection is open; otherwise why not.
        const OdbcResult& status() const { return m_status; }
        OdbcConnection& connection() { return *m_owner->m_connection; }
        // Whether the engine packs rows into JSON (see SqliteJson), asked once per connection.
        bool hasSqliteJson();
        void keep() { m_keep = true; }

    private:
        friend class KeptConnection;
        Lease(KeptConnection& owner, OdbcResult status);

        KeptConnection* m_owner = nullptr;
        OdbcResult m_status;
        bool m_keep = false;
    };

    // The file the data source designates from now on, by its full path; an
    // empty path keeps no connection past its command.
    void designate(const std::string& path);
    // An open connection for one command.
    Lease lease();
    // Closes the connection now; the next lease connects again.
    void close();
    bool isKept() const { return m_connection != nullptr; }

private:
    struct Identity {
        bool known = false;
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    static Identity identityOf(const std::string& path);
    OdbcResult connect();
    void release(bool keep);

    const OdbcEnvironment& m_environment;
    std::string m_connectString;
    std::string m_path;
    Identity m_connectedTo;
    std::unique_ptr<OdbcConnection> m_connection;
    std::optional<bool> m_sqliteJson;
};

} // namespace qm530
