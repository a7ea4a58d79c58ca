#pragma once

#include "adapters/odbc/PrivateOdbcIni.h"

#include <QTemporaryDir>

#include <memory>

namespace qm530::test {

// Gives the test process a private home, configuration and "user's own"
// odbc.ini, then, as the program does, an odbc.ini of the instance's own for
// its data source: no test ever reads or writes the user's own settings or
// data sources. Construct it first in main(), before QApplication and before
// any ODBC call.
class TestEnvironment final {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;
    // The one made in main().
    static const TestEnvironment& current();

    QString root() const { return m_root.path(); }
    // The file $ODBCINI named before the program's own took its place.
    QString userOdbcIni() const { return m_root.path() + u"/odbc.ini"; }

private:
    QTemporaryDir m_root;
    std::unique_ptr<PrivateOdbcIni> m_odbcIni;
};

} // namespace qm530::test

// main() for a Qt Test class: private environment, then the application.
#define QM530_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char** argv) {                                                              \
        qm530::test::TestEnvironment environment;                                                  \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
