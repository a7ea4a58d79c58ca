#pragma once

#include <string>

namespace qm530 {

// An odbc.ini of this running instance's own, so that the data source it
// registers is seen by no other instance and the user's own odbc.ini is never
// read or rewritten (unixODBC's writer drops comments and respaces every
// line of a file it touches). Construct it before the first ODBC call of
// the process; it points $ODBCINI at
//   $XDG_RUNTIME_DIR/qm530/odbc-<pid>.ini
// or, without a usable runtime folder, a folder of the user's own under the
// temporary folder. Files there of instances that are gone are removed first.
// On destruction the file is removed and $ODBCINI is as it was before.
class PrivateOdbcIni final {
public:
    PrivateOdbcIni();
    ~PrivateOdbcIni();
    PrivateOdbcIni(const PrivateOdbcIni&) = delete;
    PrivateOdbcIni& operator=(const PrivateOdbcIni&) = delete;

    // False when no private file could be made; $ODBCINI is then unchanged
    // and error() says why. The program must not use ODBC in that case.
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    // The file $ODBCINI names while this lives.
    const std::string& path() const { return m_path; }

    // A process stopped by SIGINT, SIGTERM or SIGHUP still removes the file
    // (and a folder made for it alone), then ends as the signal asks. One
    // instance per process: a later call replaces what an earlier one set.
    void removeOnStopSignals() const;

    // Removes the files of instances whose process is gone; returns how many.
    static int removeStale(const std::string& folder);

    // The file of the instance alive in this process while $ODBCINI still
    // names it, or empty: nothing but this program reads or writes it, so it
    // may be written whole.
    static std::string activePath();

private:
    bool makeFile(const std::string& folder);

    std::string m_path;
    std::string m_ownFolder; // a folder made for this instance alone, removed with it
    std::string m_error;
    bool m_hadPrevious = false;
    std::string m_previous;
};

} // namespace qm530
