/*
 * Starts the built program as a separate process and judges it from outside, by its output, its
 * exit code and the ini files it leaves on disk. initTestCase must run first, because it writes
 * the user's ini that later tests compare against. Processes from startProgram share one temporary
 * runtime folder, and privateIni derives each one's file name there from its process id. Since a
 * start is asynchronous, the tests poll for that file before they signal, kill or compare.
 */
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

#include <csignal>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
// A file that can't be opened reads as empty, so a poll may call this before the program has
// written its ini: the contains() check just fails and is tried again.
QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The program itself, started as a user starts it: where its data source lives.
class ProgramStartTest final : public QObject {
    Q_OBJECT

private:
    // Returns without waiting, so callers use waitForStarted() before they rely on the process id.
    // The returned pointer also cleans up: QProcess kills a process that is still running when it
    // is destroyed, which covers a QVERIFY that leaves the test early.
    std::unique_ptr<QProcess> startProgram(const QStringList& arguments = {},
                                           const QString& workingFolder = {}) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_runtime.path());
        environment.insert(u"ODBCINI"_s, m_userIni);
        program->setProcessEnvironment(environment);
        // The program's error output goes straight to the test's own, so its messages show up in
        // the test log.
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!workingFolder.isEmpty())
            program->setWorkingDirectory(workingFolder);
        program->start(QString::fromUtf8(QM530_PROGRAM), arguments);
        return program;
    }
    // Valid while the process runs, because processId() is 0 before the start and after the end.
    // Tests that look at the file after a kill therefore take the path beforehand. Process 4711
    // gives qm530/odbc-4711.ini in the runtime folder.
    QString privateIni(const QProcess& program) const {
        return m_runtime.filePath(u"qm530/odbc-%1.ini"_s.arg(program.processId()));
    }

    // As from a terminal with no display: QApplication would abort there.
    struct Run {
        // Stays -1 after a timeout or a crash, which matches neither of the expected codes 0 and
        // 2.
        int exit = -1;
        QString out;
        QString err;
    };
    static Run runWithoutDisplay(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM has to go too: an inherited "offscreen" would let QApplication start
        // without a display and hide the case under test.
        for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            environment.remove(name);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QString::fromUtf8(QM530_PROGRAM), arguments);
        Run run;
        if (!program.waitForFinished(20000)) {
            // kill() merely asks for the end. The second wait lets the process finish before its
            // QProcess is destroyed.
            program.kill();
            program.waitForFinished();
            return run;
        }
        // exitCode() means something only after a normal exit, so a crash keeps the -1.
        if (program.exitStatus() == QProcess::NormalExit)
            run.exit = program.exitCode();
        run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(program.readAllStandardError());
        return run;
    }

    // Must stay above m_userIni, whose initializer uses it: members are initialized in the order
    // of their declaration.
    QTemporaryDir m_runtime;
    QString m_userIni = m_runtime.filePath(u"users-own.ini"_s);
    // Uses the section name that the program writes to its private ini, so an entry written to the
    // user's file by mistake would change these bytes.
    const QByteArray m_mine =
        "; kept by hand\n[QM Access Database]\nDriver = SQLite3\nDatabase = /srv/mine.mdb\n";

private Q_SLOTS:
    void initTestCase() {
        // The XDG rules ask for a runtime folder that its owner alone can access.
        QFile::setPermissions(m_runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile user(m_userIni);
        QVERIFY(user.open(QIODevice::WriteOnly));
        user.write(m_mine);
    }

    void commandLineAnsweredWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString version = u"qm530 " QM530_VERSION "\n"_s;
        QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"Usage: qm530 [options] [file]"_s
                              << QString();
        QTest::newRow("short help") << QStringList{u"-h"_s} << 0 << u"-v, --version"_s << QString();
        QTest::newRow("version") << QStringList{u"--version"_s} << 0 << version << QString();
        QTest::newRow("version among Qt's options")
            << QStringList{u"-style"_s, u"Fusion"_s, u"-v"_s, u"-reverse"_s} << 0 << version
            << QString();
        // Exit code 2 marks a command line that can't be used. An empty "out" then demands that
        // standard output stays empty.
        QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s, u"week.mdb"_s} << 2
                                        << QString() << u"qm530: Unknown option 'frobnicate'."_s;
        QTest::newRow("Qt option without its value")
            << QStringList{u"-platform"_s} << 2 << QString() << u"Missing value after"_s;
    }
    void commandLineAnsweredWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = runWithoutDisplay(arguments);
        const QByteArray shown = (run.out + u"\n"_s + run.err).toLocal8Bit();
        QCOMPARE(run.exit, exit);
        QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.contains(out), shown.constData());
        // With no error expected, just the program's own "qm530:" messages are ruled out, so
        // unrelated library warnings don't fail the row.
        QVERIFY2(err.isEmpty() ? !run.err.contains(u"qm530:"_s) : run.err.contains(err),
                 shown.constData());
        if (exit == 2)
            QVERIFY2(run.err.contains(u"Try \"qm530 --help\"."_s), shown.constData());
    }

    // Qt's own options still reach QApplication: -platform picks the display.
    void qtOptionsStillReachTheApplication() {
        // Built by hand because startProgram sets QT_QPA_PLATFORM, and here the option alone must
        // select the platform.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.remove(u"DISPLAY"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_runtime.path());
        environment.insert(u"ODBCINI"_s, m_userIni);
        program.setProcessEnvironment(environment);
        program.start(QString::fromUtf8(QM530_PROGRAM), {u"-platform"_s, u"offscreen"_s});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(privateIni(program)), 20000);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
    }

    void twoInstancesStartedTogetherEachRegisterInAFileOfTheirOwn() {
        std::vector<std::unique_ptr<QProcess>> programs;
        programs.push_back(startProgram());
        programs.push_back(startProgram());
        // encodeName gives the path in the bytes used for file names, to match the raw bytes read
        // from the ini.
        const QByteArray templateEntry =
            "Database=" +
            QFile::encodeName(
                QDir(QString::fromUtf8(QM530_PROGRAM_DIR)).filePath(u"default.mdb"_s));
        for (const auto& program : programs) {
            QVERIFY(program->waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(fileText(privateIni(*program)).contains(templateEntry), 20000);
        }
        QVERIFY(privateIni(*programs[0]) != privateIni(*programs[1]));
        QCOMPARE(fileText(m_userIni), m_mine);

        // Killed without a chance to clean up: the next start removes what they left.
        const QStringList left{privateIni(*programs[0]), privateIni(*programs[1])};
        for (const auto& program : programs) {
            program->kill();
            QVERIFY(program->waitForFinished());
        }
        const auto next = startProgram();
        QVERIFY(next->waitForStarted());
        // The leftovers are checked right after this without polling, so they must be gone by the
        // time the new instance's own file appears.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(privateIni(*next)), 20000);
        for (const QString& file : left)
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        next->kill();
        next->waitForFinished();
        QCOMPARE(fileText(m_userIni), m_mine);
    }

    void aStopSignalRemovesThePrivateIni_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int{SIGTERM};
        QTest::newRow("SIGINT") << int{SIGINT};
    }
    void aStopSignalRemovesThePrivateIni() {
        QFETCH(int, signalNumber);
        const auto program = startProgram();
        QVERIFY(program->waitForStarted());
        const QString ini = privateIni(*program);
        // Waiting for the section matters: after an earlier signal the file might never have
        // existed, and the final check would pass without proving a removal.
        QTRY_VERIFY_WITH_TIMEOUT(fileText(ini).contains("[QM Access Database]"), 20000);
        ::kill(static_cast<pid_t>(program->processId()), signalNumber);
        QVERIFY(program->waitForFinished(10000));
        QVERIFY2(!QFile::exists(ini), qPrintable(ini));
    }

    // "qm530 week.mdb", as the README shows it: the file in the working folder.
    void aRelativeNameOnTheCommandLineIsTheFileInTheWorkingFolder() {
        // Declared before the process, so it is destroyed after it and the folder outlives the
        // program running in it.
        QTemporaryDir folder;
        const QString week = folder.filePath(u"week.mdb"_s);
        QVERIFY(QFile::copy(QDir(QString::fromUtf8(QM530_PROGRAM_DIR)).filePath(u"default.mdb"_s),
                            week));
        const auto program = startProgram({u"week.mdb"_s}, folder.path());
        QVERIFY(program->waitForStarted());
        // The closing newline pins the end of the path, so a longer name that merely begins with
        // this one doesn't match.
        const QByteArray entry = QByteArray("Database=") + QFile::encodeName(week) + '\n';
        QTRY_VERIFY_WITH_TIMEOUT(fileText(privateIni(*program)).contains(entry), 20000);
        program->kill();
        program->waitForFinished();
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::ProgramStartTest)
#include "ProgramStartTest.moc"
