/*
 * Points the home, XDG and ODBC settings of the process at paths for the test, creating the
 * directories first. The constructor publishes the instance and the destructor withdraws it, so
 * current() may be called only while one exists.
 */
#include "TestEnvironment.h"

#include <QDir>

#include <cstdlib>

namespace qm530::test {

namespace {
const TestEnvironment* g_current = nullptr;

void setPath(const char* name, const QString& path) {
    QDir().mkpath(path);
    ::setenv(name, QFile::encodeName(path).constData(), 1);
}
} // namespace

TestEnvironment::TestEnvironment() {
    const QString base = m_root.path();
    setPath("HOME", base + u"/home");
    setPath("XDG_CONFIG_HOME", base + u"/config");
    setPath("XDG_DATA_HOME", base + u"/data");
    setPath("XDG_CACHE_HOME", base + u"/cache");
    setPath("XDG_RUNTIME_DIR", base + u"/runtime");
    // The XDG rules require a runtime directory that only its owner can access.
    QFile::setPermissions(base + u"/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::setenv("ODBCINI", QFile::encodeName(userOdbcIni()).constData(), 1);
    m_odbcIni = std::make_unique<PrivateOdbcIni>();
    g_current = this;
}

TestEnvironment::~TestEnvironment() {
    g_current = nullptr;
}

const TestEnvironment& TestEnvironment::current() {
    return *g_current;
}

} // namespace qm530::test
