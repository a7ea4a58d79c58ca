/*
 * Drives the File menu of a whole main window and compares the outcome in three places: the title
 * and rows on screen, the messages recorded, and the content of the file on disk. A typical test
 * puts events into the week, prepares the answers of the file chooser and the message boxes, and
 * then triggers the menu item; the answers must be ready first because they are used while the
 * item runs. Schedule files are SQLite databases, so the sqlite helper can inspect them or change
 * them as another program would. The tests share one temporary folder and therefore use different
 * file names. The last test does without the window and answers real Qt file dialogs from a timer.
 */
#include "MainWindowHarness.h"
#include "StorageTestSupport.h"
#include "TestEnvironment.h"

#include "core/editing/ScheduleState.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/files/QtFileChooser.h"
#include "gui/schedule/ScheduleView.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

namespace {
// encodeName gives the bytes Qt itself hands to the file system, so the standard streams and the
// sqlite helper reach the same file as the window.
std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
// Reads the file named by $ODBCINI afresh on each call, so a test can compare what it holds while
// a window lives and after it has gone.
std::string odbcIniText() {
    return fileBytes(qEnvironmentVariable("ODBCINI").toStdString());
}
} // namespace

// New, Open and Save through the real window, with the file dialogs answered.
class FileCommandsWindowTest final : public QObject {
    Q_OBJECT

private:
    // The item is found by its full text, with the ampersand and the tab before the shortcut, as
    // in "&Save\tCtrl+S". If it is not found, QVERIFY2 leaves this helper before the null pointer
    // is used, but the calling test runs on.
    void trigger(MainWindowHarness& window, const QString& item) {
        QAction* action = window.menuAction(u"&File"_s, item);
        QVERIFY2(action != nullptr, qPrintable(item));
        action->trigger();
    }
    QString title(MainWindowHarness& window) { return window.commands().document().title(); }
    // Another program adds a Sunday event; the next Save asks, and No leaves
    // the file as that program wrote it.
    void anotherProgramsChangeIsAskedAboutAndKept(MainWindowHarness& window, const QString& path) {
        // The row goes straight into the database behind the window's back, with the time padded
        // by leading spaces as in files the window saves.
        sqlite(local(path),
               "insert into Sunday values (1,'           23:00','Voice',7,'',0,0,0,0);");
        // Read after the insert, so it holds the other program's version, the one that must
        // survive a No.
        const std::string theirs = fileBytes(local(path));
        window.messages().answers = {false};
        trigger(window, u"&Save\tCtrl+S"_s);
        // Exactly one question, so callers must come here with none asked yet; both check that
        // first.
        QCOMPARE(window.messages().asked.size(), std::size_t{1});
        QVERIFY2(window.messages().asked[0].text.find("changed by another program") !=
                     std::string::npos,
                 window.messages().asked[0].text.c_str());
        QCOMPARE(fileBytes(local(path)), theirs);
    }

    QTemporaryDir m_dir;
    // Outlives the data function, so the socket stays bound while the rows run; -1 means none was
    // made yet.
    int m_socket = -1;

private Q_SLOTS:
    void startsWithTheTemplateUntitledOnMonday() {
        MainWindowHarness window;
        QCOMPARE(title(window), u"Untitled"_s);
        QCOMPARE(window.commands().state().tables.current(), Weekday::Monday);
        QCOMPARE(window.rowCount(), 0);
        QVERIFY(window.startupMessages().empty());
        // The window registers its data source while it lives. The restart test checks that the
        // entry goes away with the window.
        QVERIFY(odbcIniText().find("[QM Access Database]") != std::string::npos);
    }

    void aSavedWeekComesBackAfterARestart() {
        const QString path = m_dir.filePath(u"week.mdb"_s);
        {
            // The inner block stands for the first run of the program: its end destroys the
            // window, and the one made after it knows the week only through the file.
            MainWindowHarness window;
            window.setWeekday(Weekday::Tuesday,
                              {tableEvent("07:30", "Melody", "12", "ON", "1000")});
            // The second event has blank fields, to show that these survive the trip through the
            // file as well.
            window.setWeekday(Weekday::Monday, {tableEvent("13:05", "Voice", "3", "OFF", "0110"),
                                                tableEvent("23:59", "", "0", "", "0000")});
            window.fileChooser().saveTarget = path;
            trigger(window, u"&Save\tCtrl+S"_s);
            QVERIFY(window.shownMessages().empty());
            QCOMPARE(title(window), u"week.mdb"_s);
            QCOMPARE(window.rowCount(), 2);
            // 13:05 is shown as PM and 01:05. The last four columns come from the digits of
            // "0110": a 0 is blank and a 1 is ON, so they read blank, ON, ON, blank.
            QCOMPARE(window.rowText(0), u"PM|01:05|Voice|3|OFF||ON|ON|"_s);
            // Monday is on screen, so this shows that Save writes the other weekdays too. The
            // output has the columns joined by bars, with the time padded on the left.
            QCOMPARE(sqlite(local(path), "select ID, Time, Selection from Tuesday"),
                     std::string("1|           07:30|12\n"));

            trigger(window, u"&New\tCtrl+N"_s);
            QCOMPARE(title(window), u"Untitled"_s);
            QCOMPARE(window.rowCount(), 0);
        }
        // The window removed its data source when it went.
        QVERIFY(odbcIniText().find("QM Access Database") == std::string::npos);

        MainWindowHarness window;
        window.fileChooser().filesToOpen = {path};
        trigger(window, u"&Open...\tCtrl+O"_s);
        QVERIFY(window.shownMessages().empty());
        QCOMPARE(title(window), u"week.mdb"_s);
        QCOMPARE(window.rowCount(), 2);
        // 23:59 turns into PM and 11:59; the blank type, the blank ON/OFF field and the four zeros
        // come back as empty cells.
        QCOMPARE(window.rowText(1), u"PM|11:59||0|||||"_s);
        // Tuesday is not the weekday on screen, so it is compared through the week in memory.
        QCOMPARE(window.weekdayEvents(Weekday::Tuesday),
                 std::vector<ScheduleEvent>{tableEvent("07:30", "Melody", "12", "ON", "1000")});
    }

    void cancelledDialogsChangeNothing() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("08:00", "Melody", "1")});
        // The chooser has no files and no target prepared, which stands for a user who cancels
        // both dialogs.
        trigger(window, u"&Open...\tCtrl+O"_s);
        trigger(window, u"&Save\tCtrl+S"_s);
        // The run counts prove that both dialogs came up; otherwise the unchanged week could just
        // mean that the commands did nothing.
        QCOMPARE(window.fileChooser().openRuns, 1);
        QCOMPARE(window.fileChooser().saveRuns, 1);
        QCOMPARE(window.rowCount(), 1);
        QCOMPARE(title(window), u"Untitled"_s);
        QVERIFY(window.shownMessages().empty());
    }

    void aDamagedFileIsReportedAndTheWeekStays() {
        const QString damaged = m_dir.filePath(u"damaged.mdb"_s);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the window opens the file.
        std::ofstream(local(damaged)) << "no schedule in here";
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("08:00", "Melody", "1")});
        window.fileChooser().filesToOpen = {damaged};
        trigger(window, u"&Open...\tCtrl+O"_s);
        QCOMPARE(window.shownMessages().size(), std::size_t{1});
        QCOMPARE(window.shownMessages()[0].icon, UserMessage::Icon::Critical);
        // The first line names the file and says what became of the week, the second gives the
        // reason. The database's own wording is kept apart in detail.
        QCOMPARE(window.shownMessages()[0].text,
                 std::string("\"damaged.mdb\" was not opened; the week in memory is unchanged.\n"
                             "The file is not a schedule database."));
        QVERIFY(window.shownMessages()[0].detail.find("not a database") != std::string::npos);
        QCOMPARE(title(window), u"Untitled"_s);
        QCOMPARE(window.rowCount(), 1);
        // A refused file must also be left as it was, byte for byte.
        QCOMPARE(fileBytes(local(damaged)), std::string("no schedule in here"));
    }

    void aFailedSaveKeepsTheWeekdayOnScreen() {
        const QString path = m_dir.filePath(u"kept.mdb"_s);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("06:00", "Melody", "1")});
        window.fileChooser().saveTarget = path;
        // This first Save succeeds, so there is a good file whose content the failing Save below
        // could spoil.
        trigger(window, u"&Save\tCtrl+S"_s);
        QVERIFY(window.shownMessages().empty());

        window.commands().context().showWeekday(Weekday::Friday);
        // The selection has to be a number to be stored, so the word "seven" makes the next Save
        // fail.
        window.setWeekday(Weekday::Friday, {tableEvent("17:00", "Voice", "seven")});
        trigger(window, u"&Save\tCtrl+S"_s);
        QCOMPARE(window.shownMessages().size(), std::size_t{1});
        QVERIFY(window.shownMessages()[0].text.find("\"seven\"") != std::string::npos);
        // The failure must leave the user on Friday with the faulty row in view, ready to be
        // corrected.
        QCOMPARE(window.commands().state().tables.current(), Weekday::Friday);
        QCOMPARE(window.rowCount(), 1);
        QCOMPARE(window.cell(0, ListColumn::Selection), u"seven"_s);
        // Two queries give two lines: no Friday rows, and Monday's event still there. The failed
        // Save left the file with its earlier content.
        QCOMPARE(sqlite(local(path), "select count(*) from Friday; select Time from Monday"),
                 std::string("0\n           06:00\n"));
    }

    void aFailedSaveToANewNameLeavesNoFileAndTheTitle() {
        const QString path = m_dir.filePath(u"never.mdb"_s);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("06:00", "Melody", "abc")});
        window.fileChooser().saveTarget = path;
        trigger(window, u"&Save\tCtrl+S"_s);
        QCOMPARE(window.shownMessages().size(), std::size_t{1});
        // Just the first line is compared; the reason follows on later lines.
        QCOMPARE(QString::fromStdString(window.shownMessages()[0].text).section(u'\n', 0, 0),
                 u"The week was not saved to \"never.mdb\"."_s);
        QCOMPARE(title(window), u"Untitled"_s);
        // The file did not exist before, so a failed Save must not leave a partly written one
        // behind.
        QVERIFY(!QFile::exists(path));
        // A wait cursor set during the Save must be taken back on the failure path too, or it
        // would stay over the whole application.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        // The data source still names default.mdb and has not moved to the file that could not be
        // written.
        QVERIFY(odbcIniText().find("DBQ=default.mdb") != std::string::npos);
    }

    // Another window (or program) wrote the file since this one saved it.
    void savingOverAFileChangedElsewhereAsksFirst() {
        const QString path = m_dir.filePath(u"shared.mdb"_s);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("06:00", "Melody", "1")});
        window.fileChooser().saveTarget = path;
        trigger(window, u"&Save\tCtrl+S"_s);
        // The second Save overwrites what the first one wrote. The window's own writing must not
        // count as a change made elsewhere.
        trigger(window, u"&Save\tCtrl+S"_s);
        QVERIFY(window.messages().asked.empty());

        anotherProgramsChangeIsAskedAboutAndKept(window, path);
        // A failed check inside the helper returns from the helper alone, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window.shownMessages().empty());

        window.messages().answers = {true};
        trigger(window, u"&Save\tCtrl+S"_s);
        // The list still holds the question answered with No, so this Save adds the second.
        QCOMPARE(window.messages().asked.size(), std::size_t{2});
        // Yes replaces the file with the week in memory, which has no Sunday event, so the other
        // program's row is gone.
        QCOMPARE(sqlite(local(path), "select count(*) from Sunday"), std::string("0\n"));
        QCOMPARE(title(window), u"shared.mdb"_s);
    }

    // Opened through a symlinked folder, saved under its real name: the same
    // file, so no "already exists" question, but another program's change is asked about.
    void theFileInUseUnderAnotherSpellingIsAskedAboutOnlyWhenChanged() {
        const QString folder = m_dir.filePath(u"real"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(folder, m_dir.filePath(u"linked"_s)));
        const QString path = folder + u"/spelled.mdb"_s;
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("06:00", "Melody", "1")});
        window.fileChooser().saveTarget = path;
        trigger(window, u"&Save\tCtrl+S"_s);
        // The window now knows the file by the path through the link, while the test goes on using
        // the real one.
        window.commands().documents().openFile(m_dir.filePath(u"linked/spelled.mdb"_s));
        QVERIFY(window.shownMessages().empty());

        trigger(window, u"&Save\tCtrl+S"_s);
        QVERIFY(window.messages().asked.empty());

        // The change is made under the real path, so it has to be noticed although the file was
        // opened under the linked one.
        anotherProgramsChangeIsAskedAboutAndKept(window, path);
    }

    // Named on the command line or chosen in the dialog, a special file is
    // refused before anything reads it: a FIFO would block the window for good.
    void specialFilesAreRefusedAtOnce_data() {
        QTest::addColumn<QString>("path");
        const QString fifo = m_dir.filePath(u"pipe.mdb"_s);
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString socketPath = m_dir.filePath(u"socket.mdb"_s);
        // Binding a Unix socket to a path creates a socket file there, which is what the row
        // needs.
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketName = QFile::encodeName(socketPath);
        // sun_path is a fixed array. The strict comparison leaves room for at least one closing
        // zero byte, which the {} above has already set.
        QVERIFY(static_cast<std::size_t>(socketName.size()) < sizeof address.sun_path);
        std::copy(socketName.begin(), socketName.end(), address.sun_path);
        QVERIFY(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        const QString zero = m_dir.filePath(u"zero.mdb"_s);
        // The link itself is harmless, so what it points to must decide: reading /dev/zero would
        // not come to an end.
        QVERIFY(QFile::link(u"/dev/zero"_s, zero));
        const QString folder = m_dir.filePath(u"folder.mdb"_s);
        QVERIFY(QDir().mkpath(folder));
        QTest::newRow("fifo") << fifo;
        QTest::newRow("socket") << socketPath;
        QTest::newRow("device link") << zero;
        QTest::newRow("folder") << folder;
    }
    void specialFilesAreRefusedAtOnce() {
        QFETCH(QString, path);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("08:00", "Melody", "1")});
        // Three ways lead to the path: opening it by name, choosing it in the Open dialog, and
        // saving to it. Each must be refused with its own message, hence the count of three below.
        window.commands().documents().openFile(path);
        window.fileChooser().filesToOpen = {path};
        trigger(window, u"&Open...\tCtrl+O"_s);
        // Agrees to a replace question, should one come, so that a No cannot be the reason why
        // nothing was saved.
        window.messages().answers = {true};
        window.fileChooser().saveTarget = path;
        trigger(window, u"&Save\tCtrl+S"_s);
        QCOMPARE(window.shownMessages().size(), std::size_t{3});
        for (const UserMessage& shown : window.shownMessages())
            QVERIFY2(shown.text.find("not a regular file") != std::string::npos,
                     shown.text.c_str());
        QCOMPARE(title(window), u"Untitled"_s);
        QCOMPARE(window.rowCount(), 1);
    }

    // The user's own odbc.ini (comments and other data sources in it) is
    // never written, whatever the window does.
    void theUsersOwnOdbcIniIsLeftAlone() {
        const std::string userIni = local(TestEnvironment::current().userOdbcIni());
        // The uneven spacing and the comment would be lost if the file were parsed and written
        // again, and the last section has the very name the window uses for its own data source.
        const std::string mine = "; my data sources, kept by hand\n[Sales]\nDriver = SQLite3\n"
                                 "Database   =   /srv/sales.db\n\n[QM Access Database]\n"
                                 "Driver=SQLite3\nDatabase=/srv/mine.mdb\n";
        std::ofstream(userIni) << mine;
        // The time is kept as well as the text, because writing back identical bytes would
        // otherwise go unnoticed.
        const QDateTime modified = QFileInfo(QString::fromStdString(userIni)).lastModified();
        const QString path = m_dir.filePath(u"own.mdb"_s);
        {
            // The block ends before the checks so that they also cover the window's removal of its
            // data source.
            MainWindowHarness window;
            window.setWeekday(Weekday::Monday, {tableEvent("06:00", "Melody", "1")});
            window.fileChooser().saveTarget = path;
            trigger(window, u"&Save\tCtrl+S"_s);
            trigger(window, u"&New\tCtrl+N"_s);
            window.fileChooser().filesToOpen = {path};
            trigger(window, u"&Open...\tCtrl+O"_s);
            QVERIFY(window.shownMessages().empty());
            QCOMPARE(window.rowCount(), 1);
        }
        QCOMPARE(fileBytes(userIni), mine);
        QCOMPARE(QFileInfo(QString::fromStdString(userIni)).lastModified(), modified);
    }

    // The real dialogs as the chooser sets them up, answered while they run.
    void theRealDialogsAskForDatabaseFiles() {
        // What the running dialog looked like. The field dialog stays false if no file dialog was
        // found, so the test checks it before the other values.
        struct Seen {
            bool dialog = false;
            QStringList filters;
            QString suffix;
            QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
            QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
            bool asksBeforeOverwrite = true;
        };
        // Notes what the running dialog is, then answers it with the typed names.
        auto answer = [this](Seen& seen, const QString& typed) {
            // Choosing a file blocks in the dialog's own event loop, so the answer is queued
            // beforehand and fires in there. By then this lambda has returned: the name and folder
            // are copied, while seen refers to a local of the test that is still alive.
            QTimer::singleShot(0, this, [&seen, typed, folder = m_dir.path()] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) {
                    // Another modal widget is closed, as it would otherwise keep the test waiting.
                    if (QWidget* other = QApplication::activeModalWidget())
                        other->close();
                    return;
                }
                // The values follow the order in which Seen declares its fields.
                seen = {true,
                        dialog->nameFilters(),
                        dialog->defaultSuffix(),
                        dialog->acceptMode(),
                        dialog->fileMode(),
                        !dialog->testOption(QFileDialog::DontConfirmOverwrite)};
                // The folder is set first, so that the bare names typed next are looked up in it.
                dialog->setDirectory(folder);
                dialog->selectFile(typed);
                // accept is protected in QFileDialog but public in QDialog. The call is virtual,
                // so it still runs the file dialog's version.
                static_cast<QDialog*>(dialog)->accept(); // the dialog's own accept
            });
        };
        const QStringList filter{u"Database file(*.mdb)"_s};
        QtFileChooser chooser;
        // Both files must exist: the Open dialog takes existing files, and the Save dialog has to
        // meet a name already in use.
        for (const char* name : {"existing.mdb", "second.mdb"})
            std::ofstream(local(m_dir.filePath(QString::fromLatin1(name)))) << "x";

        Seen save;
        // Typed without an ending; the default suffix turns it into existing.mdb.
        answer(save, u"existing"_s);
        QCOMPARE(chooser.chooseSaveTarget(nullptr, {}, {}),
                 std::optional<QString>(m_dir.filePath(u"existing.mdb"_s)));
        QVERIFY(save.dialog);
        QCOMPARE(save.filters, filter);
        QCOMPARE(save.suffix, u"mdb"_s);
        QCOMPARE(save.acceptMode, QFileDialog::AcceptSave);
        // The Qt dialog keeps quiet about an existing file because the application asks its own
        // replace question; with both, the user would be asked twice.
        QVERIFY(!save.asksBeforeOverwrite);

        Seen open;
        // Several names are typed the way the Qt dialog lists them, each in quotes with a space
        // between.
        answer(open, u"\"existing.mdb\" \"second.mdb\""_s);
        QCOMPARE(chooser.chooseFilesToOpen(nullptr, {}),
                 (QStringList{m_dir.filePath(u"existing.mdb"_s), m_dir.filePath(u"second.mdb"_s)}));
        QVERIFY(open.dialog);
        QCOMPARE(open.filters, filter);
        QCOMPARE(open.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(open.fileMode, QFileDialog::ExistingFiles);
    }
};

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::FileCommandsWindowTest)
#include "FileCommandsWindowTest.moc"
