#include "PrivateOdbcIni.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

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
} // namespace

PrivateOdbcIni::PrivateOdbcIni()
    : m_folder(folderTemplate()) {
    m_hadPrevious = qEnvironmentVariableIsSet("ODBCINI");
    m_previous = qgetenv("ODBCINI");
    if (m_folder.isValid())
        ::setenv("ODBCINI", QFile::encodeName(path()).constData(), 1);
}

PrivateOdbcIni::~PrivateOdbcIni() {
    if (m_hadPrevious)
        ::setenv("ODBCINI", m_previous.constData(), 1);
    else
        ::unsetenv("ODBCINI");
}

QString PrivateOdbcIni::path() const {
    return m_folder.filePath(u"odbc.ini"_s);
}

} // namespace qm530::cli
