/*
 * Drives the main window through the ways a week can be saved, replaced or closed, and checks what
 * the user is asked and what is left afterwards. Most tests use a MainWindowHarness: they load its
 * file chooser and message boxes with answers first, trigger an action, then read what was
 * recorded. The tests of the first week build a TimerApplication directly, because they need the
 * time between start() and the moment the named file opens. All files go into one temporary folder
 * that the tests share.
 */
#include "ListWindowSteps.h"
#include "TestEnvironment.h"

#include "core/editing/ScheduleState.h"
#include "gui/files/ScheduleFileCommands.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

using SaveChoice = MessageBoxes::SaveChoice;

// The week as a document: nothing is lost without the user choosing
// Discard; Save As starts where the user's file is; files from outside open.
class DocumentGuardTest final : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test or data row are still there
    // for the next. A test that needs a file to be absent must therefore use a name of its own.
    QTemporaryDir m_dir;

    // Saves a week with Monday's three events to path through a window of its own.
    static void saveSampleWeek(const QString& path) {
        // The window here is separate and gone on return, so the caller's window has no trace of
        // this save. A failed QVERIFY leaves only this helper: the test is marked as failed, but
        // the caller carries on.
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.fileChooser().saveTarget = path;
        QVERIFY(window.commands().documents().fileSave());
    }

    // Inserts one row at the first event, so a week of three events has four afterwards. The check
    // makes sure that the guard really has something to ask about.
    static void editSomething(MainWindowHarness& window) {
        window.click(0);
        window.press(Qt::Key_Insert);
        QVERIFY(window.commands().document().isModified());
    }

private Q_SLOTS:
    // Four actions times four outcomes make 16 rows. The column saveDialogAnswered also serves as
    // the expectation whether a new file exists afterwards, which is why it is false for Discard
    // and Cancel.
    void guardAsksBeforeTheWeekGoes_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("saveDialogAnswered");
        QTest::addColumn<bool>("weekGoes");
        for (const QString& action : {u"Exit"_s, u"close box"_s, u"New"_s, u"Open"_s}) {
            const QByteArray name = action.toUtf8();
            QTest::newRow(QByteArray(name + " / Save").constData())
                << action << int(SaveChoice::Save) << true << true;
            // Choosing Save is not enough: when the file dialog is then cancelled nothing has been
            // written, so the week must stay as it does after Cancel.
            QTest::newRow(QByteArray(name + " / Save, dialog cancelled").constData())
                << action << int(SaveChoice::Save) << false << false;
            QTest::newRow(QByteArray(name + " / Discard").constData())
                << action << int(SaveChoice::Discard) << false << true;
            QTest::newRow(QByteArray(name + " / Cancel").constData())
                << action << int(SaveChoice::Cancel) << false << false;
        }
    }

    void guardAsksBeforeTheWeekGoes() {
        QFETCH(QString, action);
        QFETCH(int, choice);
        QFETCH(bool, saveDialogAnswered);
        QFETCH(bool, weekGoes);
        const QString other = m_dir.filePath(u"other.mdb"_s);
        // The first row writes this file and the later ones reuse it.
        if (!QFileInfo::exists(other))
            saveSampleWeek(other);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        editSomething(window);
        // Each row gets a file name of its own, so a file saved by an earlier row cannot satisfy
        // the existence check. The slash has to go because it would name a subfolder: "New / Save,
        // dialog cancelled" becomes "saved-New--Save-dialog-cancelled.mdb".
        QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString saved = m_dir.filePath(u"saved-%1.mdb"_s.arg(tag.remove(u',').remove(u'/')));
        // With no target set, the chooser behaves as if the user had cancelled the dialog.
        if (saveDialogAnswered)
            window.fileChooser().saveTarget = saved;
        // Loaded for every action, though only Open has a use for it.
        window.fileChooser().filesToOpen = {other};
        window.messages().saveChoices = {SaveChoice(choice)};

        if (action == u"Exit"_s)
            window.menuAction(u"&File"_s, u"E&xit"_s)->trigger();
        else if (action == u"close box"_s)
            window.mainWindow().close();
        else if (action == u"New"_s)
            window.press(Qt::Key_N, Qt::ControlModifier);
        else
            window.press(Qt::Key_O, Qt::ControlModifier);

        // Exactly one question, whichever way the week was about to go.
        QCOMPARE(window.messages().asked.size(), std::size_t{1});
        QCOMPARE(window.messages().asked.front().text, "Save changes to Untitled?");
        QCOMPARE(QFileInfo::exists(saved), saveDialogAnswered);
        const bool closing = action == u"Exit"_s || action == u"close box"_s;
        if (closing) {
            // For Exit and the close box, a week that goes means a window that is no longer
            // visible.
            QCOMPARE(!window.mainWindow().isVisible(), weekGoes);
        } else if (weekGoes) {
            // After New or Open the window stays, so the sign that the week was replaced is a
            // document without changes.
            QVERIFY(!window.commands().document().isModified());
        } else {
            // The week is intact, edit included.
            QCOMPARE(window.rowCount(), 4);
            QVERIFY(window.commands().document().isModified());
        }
    }

    void nothingAsksWhenNothingChanged() {
        MainWindowHarness window;
        // No save choice is loaded, since an unchanged week must close without a question.
        window.menuAction(u"&File"_s, u"E&xit"_s)->trigger();
        QVERIFY(!window.mainWindow().isVisible());
        QVERIFY(window.messages().asked.empty());
    }

    void saveAsStartsAtTheUsersFileAndAsksOnlyForAnotherExistingOne() {
        const QString mine = m_dir.filePath(u"mine.mdb"_s);
        const QString theirs = m_dir.filePath(u"theirs.mdb"_s);
        saveSampleWeek(theirs);
        MainWindowHarness window;
        // Untitled: the template is in use, nothing is filled in.
        window.fileChooser().saveTarget = mine;
        // An untitled week has no file yet, so even a plain Save goes through the chooser, which
        // records the name it was offered.
        QVERIFY(window.commands().documents().fileSave());
        QCOMPARE(window.fileChooser().saveFileName, QString());
        QCOMPARE(window.mainWindow().windowHandle()->title(),
                 u"mine.mdb -   QM-530 (Program Timer)"_s);

        // The file in use: Save As starts at its folder and name, and no question to re-save it.
        editSomething(window);
        // The chooser still answers with mine.mdb. That file exists by now, so the empty list of
        // questions below shows that the file in use is exempt from the replace question.
        QVERIFY(window.commands().documents().fileSaveAs());
        QCOMPARE(window.fileChooser().saveFolder, m_dir.path());
        QCOMPARE(window.fileChooser().saveFileName, u"mine.mdb"_s);
        QVERIFY(window.messages().asked.empty());
        QVERIFY(!window.commands().document().isModified());

        // Another existing file: asked first; No writes nothing.
        const QByteArray before = [&] {
            // The file is closed again when the lambda returns, before Save As could touch it.
            QFile file(theirs);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        window.fileChooser().saveTarget = theirs;
        // The single false is the answer No to the replace question.
        window.messages().answers = {false};
        QVERIFY(!window.commands().documents().fileSaveAs());
        QCOMPARE(window.messages().asked.size(), std::size_t{1});
        QCOMPARE(window.messages().asked.front().text,
                 "theirs.mdb already exists.\nDo you want to replace it?");
        QFile file(theirs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The question alone proves little; equal bytes show that nothing was written after No.
        QCOMPARE(file.readAll(), before);
    }

    void openStartsInTheLastFolderAndFillsTheRecentFiles() {
        const QString week = m_dir.filePath(u"recent.mdb"_s);
        saveSampleWeek(week);
        MainWindowHarness window;
        // The folder is set by hand, so the check on openFolder does not depend on an earlier
        // dialog.
        window.settings().setLastFolder(m_dir.path());
        window.fileChooser().filesToOpen = {week};
        window.press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window.fileChooser().openFolder, m_dir.path());
        QCOMPARE(window.rowCount(), 3);
        // The newest file comes first and is kept with its absolute path, hence the same form in
        // the comparisons.
        QCOMPARE(window.settings().recentFiles().constFirst(), QFileInfo(week).absoluteFilePath());

        // The File menu lists it above Exit; a file that went away leaves the list.
        QMenu* fileMenu = window.mainWindow().menuBar()->actions().constFirst()->menu();
        // Qt emits this signal just before a menu opens. Emitting it here lets the menu bring its
        // entries up to date without a popup on the screen.
        Q_EMIT fileMenu->aboutToShow();
        QAction* recent = window.menuAction(u"&File"_s, u"&1 recent.mdb"_s);
        QVERIFY(recent != nullptr);
        // The file is removed after the entry was fetched, so the click meets a path that no
        // longer exists: one message, and the path leaves the list.
        QVERIFY(QFile::remove(week));
        recent->trigger();
        QCOMPARE(window.shownMessages().size(), std::size_t{1});
        QVERIFY(!window.settings().recentFiles().contains(QFileInfo(week).absoluteFilePath()));
    }

    void aFileNamedOnTheCommandLineOpens() {
        const QString named = m_dir.filePath(u"named.mdb"_s);
        saveSampleWeek(named);
        RecordingMessageBoxes messages;
        AppSettings settings(m_dir.filePath(u"settings.ini"_s));
        // Declared last and so destroyed first, while the message boxes and settings handed to it
        // still exist.
        TimerApplication app(messages, settings);
        QVERIFY(app.start({named}));
        // It opens once the window shows.
        QTRY_VERIFY(!app.isOpeningFirstWeek());
        QVERIFY(messages.shown.empty());
        QCOMPARE(app.commands().state().tables.weekday(Weekday::Monday).count(), 3);
        QCOMPARE(app.mainWindow().windowHandle()->title(),
                 u"named.mdb -   QM-530 (Program Timer)"_s);
    }

    void anAccessFileIsRecognisedAndTheWeekStays() {
        const QString access = m_dir.filePath(u"old.mdb"_s);
        QFile file(access);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The explicit length is needed because the literal begins with a null byte, where a plain
        // conversion would stop. It counts 4 bytes, 15 of text and a closing null, 20 in all; with
        // the 2028 zeros the file has 2048 bytes.
        file.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2028, '\0'));
        file.close();
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.fileChooser().filesToOpen = {access};
        window.press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window.shownMessages().size(), std::size_t{1});
        // Either hint will do; "onvert" without its first letter matches both "Convert" and
        // "convert".
        QVERIFY2(window.shownMessages().front().text.find("mdb-export") != std::string::npos ||
                     window.shownMessages().front().text.find("onvert") != std::string::npos,
                 window.shownMessages().front().text.c_str());
        // The three events set above are still there, so the refused file did not clear the week.
        QCOMPARE(window.rowCount(), 3);
    }

    void aFileThatCannotBeOpenedLeavesTheTemplateWeek() {
        RecordingMessageBoxes messages;
        AppSettings settings(m_dir.filePath(u"settings-missing.ini"_s));
        TimerApplication app(messages, settings);
        // A missing file does not make start() fail: the program tells the user once and goes on
        // with an empty, untitled week.
        QVERIFY(app.start({m_dir.filePath(u"missing.mdb"_s)}));
        QTRY_VERIFY(!app.isOpeningFirstWeek());
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QVERIFY(app.mainWindow().isVisible());
        QCOMPARE(app.commands().state().tables.weekday(Weekday::Monday).count(), 0);
        QCOMPARE(app.mainWindow().windowHandle()->title(),
                 u"Untitled -   QM-530 (Program Timer)"_s);
    }

    // The week opens just after the window shows; input that comes sooner
    // finds it open, and never works on a week that the opening then replaces.
    void inputBeforeTheFirstWeekOpensFindsItOpen_data() {
        // The expected rows tell the order of events. An Insert handled after the opening gives 3
        // + 1 = 4 rows and a title with an asterisk; one handled before it would be lost when the
        // file's three events came in.
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("title");
        QTest::newRow("Insert key")
            << u"Insert"_s << 4 << u"named.mdb* -   QM-530 (Program Timer)"_s;
        // New replaces the opened week, which has no changes, so the result is empty and untitled.
        QTest::newRow("File New key")
            << u"Ctrl+N"_s << 0 << u"Untitled -   QM-530 (Program Timer)"_s;
        QTest::newRow("File menu click")
            << u"File menu"_s << 3 << u"named.mdb -   QM-530 (Program Timer)"_s;
    }

    void inputBeforeTheFirstWeekOpensFindsItOpen() {
        QFETCH(QString, input);
        QFETCH(int, rows);
        QFETCH(QString, title);
        const QString named = m_dir.filePath(u"named.mdb"_s);
        if (!QFileInfo::exists(named))
            saveSampleWeek(named);
        RecordingMessageBoxes messages;
        AppSettings settings(m_dir.filePath(u"settings-early.ini"_s));
        TimerApplication app(messages, settings);
        QVERIFY(app.start({named}));
        // Makes sure the input below really comes early; if the week were already open, the rest
        // would prove nothing.
        QVERIFY(app.isOpeningFirstWeek());

        if (input == u"Insert"_s) {
            QTest::keyClick(&app.view(), Qt::Key_Insert);
        } else if (input == u"Ctrl+N"_s) {
            QTest::keyClick(&app.view(), Qt::Key_N, Qt::ControlModifier);
        } else {
            QMenuBar* bar = app.mainWindow().menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(bar->actions().constFirst()).center());
            // The click may leave the File menu open, and it is closed so that it does not stay up
            // during the checks.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
        // A plain QVERIFY, not a waiting one: the input itself must have brought the opening
        // about, without further turns of the event loop.
        QVERIFY(!app.isOpeningFirstWeek());
        QVERIFY(messages.shown.empty());
        QCOMPARE(app.view().model()->rowCount(), rows);
        QCOMPARE(app.mainWindow().windowHandle()->title(), title);
    }

    void aWindowClosedBeforeItsWeekOpensNeverOpensIt() {
        RecordingMessageBoxes messages;
        AppSettings settings(m_dir.filePath(u"settings-closed.ini"_s));
        TimerApplication app(messages, settings);
        // Opening it would say that the file cannot be found.
        QVERIFY(app.start({m_dir.filePath(u"missing.mdb"_s)}));
        app.mainWindow().close();
        bool later = false;
        // The checks below expect that nothing happened, so they would pass too early if made at
        // once. The zero timer fires only after control has gone back to the event loop, which
        // gives a pending opening its chance to show.
        QTimer::singleShot(0, &app, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(!app.isOpeningFirstWeek());
        QVERIFY(messages.shown.empty());
        QVERIFY(!app.mainWindow().isVisible());
    }
};

} // namespace qm530::test

// The class name is qualified because the macro stands outside the namespace.
QM530_TEST_MAIN(qm530::test::DocumentGuardTest)
#include "DocumentGuardTest.moc"
