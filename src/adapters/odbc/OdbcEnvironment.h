#pragma once

#include "adapters/odbc/OdbcResult.h"

#include <sql.h>

namespace qm530 {

// An ODBC 3 environment handle, freed with the object.
class OdbcEnvironment final {
public:
    OdbcEnvironment();
    ~OdbcEnvironment();
    OdbcEnvironment(const OdbcEnvironment&) = delete;
    OdbcEnvironment& operator=(const OdbcEnvironment&) = delete;

    // Empty when the handle could be made; otherwise why not.
    const OdbcResult& status() const { return m_status; }
    SQLHENV handle() const { return m_handle; }

private:
    SQLHENV m_handle = SQL_NULL_HENV;
    OdbcResult m_status;
};

} // namespace qm530
