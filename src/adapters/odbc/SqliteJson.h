#pragma once

#include "adapters/odbc/OdbcConnection.h"

namespace qm530 {

// Whether the connection's engine is SQLite with its JSON functions, which
// the packed insert and select build on (a build without JSON lacks them).
bool hasSqliteJson(const OdbcConnection& connection);

} // namespace qm530
