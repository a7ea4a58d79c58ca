/*
 * Tries the JSON functions out with a tiny query, after the name check has ruled out every other
 * engine.
 */
#include "adapters/odbc/SqliteJson.h"

#include "adapters/odbc/OdbcStatement.h"

namespace qm530 {

bool hasSqliteJson(const OdbcConnection& connection) {
    if (connection.dbmsName() != "SQLite")
        return false;
    OdbcStatement probe(connection);
    return static_cast<bool>(
        probe.executeDirect("select key, json_group_array(json_array(1)) from json_each('[0]')"));
}

} // namespace qm530
