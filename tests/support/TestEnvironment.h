#pragma once

#include <QTemporaryDir>

namespace qm530::test {

// Gives the test process a private home, configuration and ODBC user file, so
// that no test ever reads or writes the user's own settings or data sources.
// Construct it first in main(), before QApplication and before any ODBC call.
class TestEnvironment final {
public:
    TestEnvironment();
    QString root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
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
