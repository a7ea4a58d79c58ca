/*
 * Collects ODBC error records into one text, a line per record, for driver handles and for the
 * installer library. Both functions count records from 1 until none is left, and give a fixed
 * sentence if there was none, so a failure never has an empty message.
 */
#include "adapters/odbc/OdbcDiagnostics.h"

#include <odbcinst.h>
#include <sqlext.h>

#include <array>

namespace qm530 {

std::string odbcDiagnosticText(SQLSMALLINT handleType, SQLHANDLE handle) {
    std::string text;
    for (SQLSMALLINT record = 1;; ++record) {
        std::array<SQLCHAR, 6> state{};
        SQLINTEGER nativeError = 0;
        std::array<SQLCHAR, 1024> message{};
        SQLSMALLINT length = 0;
        const SQLRETURN rc =
            SQLGetDiagRec(handleType, handle, record, state.data(), &nativeError, message.data(),
                          static_cast<SQLSMALLINT>(message.size()), &length);
        // This ends the loop when the records run out. A message too long for the buffer still
        // counts as success and is added cut short.
        if (!SQL_SUCCEEDED(rc))
            break;
        if (!text.empty())
            text += '\n';
        text += reinterpret_cast<const char*>(message.data());
    }
    if (text.empty())
        text = "The database driver reported an error without a message.";
    return text;
}

std::string odbcInstallerErrorText() {
    std::string text;
    // The installer keeps at most eight error records.
    for (WORD record = 1; record <= 8; ++record) {
        DWORD code = 0;
        std::array<char, 1024> message{};
        WORD length = 0;
        const RETCODE rc = SQLInstallerError(record, &code, message.data(),
                                             static_cast<WORD>(message.size()), &length);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO)
            break;
        if (!text.empty())
            text += '\n';
        text += message.data();
    }
    if (text.empty())
        text = "The ODBC installer refused the request without a message.";
    return text;
}

} // namespace qm530
