#pragma once

#include "adapters/odbc/OdbcResult.h"
#include "core/storage/DataSourceEntry.h"

#include <string>

namespace qm530 {

// The user data source "QM Access Database" in the file $ODBCINI names: the
// program's own (see PrivateOdbcIni), never the user's. The driver is named
// by the caller, so that this stays free of the settings.
class OdbcDataSource final {
public:
    explicit OdbcDataSource(std::string driver);

    // Writes the data source for the entry, replacing an earlier one of that
    // name. An entry whose texts the file cannot hold is refused before
    // anything is written.
    OdbcResult registerDataSource(const DataSourceEntry& entry) const;
    // Removes the data source of that name, whichever file it designated.
    OdbcResult removeDataSource() const;

    const std::string& driver() const { return m_driver; }

private:
    std::string m_driver;
};

} // namespace qm530
