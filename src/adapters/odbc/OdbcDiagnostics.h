#pragma once

#include <sql.h>

#include <string>

namespace qm530 {

// The driver's own messages for the last call on a handle, one per line, as
// the user should see them (no SQLSTATE codes, which mean nothing to a user).
std::string odbcDiagnosticText(SQLSMALLINT handleType, SQLHANDLE handle);

// The installer's own message for its last failing call.
std::string odbcInstallerErrorText();

} // namespace qm530
