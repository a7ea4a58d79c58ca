/*
 * Gives the process a temporary folder for its odbc.ini and points ODBCINI at it until the object
 * goes, when the earlier value comes back. Destructors do not run when a signal ends the process,
 * so a handler can do the removal instead, working from copies of the two paths made beforehand in
 * global arrays.
 */
#include "PrivateOdbcIni.h"

#include <QDir>
#include <QFile>

#include <signal.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

namespace {
QString folderTemplate() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString base = !runtime.isEmpty() && QDir(QFile::decodeName(runtime)).exists()
                             ? QFile::decodeName(runtime)
                             : QDir::tempPath();
    return base + u"/qm530ctl-odbc-XXXXXX"_s;
}
// What the signal handler removes: plain byte arrays, as only
// async-signal-safe calls may touch them there.
std::array<char, 4096> g_iniFile{};
std::array<char, 4096> g_folder{};

bool copyPath(const QString& path, std::array<char, 4096>& into) {
    const QByteArray bytes = QFile::encodeName(path);
    // The closing zero is copied too, so the longest path that fits 4096 bytes has 4095.
    if (bytes.size() >= static_cast<qsizetype>(into.size()))
        return false;
    std::memcpy(into.data(), bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
    return true;
}

void removeAndRaise(int signalNumber) {
    if (g_iniFile[0] != 0)
        ::unlink(g_iniFile.data());
    // The file has to go first: rmdir removes only an empty folder.
    if (g_folder[0] != 0)
        ::rmdir(g_folder.data());
    // With the default action back, the raised signal ends the process, and its parent sees a stop
    // by that signal.
    std::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

} // namespace

void PrivateOdbcIni::removeOnStopSignals() const {
    if (!m_folder.isValid() || !copyPath(path(), g_iniFile) || !copyPath(m_folder.path(), g_folder))
        return;
    struct sigaction action {};
    action.sa_handler = removeAndRaise;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
}

PrivateOdbcIni::PrivateOdbcIni()
    : m_folder(folderTemplate()) {
    m_hadPrevious = qEnvironmentVariableIsSet("ODBCINI");
    m_previous = qgetenv("ODBCINI");
    if (m_folder.isValid())
        ::setenv("ODBCINI", QFile::encodeName(path()).constData(), 1);
}

PrivateOdbcIni::~PrivateOdbcIni() {
    // An ODBCINI that was set but empty is put back as empty, not removed; qgetenv alone cannot
    // tell the two apart.
    if (m_hadPrevious)
        ::setenv("ODBCINI", m_previous.constData(), 1);
    else
        ::unsetenv("ODBCINI");
}

QString PrivateOdbcIni::path() const {
    return m_folder.filePath(u"odbc.ini"_s);
}

} // namespace qm530::cli
