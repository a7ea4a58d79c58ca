#pragma once

#include <QTemporaryDir>

namespace qm530::cli {

// The data source of this run lives in a file of its own: ODBCINI points at a
// private folder (under $XDG_RUNTIME_DIR, else the temporary folder, as under
// cron) for this process only, so a cron job never rewrites the user's own
// odbc.ini nor disturbs an open window's data source. Make it before the
// first ODBC call; the folder goes when it does.
class PrivateOdbcIni final {
public:
    PrivateOdbcIni();
    ~PrivateOdbcIni();
    PrivateOdbcIni(const PrivateOdbcIni&) = delete;
    PrivateOdbcIni& operator=(const PrivateOdbcIni&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    // A run stopped by Ctrl+C, kill or a hang-up leaves no folder behind either.
    void removeOnStopSignals() const;
    QString path() const;

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

} // namespace qm530::cli
