// The open cell editor is part of the week: a command that reads, writes,
// sends, prints, replaces or leaves the week stores its text first, as Enter
// would, and does not run while the text is refused.
#include "ListWindowSteps.h"
#include "TestEnvironment.h"

#include "core/editing/ScheduleState.h"
#include "core/schedule/ClipBuffer.h"
#include "gui/mainwindow/CommandActions.h"
#include "gui/overview/WeekOverview.h"
#include "gui/overview/WeekOverviewDock.h"
#include "gui/week/CsvFileChooser.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

namespace {

using SaveChoice = MessageBoxes::SaveChoice;

// Out of time order, so that a rebuild shows: the editor opens on row 2, "01:30" PM.
const std::vector<ScheduleEvent> kUnsorted{tableEvent("06:00", "Melody", "1"),
                                           tableEvent("20:15", {}, "0", "OFF", "1001"),
                                           tableEvent("13:30", "Voice", "2", "ON")};
constexpr int kEditedRow = 2;
const QString kTaken = u"7:00"_s;    // on a PM row: 19:00
const QString kRefused = u"25:00"_s; // no hour of a day

// Chooses nothing and counts how often it is asked, so a CSV command goes no further than its file
// question. The count lives outside because the week's commands take the chooser by unique_ptr;
// the int must outlive the last call.
class CountingCsvChooser final : public CsvFileChooser {
public:
    explicit CountingCsvChooser(int& asks)
        : m_asks(asks) {}
    std::optional<QString> chooseCsvToImport(QWidget*) override {
        ++m_asks;
        return std::nullopt;
    }
    std::optional<QString> chooseCsvExportTarget(QWidget*) override {
        ++m_asks;
        return std::nullopt;
    }

private:
    int& m_asks;
};

// What a command leaves behind, whichever way it went.
struct Probe {
    // Each data row gets a fresh directory, so a week.mdb found in it was written by the command
    // under test, not by an earlier row.
    QTemporaryDir dir;
    ModalDialogCloser closer;
    int csvAsks = 0;
    int printDialogs = 0;

    bool closedDialog(const char* className) const {
        return closer.closed.contains(QString::fromLatin1(className));
    }
};

// The ran predicate has to be false as long as the command is held back: the test demands false
// for a refused text and true for a stored one, so a condition that already holds before the
// trigger would fail the refused row.
struct EditorCommand {
    const char* name;
    std::function<void(MainWindowHarness&, Probe&)> trigger;
    // Whether the command ran (its dialog, question or effect was seen).
    std::function<bool(MainWindowHarness&, const Probe&)> ran;
};

// Takes the first of the actions that share the id, so there must be at least one. Triggering an
// action sends no click and moves no focus: the editor cannot owe its storing to a lost focus, the
// command has to ask for it.
void runCommand(MainWindowHarness& window, CommandId id) {
    window.mainWindow().actions().actionsFor(id).front()->trigger();
}

// The week starts unmodified, so the one question about saving proves that the typed text was
// counted as a change. The Cancel that the test has prepared then ends the command there.
bool asked(MainWindowHarness& window, const Probe&) {
    return window.messages().asked.size() == 1;
}

auto dialogClosed(const char* className) {
    return [className](MainWindowHarness&, const Probe& probe) {
        return probe.closedDialog(className);
    };
}

auto key(int keyCode, Qt::KeyboardModifiers modifiers = {}) {
    return [keyCode, modifiers](MainWindowHarness& window, Probe&) {
        window.press(keyCode, modifiers);
    };
}

auto menuCommand(CommandId id) {
    return [id](MainWindowHarness& window, Probe&) { runCommand(window, id); };
}

bool savedFileExists(MainWindowHarness&, const Probe& probe) {
    return QFileInfo::exists(probe.dir.filePath(u"week.mdb"_s));
}

// Built at the first call and not changed afterwards, so the index that the data function puts
// into a row picks the same command in the test.
const std::vector<EditorCommand>& editorCommands() {
    static const std::vector<EditorCommand> commands{
        {"Ctrl+S", key(Qt::Key_S, Qt::ControlModifier), savedFileExists},
        {"toolbar Save",
         [](MainWindowHarness& window, Probe&) {
             MainToolBar& bar = window.mainWindow().toolBar();
             // Several actions may carry FileSave, and widgetForAction gives null for one that is
             // not in the bar, so the bar's own action is looked for before its button is clicked.
             for (QAction* action : window.mainWindow().actions().actionsFor(CommandId::FileSave)) {
                 if (bar.actions().contains(action))
                     QTest::mouseClick(bar.widgetForAction(action), Qt::LeftButton);
             }
         },
         savedFileExists},
        {"Ctrl+P Print", key(Qt::Key_P, Qt::ControlModifier),
         [](MainWindowHarness&, const Probe& probe) { return probe.printDialogs == 1; }},
        {"Print Week", menuCommand(CommandId::FilePrintWeek),
         dialogClosed("qm530::PrintWeekDialog")},
        {"F4 Download", key(Qt::Key_F4), dialogClosed("qm530::DownloadDialog")},
        {"F5 Upload", key(Qt::Key_F5), dialogClosed("qm530::UploadDialog")},
        {"F3 Auto Setup", key(Qt::Key_F3), dialogClosed("qm530::AutoSetupDialog")},
        {"Ctrl+E Add Events", key(Qt::Key_E, Qt::ControlModifier),
         dialogClosed("qm530::AddEventsDialog")},
        {"Copy Weekday To", menuCommand(CommandId::EditCopyWeekdayTo),
         dialogClosed("qm530::CopyWeekdayDialog")},
        {"Export CSV", menuCommand(CommandId::FileExportCsv),
         [](MainWindowHarness&, const Probe& probe) { return probe.csvAsks == 1; }},
        {"Import CSV", menuCommand(CommandId::FileImportCsv),
         [](MainWindowHarness&, const Probe& probe) { return probe.csvAsks == 1; }},
        {"Back Up", menuCommand(CommandId::BackUpDevice),
         [](MainWindowHarness& window, const Probe&) {
             // Depends on the chooser's folderStart being empty until the command asks for a
             // folder.
             return !window.fileChooser().folderStart.isEmpty();
         }},
        {"weekday button", [](MainWindowHarness& window, Probe&) { switchWeekday(window, 1); },
         [](MainWindowHarness& window, const Probe&) {
             return window.commands().state().tables.current() == Weekday::Tuesday;
         }},
        {"week overview click",
         [](MainWindowHarness& window, Probe&) {
             // Emits the overview's signal directly, so the check covers what the window does with
             // a click, not how the overview finds the event under the mouse.
             Q_EMIT window.mainWindow().weekOverview().overview().eventClicked(Weekday::Tuesday, 0);
         },
         [](MainWindowHarness& window, const Probe&) {
             return window.commands().state().tables.current() == Weekday::Tuesday;
         }},
        {"header click",
         [](MainWindowHarness& window, Probe&) { clickHeader(window, ListColumn::Ch2); },
         // In time order the 20:15 row is the last.
         [](MainWindowHarness& window, const Probe&) {
             // Stored, the times are 06:00, 19:00 and 20:15, so the sorted row 2 shows 08:15. If
             // the sort does not run, that row is still the edited one and shows 01:30.
             return window.cell(2, ListColumn::Time) == u"08:15"_s;
         }},
        {"click on another cell",
         [](MainWindowHarness& window, Probe&) { window.click(0, ListColumn::AC); },
         [](MainWindowHarness& window, const Probe&) {
             return window.view().currentIndex().row() == 0;
         }},
        {"Ctrl+N New", key(Qt::Key_N, Qt::ControlModifier), asked},
        {"Ctrl+O Open", key(Qt::Key_O, Qt::ControlModifier), asked},
        {"recent file",
         [](MainWindowHarness& window, Probe& probe) {
             // The file itself is never created: the question comes first and its Cancel keeps the
             // command from opening anything. The entry is added after the window was built, so
             // the File menu gets its aboutToShow before the item is looked up.
             window.settings().addRecentFile(probe.dir.filePath(u"recent.mdb"_s));
             QMenu* fileMenu = window.mainWindow().menuBar()->actions().constFirst()->menu();
             Q_EMIT fileMenu->aboutToShow();
             window.menuAction(u"&File"_s, u"&1 recent.mdb"_s)->trigger();
         },
         asked},
        {"Insert key", key(Qt::Key_Insert),
         [](MainWindowHarness& window, const Probe&) { return window.rowCount() == 4; }},
        {"menu Insert", menuCommand(CommandId::Insert),
         [](MainWindowHarness& window, const Probe&) { return window.rowCount() == 4; }},
        // The copy holds what the list shows.
        {"menu Copy", menuCommand(CommandId::EditCopy),
         [](MainWindowHarness& window, const Probe&) {
             // Field 1 of the copied row is compared with the Time cell after the command. A copy
             // taken before the storing would hold 01:30 against the list's 07:00.
             const ClipBuffer& clip = window.commands().state().clip;
             return clip.count() == 1 && QString::fromStdString(clip.row(0).at(1)) ==
                                             window.cell(kEditedRow, ListColumn::Time);
         }},
        {"Exit", menuCommand(CommandId::AppExit), asked},
        {"close box", [](MainWindowHarness& window, Probe&) { window.mainWindow().close(); },
         asked},
    };
    return commands;
}

// The minute of Monday's one Voice event, the edited one, wherever rows moved:
// from the list while Monday is shown, else from its table.
int editedEventMinute(MainWindowHarness& window) {
    // Tuesday is filled with the same events, so once a command has switched to it the list would
    // offer Tuesday's Voice at 13:30, that is 810; Monday then has to be read from its table.
    if (window.commands().state().tables.current() == Weekday::Monday) {
        for (int r = 0; r < window.rowCount(); ++r) {
            if (window.cell(r, ListColumn::MelodyVoice) != u"Voice"_s)
                continue;
            const QStringList hhmm = window.cell(r, ListColumn::Time).split(u':');
            const bool pm = window.cell(r, ListColumn::AmPm) == u"PM"_s;
            // The list has a 12-hour clock. The remainder turns hour 12 into 0 before the
            // afternoon's 12 is added: 07:00 PM gives (7 + 12) * 60 = 1140, and 12:30 AM would
            // give 30.
            return (hhmm.at(0).toInt() % 12 + (pm ? 12 : 0)) * 60 + hhmm.at(1).toInt();
        }
    } else {
        for (const ScheduleEvent& event : window.weekdayEvents(Weekday::Monday)) {
            if (event.MelodyVoice != "Voice")
                continue;
            const QStringList hhmm = QString::fromStdString(event.Time).trimmed().split(u':');
            return hhmm.at(0).toInt() * 60 + hhmm.at(1).toInt();
        }
    }
    // Neither 810 nor 1140, the two minutes the test expects, so a lost event fails the
    // comparison.
    return -1;
}

QString statusMessage(MainWindowHarness& window) {
    return window.mainWindow().statusBar()->currentMessage();
}

} // namespace

// Opens the Time cell's editor, types into it and then lets something else happen, checking what
// becomes of the text. The table-driven test covers the commands that must store first; the others
// cover the context menu, commands that leave the week alone, the modified marker, saving on close
// and the editor's own undo.
class OpenEditorCommandsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandsStoreTheTypedTextFirst_data() {
        // An index instead of the EditorCommand itself, because a test column needs a type known
        // to Qt's meta-type system.
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("refused");
        for (std::size_t i = 0; i < editorCommands().size(); ++i) {
            const QByteArray name(editorCommands()[i].name);
            QTest::newRow(QByteArray(name + " stores").constData()) << int(i) << false;
            QTest::newRow(QByteArray(name + " waits for a refused text").constData())
                << int(i) << true;
        }
    }

    void commandsStoreTheTypedTextFirst() {
        QFETCH(int, command);
        QFETCH(bool, refused);
        const EditorCommand& editorCommand = editorCommands().at(std::size_t(command));
        MainWindowHarness window;
        Probe probe;
        window.setWeekday(Weekday::Monday, kUnsorted);
        window.setWeekday(Weekday::Tuesday, kUnsorted);
        // No such file exists in the new directory, so Download and Upload find no device behind
        // this path.
        window.settings().setSerialDevicePath(1, probe.dir.filePath(u"no-such-tty"_s));
        window.fileChooser().saveTarget = probe.dir.filePath(u"week.mdb"_s);
        window.messages().saveChoices = {SaveChoice::Cancel};
        window.commands().week().setCsvFileChooser(
            std::make_unique<CountingCsvChooser>(probe.csvAsks));
        // Returning false is the dialog's Cancel: the call is counted and nothing is printed.
        window.commands().context().printer().setPrintDialog([&probe](QPrinter&, QWidget*) {
            ++probe.printDialogs;
            return false;
        });
        // The week is as its file holds it; only the typed text differs.
        QVERIFY(!window.commands().document().isModified());

        window.doubleClick(kEditedRow, ListColumn::Time);
        QVERIFY(window.view().isInPlaceEditorOpen());
        const QString typed = refused ? kRefused : kTaken;
        window.typeText(typed);
        editorCommand.trigger(window, probe);

        QCOMPARE(editorCommand.ran(window, probe), !refused);
        // Stored, the editor is closed; Insert opens one of its own on the new row.
        const bool editorHoldsTyped =
            window.view().isInPlaceEditorOpen() && window.view().inPlaceEditor()->text() == typed;
        QCOMPARE(editorHoldsTyped, refused);
        // Minute 810 is the old 13:30, minute 1140 the new 19:00. The typed 7:00 names no half of
        // the day, so the row keeps its PM.
        QCOMPARE(editedEventMinute(window), refused ? 13 * 60 + 30 : 19 * 60);
        if (refused) {
            QCOMPARE(window.view().inPlaceEditor()->text(), typed);
            // A click on a button or another cell may take the focus before the command is held
            // back; it has to be in the editor again, so that the user can correct the text at
            // once.
            QCOMPARE(QApplication::focusWidget(), window.view().inPlaceEditor());
            QVERIFY2(statusMessage(window).contains(typed), qPrintable(statusMessage(window)));
            QVERIFY(window.messages().asked.empty());
            QVERIFY(window.weekdayEvents(Weekday::Monday) == kUnsorted); // nothing committed
            QCOMPARE(window.rowCount(), 3);
            QVERIFY(window.mainWindow().isVisible());
            // A weekday button that was pressed shows Monday again.
            const QActionGroup* weekdays = window.mainWindow().toolBar().weekdayGroup();
            // A checkable action takes the check when it is clicked, before the refusal is known,
            // so the group has to be set back; action 0 is Monday.
            QCOMPARE(weekdays->checkedAction(), weekdays->actions().at(0));
        }
    }

    void contextMenuStoresFirst_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("a time is stored, the menu opens") << false;
        QTest::newRow("a refused time keeps the editor, no menu") << true;
    }

    // The context menu offers commands on the rows: it stores the typed text first.
    void contextMenuStoresFirst() {
        QFETCH(bool, refused);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kUnsorted);
        window.doubleClick(kEditedRow, ListColumn::Time);
        window.typeText(refused ? kRefused : kTaken);
        QMenu* menu = window.openContextMenu(window.cellCentre(0, ListColumn::AC));
        QCOMPARE(menu != nullptr, !refused);
        if (menu)
            menu->close();
        QCOMPARE(window.view().isInPlaceEditorOpen(), refused);
        // Storing writes the typed 7:00 as 07:00 and leaves the rows where they are, so the same
        // row can be read in both cases.
        QCOMPARE(window.cell(kEditedRow, ListColumn::Time), refused ? u"01:30"_s : u"07:00"_s);
    }

    // A command that leaves the week alone leaves the editor alone too.
    void commandsOffTheWeekKeepTheEditorOpen() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kUnsorted);
        window.doubleClick(kEditedRow, ListColumn::Time);
        window.typeText(kTaken);
        for (const CommandId id :
             {CommandId::ViewStatusBar, CommandId::ViewWeekOverview, CommandId::Baud9600}) {
            runCommand(window, id);
            QVERIFY(window.view().isInPlaceEditorOpen());
            QCOMPARE(window.view().inPlaceEditor()->text(), kTaken);
        }
        // The cell behind the editor has its old text: nothing was stored along the way.
        QCOMPARE(window.cell(kEditedRow, ListColumn::Time), u"01:30"_s);
    }

    // The title's marker and the unsaved question count text typed and not yet stored.
    void typedTextMarksTheWeekModified() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kUnsorted);
        const auto marked = [&window] {
            // Asks the native window's title, where Qt has replaced the [*] placeholder by the
            // star or by nothing; the widget's windowTitle() would return the placeholder itself.
            // The handle exists once the native window has been created.
            return window.mainWindow().windowHandle()->title().startsWith(u"Untitled*"_s);
        };
        window.doubleClick(kEditedRow, ListColumn::Time);
        QVERIFY(!marked()); // the cell's own text
        window.typeText(u"7"_s);
        QVERIFY(marked());
        QVERIFY(window.commands().document().isModified());
        // Selects the 7, so that the next text replaces it instead of being added to it. The
        // marker goes although keys were pressed: what counts is whether the text differs from the
        // cell's.
        window.press(Qt::Key_A, Qt::ControlModifier);
        window.typeText(u"01:30"_s); // the cell's text again
        QVERIFY(!marked());
        window.typeText(u"5"_s);
        window.press(Qt::Key_Escape); // discarded
        QVERIFY(!marked());
        QVERIFY(!window.commands().document().isModified());
        window.doubleClick(kEditedRow, ListColumn::Time);
        window.typeText(kTaken);
        window.press(Qt::Key_Return); // now a step of the history
        QVERIFY(marked());
    }

    // Save at the question on closing writes the typed text into the file.
    void saveAtTheQuestionWritesTheTypedText() {
        // Declared outside the block, so that the file outlives the first window and the second
        // one can open it.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"closing.mdb"_s);
        {
            MainWindowHarness window;
            window.setWeekday(Weekday::Monday, kUnsorted);
            window.fileChooser().saveTarget = path;
            window.messages().saveChoices = {SaveChoice::Save};
            window.doubleClick(kEditedRow, ListColumn::Time);
            window.typeText(kTaken);
            window.mainWindow().close();
            QCOMPARE(window.messages().asked.size(), std::size_t{1});
            QVERIFY(!window.mainWindow().isVisible());
        }
        // A second window has nothing of the first but the file, so a 07:00 shown here was really
        // written.
        MainWindowHarness reopened;
        reopened.fileChooser().filesToOpen = {path};
        reopened.press(Qt::Key_O, Qt::ControlModifier);
        // The file also keeps the unsorted order: sorted by time, 19:00 would stand on row 1.
        QCOMPARE(reopened.cell(kEditedRow, ListColumn::Time), u"07:00"_s);
        QCOMPARE(reopened.cell(kEditedRow, ListColumn::AmPm), u"PM"_s);
    }

    // Undo and redo keys in the editor work on its text; the week's steps stay.
    void undoKeysInTheEditorLeaveTheWeeksHistory() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kUnsorted);
        window.doubleClick(0, ListColumn::AC); // a step of the week: AC becomes ON
        QUndoStack& history = window.commands().document().history();
        // One step is on record before the editor opens; were Ctrl+Z to reach the week, the index
        // would fall to 0 and AC would lose its ON.
        QCOMPARE(history.index(), 1);
        window.doubleClick(kEditedRow, ListColumn::Time);
        window.typeText(u"9"_s);
        window.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.view().inPlaceEditor()->text(), u"01:30"_s);
        window.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.view().inPlaceEditor()->text(), u"9"_s);
        QVERIFY(window.view().isInPlaceEditorOpen());
        QCOMPARE(history.index(), 1);
        QCOMPARE(window.cell(0, ListColumn::AC), u"ON"_s);
    }
};

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::OpenEditorCommandsTest)
#include "OpenEditorCommandsTest.moc"
