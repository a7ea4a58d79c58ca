/*
 * Sends the shortcuts for Save, Save As, New, Open, Undo and Redo to a whole main window and
 * checks which file was written, whether a dialog ran and whether the week counts as modified. One
 * helper saves Monday's two events through the dialog, so that the window has a file in use;
 * another inserts one more event, so that the week is modified. Three Monday rows in a file
 * therefore mean that the insert was saved. The chooser counts its runs over the window's whole
 * life, so after the first helper a count of 1 means that no further dialog came.
 */
#include "MainWindowHarness.h"
#include "StorageTestSupport.h"
#include "TestEnvironment.h"

#include "core/editing/ScheduleState.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/files/ScheduleFileCommands.h"
#include "gui/mainwindow/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <fstream>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

namespace {
std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

const std::vector<ScheduleEvent> kTwoEvents{tableEvent("06:00", "Melody", "1"),
                                            tableEvent("13:30", "Voice", "2", "ON")};

// How many events a weekday table of the file holds.
std::string mondayRows(const QString& path) {
    // The output ends with a line break, so callers compare with "3\n" rather than "3".
    return sqlite(local(path), "select count(*) from Monday");
}

// Reads the title of the native window, where Qt has already turned a [*] marker into a star or
// nothing; the widget's own windowTitle() would return the marker as it was set. The native window
// has to exist by then.
QString windowTitle(MainWindowHarness& window) {
    return window.mainWindow().windowHandle()->title();
}

// Where the desktop says the user's documents are: $XDG_CONFIG_HOME/user-dirs.dirs.
class DocumentsFolder final {
public:
    // Writes the one entry QStandardPaths looks for, such as
    // XDG_DOCUMENTS_DIR="/home/me/Schedules". It holds as long as this object lives.
    explicit DocumentsFolder(const QString& folder)
        : m_file(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/user-dirs.dirs"_s) {
        QFile file(m_file);
        if (file.open(QIODevice::WriteOnly))
            file.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(folder) + "\"\n");
    }
    // Takes the setting back, so that later rows and tests do not inherit this folder.
    ~DocumentsFolder() { QFile::remove(m_file); }
    // A copy would delete the file while the other object still relies on it.
    DocumentsFolder(const DocumentsFolder&) = delete;
    DocumentsFolder& operator=(const DocumentsFolder&) = delete;

private:
    QString m_file;
};
} // namespace

// Save writes the file in use, Save As asks, and the history outlives a Save.
class SaveAsWindowTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A window whose week (Monday's two events) is saved to path through the dialog.
    static void saveThroughTheDialog(MainWindowHarness& window, const QString& path) {
        // Needs a window that has not saved yet: an untitled week is what brings up the dialog,
        // and the run count must come out as exactly 1.
        window.setWeekday(Weekday::Monday, kTwoEvents);
        window.fileChooser().saveTarget = path;
        window.press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window.fileChooser().saveRuns, 1);
        QVERIFY(window.shownMessages().empty());
        QCOMPARE(window.commands().document().title(), QFileInfo(path).fileName());
    }

    static void insertEvent(MainWindowHarness& window) {
        // With rows present the first one is clicked, so that Insert has a row to work from; an
        // empty list takes Insert directly.
        if (window.rowCount() > 0)
            window.click(0);
        window.press(Qt::Key_Insert);
        QVERIFY(window.commands().document().isModified());
    }

private Q_SLOTS:
    void saveWritesTheFileInUseWithoutADialog() {
        const QString path = m_dir.filePath(u"quiet.mdb"_s);
        MainWindowHarness window;
        saveThroughTheDialog(window, path);
        window.fileChooser().saveTarget.reset(); // a dialog now would cancel the save

        insertEvent(window);
        QCOMPARE(windowTitle(window), u"quiet.mdb* -   QM-530 (Program Timer)"_s);
        // Created after the first save, so the single message counted below belongs to the second.
        QSignalSpy status(&window.commands().context(), &CommandContext::statusMessage);
        window.press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.at(0).at(0).toString(), u"Saved to "_s + path);
        // Still the one run from the helper: this Save went straight to the file.
        QCOMPARE(window.fileChooser().saveRuns, 1);
        QVERIFY(window.messages().asked.empty());
        QVERIFY(window.shownMessages().empty());
        QCOMPARE(mondayRows(path), std::string("3\n"));
        QVERIFY(!window.commands().document().isModified());
        QCOMPARE(windowTitle(window), u"quiet.mdb -   QM-530 (Program Timer)"_s);
    }

    // The template is never written by a Save without a dialog, even when
    // it was opened by its own name.
    void theTemplateInUseIsSavedOnlyThroughTheDialog() {
        MainWindowHarness window;
        // The path is taken from the session, so the test opens the very template the window
        // started from.
        const QString templatePath = QString::fromStdString(
            window.commands().documents().fileCommands().session().templatePath());
        window.commands().documents().openFile(templatePath);
        QVERIFY(window.shownMessages().empty());
        const std::string before = fileBytes(local(templatePath));
        insertEvent(window);
        window.press(Qt::Key_S, Qt::ControlModifier);
        // Read before the first check, because a failing check leaves the test at once and the
        // template would then stay altered.
        const std::string after = fileBytes(local(templatePath));
        if (after != before) // put the build's template back before failing
            std::ofstream(local(templatePath), std::ios::binary | std::ios::trunc) << before;
        // An ordinary file in use would be saved without a dialog. Here the dialog comes, finds no
        // target prepared and so counts as cancelled.
        QCOMPARE(window.fileChooser().saveRuns, 1); // cancelled
        QVERIFY(after == before);
        // The cancelled dialog saved nothing, so the inserted event still counts as unsaved.
        QVERIFY(window.commands().document().isModified());
    }

    // The question before the week goes saves the file in use the same way.
    void theUnsavedQuestionSavesTheFileInUseWithoutADialog() {
        const QString path = m_dir.filePath(u"asked.mdb"_s);
        MainWindowHarness window;
        saveThroughTheDialog(window, path);
        insertEvent(window);
        window.messages().saveChoices = {MessageBoxes::SaveChoice::Save};
        // New would drop the modified week, so the question comes first. The answer Save writes
        // the file in use, and after that the week is replaced.
        window.press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window.messages().asked.size(), std::size_t{1});
        QCOMPARE(window.fileChooser().saveRuns, 1);
        QCOMPARE(mondayRows(path), std::string("3\n"));
        QCOMPARE(window.commands().document().title(), u"Untitled"_s);
    }

    void saveAsAlwaysAsks_data() {
        QTest::addColumn<QString>("target"); // a file name in the folder, empty: cancelled
        QTest::addColumn<bool>("replace");   // the answer to the replace question
        QTest::addColumn<bool>("asksToReplace");
        QTest::addColumn<bool>("saved");
        // A name not yet in the folder brings no question.
        QTest::newRow("a new name") << u"variant.mdb"_s << false << false << true;
        // Choosing the file already in use is not replacing someone else's, so no question comes
        // here either.
        QTest::newRow("the file in use") << u"first.mdb"_s << false << false << true;
        QTest::newRow("another file, replaced") << u"other.mdb"_s << true << true << true;
        // Answering No to the replace question ends the command without saving.
        QTest::newRow("another file, kept") << u"other.mdb"_s << false << true << false;
        QTest::newRow("cancelled") << QString() << false << false << false;
    }

    void saveAsAlwaysAsks() {
        QFETCH(QString, target);
        QFETCH(bool, replace);
        QFETCH(bool, asksToReplace);
        QFETCH(bool, saved);
        // A fresh folder for each row, because the rows reuse the names first.mdb and other.mdb
        // and an earlier row may have written them.
        QTemporaryDir dir;
        const QString first = dir.filePath(u"first.mdb"_s);
        const QString other = dir.filePath(u"other.mdb"_s);
        {
            // Another window makes other.mdb and is gone before the tested one starts, so it is a
            // proper schedule file that the tested window has not used.
            MainWindowHarness elsewhere;
            saveThroughTheDialog(elsewhere, other);
        }
        const std::string otherBefore = fileBytes(local(other));
        MainWindowHarness window;
        saveThroughTheDialog(window, first);
        insertEvent(window);
        // The insert changed just the week in memory, so these are the bytes of the two saved
        // events.
        const std::string firstBefore = fileBytes(local(first));

        const QString chosen = target.isEmpty() ? QString() : dir.filePath(target);
        if (!chosen.isEmpty())
            window.fileChooser().saveTarget = chosen;
        else
            window.fileChooser().saveTarget.reset();
        // Prepared in every row, though it is used just where the replace question comes.
        window.messages().answers = {replace};
        window.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

        // It starts at the file in use, filled in.
        QCOMPARE(window.fileChooser().saveRuns, 2);
        QCOMPARE(window.fileChooser().saveFolder, dir.path());
        QCOMPARE(window.fileChooser().saveFileName, u"first.mdb"_s);
        QCOMPARE(window.messages().asked.size(), std::size_t(asksToReplace ? 1 : 0));
        if (asksToReplace)
            QCOMPARE(window.messages().asked[0].text,
                     "other.mdb already exists.\nDo you want to replace it?");
        QVERIFY(window.shownMessages().empty());
        QCOMPARE(window.commands().document().isModified(), !saved);
        // Saving moves the window to the chosen file; after a No or a cancel it stays with
        // first.mdb. In the row with the new name neither old file is in use, so both are compared
        // with their earlier bytes below.
        const QString inUse = saved ? chosen : first;
        QCOMPARE(window.commands().document().title(), QFileInfo(inUse).fileName());
        QCOMPARE(window.commands().documents().fileCommands().userFileInUse(), inUse);
        if (saved) {
            QCOMPARE(mondayRows(chosen), std::string("3\n"));
            // A saved file goes to the front of the recent files, and its folder becomes the last
            // folder.
            QCOMPARE(window.settings().recentFiles().constFirst(), chosen);
            QCOMPARE(window.settings().lastFolder(), dir.path());
        }
        // A file the command did not choose is untouched.
        if (inUse != first)
            QCOMPARE(fileBytes(local(first)), firstBefore);
        if (inUse != other)
            QCOMPARE(fileBytes(local(other)), otherBefore);
    }

    void theDialogOfANewWeekStartsInTheLastFolderOrTheDocuments_data() {
        QTest::addColumn<QString>("lastFolder");
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        const QString documents = home + u"/Schedules"_s;
        const QString last = m_dir.filePath(u"last"_s);
        QVERIFY(QDir().mkpath(documents));
        QVERIFY(QDir().mkpath(last));
        // The rows step through the order of choice: the last folder, then the documents folder,
        // then the home folder. A folder that does not exist is passed over.
        QTest::newRow("the last folder") << last << documents << last;
        QTest::newRow("no last folder: the documents") << QString() << documents << documents;
        QTest::newRow("the last folder is gone")
            << m_dir.filePath(u"gone"_s) << documents << documents;
        // The folder Missing is never created, so home is what remains.
        QTest::newRow("no documents folder either") << QString() << home + u"/Missing"_s << home;
    }

    void theDialogOfANewWeekStartsInTheLastFolderOrTheDocuments() {
        QFETCH(QString, lastFolder);
        QFETCH(QString, documents);
        QFETCH(QString, expected);
        // If the expected folder were the current one, a dialog that simply started there would
        // pass unnoticed.
        QVERIFY(expected != QDir::currentPath());
        // Must stay alive until the last key press, since its end removes the setting.
        const DocumentsFolder desktop(documents);
        MainWindowHarness window;
        window.settings().setLastFolder(lastFolder);
        // No target is prepared, so the Save is cancelled and the last folder stays as set. The
        // Open below therefore has to start in the same place.
        window.press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window.fileChooser().saveRuns, 1);
        QCOMPARE(window.fileChooser().saveFolder, expected);
        QCOMPARE(window.fileChooser().saveFileName, QString());
        window.press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window.fileChooser().openFolder, expected);
    }

    void undoAfterASaveShowsTheWeekModifiedAndRedoCleanAgain() {
        const QString path = m_dir.filePath(u"history.mdb"_s);
        MainWindowHarness window;
        // The helper is not used, because here the insert must come before the first save so that
        // undo can step back past the saved state.
        window.setWeekday(Weekday::Monday, kTwoEvents);
        insertEvent(window);
        window.fileChooser().saveTarget = path;
        window.press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window.fileChooser().saveRuns, 1);
        QVERIFY(!window.commands().document().isModified());
        QCOMPARE(window.rowCount(), 3);

        // Undo goes back from three rows to two, away from what the file holds, so the week counts
        // as modified although it was just saved.
        window.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.rowCount(), 2);
        QVERIFY(window.commands().document().isModified());
        QCOMPARE(windowTitle(window), u"history.mdb* -   QM-530 (Program Timer)"_s);
        QCOMPARE(mondayRows(path), std::string("3\n")); // the file keeps what was saved

        // Redo returns to exactly the state that was saved, so the star goes away without another
        // save.
        window.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.rowCount(), 3);
        QVERIFY(!window.commands().document().isModified());
        QCOMPARE(windowTitle(window), u"history.mdb -   QM-530 (Program Timer)"_s);

        // The week undone and saved is the clean one now: redo leaves it.
        window.press(Qt::Key_Z, Qt::ControlModifier);
        // This Save moves the clean point to the two-row state but keeps the redo step, which the
        // last key press then uses.
        window.press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(mondayRows(path), std::string("2\n"));
        QVERIFY(!window.commands().document().isModified());
        window.press(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(window.commands().document().isModified());
    }

    void openAndNewStartAFreshHistory() {
        const QString path = m_dir.filePath(u"fresh.mdb"_s);
        MainWindowHarness window;
        saveThroughTheDialog(window, path);
        insertEvent(window);
        window.press(Qt::Key_S, Qt::ControlModifier);
        // The save kept the undo steps, so there is a history for New to clear.
        QVERIFY(window.commands().document().history().canUndo());

        window.press(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!window.commands().document().history().canUndo());
        window.setWeekday(Weekday::Monday, kTwoEvents);
        insertEvent(window);
        // The insert left the new week modified, so opening a file asks first. Discard lets the
        // opening go ahead without a save.
        window.messages().saveChoices = {MessageBoxes::SaveChoice::Discard};
        window.commands().documents().openFile(path);
        // Three rows come from the file saved earlier, which included its insert, and not from the
        // week just discarded.
        QCOMPARE(window.rowCount(), 3);
        QVERIFY(!window.commands().document().history().canUndo());
        QVERIFY(!window.commands().document().isModified());
    }
};

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::SaveAsWindowTest)
#include "SaveAsWindowTest.moc"
