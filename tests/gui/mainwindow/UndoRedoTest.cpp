/*
 * Changes a week through keys, clicks and menu items and compares what is seen before the change,
 * after it, after Ctrl+Z and after redo. A week is flattened into a list of strings for that, so
 * one comparison covers the shown weekday, its rows and the tables. The other tests look at what
 * hangs on the history: the modified state, the texts of the Undo and Redo items, and the status
 * notice that offers Ctrl+Z. Several start by forgetting the history, so that a step found later
 * comes from the test's own action.
 */
#include "ListWindowSteps.h"
#include "TestEnvironment.h"

#include "core/editing/ScheduleState.h"

#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QUndoStack>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {
using WindowAction = std::function<void(MainWindowHarness&)>;
} // namespace qm530::test
// Lets a std::function stand in a test data column. The macro specializes a template of Qt's and
// has to stand at global scope, so the namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(qm530::test::WindowAction)

namespace qm530::test {

// Every change of the week undoes and redoes exactly: rows, their order,
// their texts and the shown weekday.
class UndoRedoTest final : public QObject {
    Q_OBJECT

private:
    // What the user sees: the shown weekday, its rows and every weekday's table.
    static QStringList week(MainWindowHarness& window) {
        // The shown list is taken apart from the tables, because an edit can stand in the list
        // before it is committed to its weekday's table; looking at one of them would miss a
        // difference in the other.
        QStringList seen{
            QString::fromUtf8(weekdayName(window.commands().state().tables.current()))};
        seen += allRows(window);
        for (const Weekday day : kAllWeekdays) {
            const ScheduleTable& table = window.commands().state().tables.weekday(day);
            // Table rows count from 1 to count() inclusive. The day's name in front keeps equal
            // events of two weekdays apart, so an event restored on the wrong day shows.
            for (int r = 1; r <= table.count(); ++r)
                seen.append(QString::fromStdString(std::string(weekdayName(day)) +
                                                   table.row(r).Time + table.row(r).MelodyVoice +
                                                   table.row(r).Selection));
        }
        return seen;
    }

    static void trigger(MainWindowHarness& window, const QString& menu, const QString& item) {
        QAction* action = window.menuAction(menu, item);
        QVERIFY2(action != nullptr, qPrintable(item));
        action->trigger();
    }

private Q_SLOTS:
    void eachActionUndoesAndRedoesExactly_data() {
        // The text the step must carry in the history, which the Undo item shows.
        QTest::addColumn<QString>("name");
        QTest::addColumn<WindowAction>("prepare"); // steps before the action
        QTest::addColumn<WindowAction>("action");
        const WindowAction nothing = [](MainWindowHarness&) {};
        QTest::newRow("cell cycled")
            << u"Edit"_s << nothing << WindowAction([](MainWindowHarness& w) {
                   w.click(0);
                   w.doubleClick(0, ListColumn::AC);
               });
        QTest::newRow("time typed")
            << u"Edit"_s << nothing << WindowAction([](MainWindowHarness& w) {
                   w.click(1);
                   w.doubleClick(1, ListColumn::Time);
                   w.typeText(u"7:45"_s);
                   w.press(Qt::Key_Return);
               });
        QTest::newRow("insert") << u"Insert"_s << nothing << WindowAction([](MainWindowHarness& w) {
            w.click(1);
            w.press(Qt::Key_Insert);
            w.press(
                Qt::Key_Escape); // Insert opens the new row's Time; Ctrl+Z there is the editor's
        });
        // The Shift-click stretches the selection from row 0 to row 2; one Ctrl+Z has to bring
        // these rows back together.
        QTest::newRow("delete") << u"Delete"_s << nothing << WindowAction([](MainWindowHarness& w) {
            w.click(0);
            w.click(2, ListColumn::Id, Qt::ShiftModifier);
            w.press(Qt::Key_Delete);
        });
        QTest::newRow("cut") << u"Cut"_s << nothing << WindowAction([](MainWindowHarness& w) {
            w.click(1);
            w.press(Qt::Key_X, Qt::ControlModifier);
        });
        // Copying and switching to Thursday, weekday index 3, belong to the preparation, so the
        // state to return to is Thursday with its own 12:30 event still alone.
        QTest::newRow("paste onto another weekday")
            << u"Paste"_s << WindowAction([](MainWindowHarness& w) {
                   w.press(Qt::Key_A, Qt::ControlModifier);
                   w.press(Qt::Key_C, Qt::ControlModifier);
                   switchWeekday(w, 3);
               })
            << WindowAction([](MainWindowHarness& w) { w.press(Qt::Key_V, Qt::ControlModifier); });
        // The AM/PM change is a step of its own, so two steps are on record and Ctrl+Z must take
        // back the sorting alone: the 08:15 stays, out of order again.
        QTest::newRow("header-click rebuild")
            << u"Sort by Time"_s << WindowAction([](MainWindowHarness& w) {
                   w.click(2);
                   w.doubleClick(2, ListColumn::AmPm); // 20:15 becomes 08:15, out of order
               })
            << WindowAction([](MainWindowHarness& w) { clickHeader(w, ListColumn::Time); });
    }

    void eachActionUndoesAndRedoesExactly() {
        QFETCH(QString, name);
        QFETCH(WindowAction, prepare);
        QFETCH(WindowAction, action);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.setWeekday(Weekday::Thursday, {tableEvent("12:30", "Voice", "9")});
        // Index 0 is Monday: the preparation is to find Monday's list, whichever day the setup
        // left shown.
        switchWeekday(window, 0);
        prepare(window);
        // Taken after the preparation, so that undo is measured against the state just before the
        // action.
        const QStringList before = week(window);

        action(window);
        const QStringList after = week(window);
        // Without this guard an action that does nothing would pass the comparisons below.
        QVERIFY(after != before);
        QVERIFY(window.commands().document().isModified());
        QCOMPARE(window.commands().document().history().undoText(), name);

        window.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(week(window), before);
        window.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(week(window), after);
        // Undone once more so that Ctrl+Shift+Z, the second key for redo, has a step to do again.
        window.press(Qt::Key_Z, Qt::ControlModifier);
        window.press(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(week(window), after);
    }

    // The saved state is a place in the history: leaving it by undo marks the week modified
    // although a step was taken away, and redo returns to it.
    void undoingPastTheSavedStateShowsTheWeekModified() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.commands().document().forgetHistory();
        window.click(0);
        window.press(Qt::Key_Insert);
        // Closes the editor that Insert opened; otherwise Ctrl+Z below would work on its text.
        window.press(Qt::Key_Escape);
        QVERIFY(window.commands().document().isModified());
        window.commands().document().markSaved();
        QVERIFY(!window.commands().document().isModified());
        window.press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window.commands().document().isModified());
        window.press(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!window.commands().document().isModified());
    }

    void theMenuSaysWhatItWouldUndo() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        // The item is fetched once and its text read again as the history changes, so the test
        // also shows that the same action is renamed, not replaced.
        QAction* undo = window.menuAction(u"&Edit"_s, u"&Undo\tCtrl+Z"_s);
        QVERIFY(undo != nullptr);
        QVERIFY(!undo->isEnabled());
        window.click(0);
        window.press(Qt::Key_Insert);
        QCOMPARE(undo->text(), u"&Undo Insert\tCtrl+Z"_s);
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(undo->text(), u"&Undo\tCtrl+Z"_s);
        QVERIFY(!undo->isEnabled());
        // Found by its new text, so a Redo item that did not name the step would fail the check
        // that follows.
        QAction* redo = window.menuAction(u"&Edit"_s, u"&Redo Insert\tCtrl+Y"_s);
        QVERIFY(redo != nullptr && redo->isEnabled());
        // Another week replaced this one: the items follow the history, with no command run.
        window.commands().history().forget();
        QCOMPARE(redo->text(), u"&Redo\tCtrl+Y"_s);
        QVERIFY(!redo->isEnabled());
        QVERIFY(!undo->isEnabled());
    }

    void backspaceOutsideTheEditorUndoesNothing() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.click(0);
        window.press(Qt::Key_Insert);
        // With the editor closed, Backspace goes to the list and not into a text.
        window.press(Qt::Key_Escape);
        const QStringList edited = week(window);
        window.press(Qt::Key_Backspace);
        QCOMPARE(week(window), edited);
    }

    void nothingChangedIsNoStep() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.commands().document().forgetHistory();
        window.commands().edit().rebuildByTime(); // already in time order
        // Copying reads the week and switching shows another part of it; neither may reach the
        // history.
        window.press(Qt::Key_C, Qt::ControlModifier);
        switchWeekday(window, 2);
        QVERIFY(!window.commands().document().history().canUndo());
        QVERIFY(!window.commands().document().isModified());
    }

    // A click moves the anchor and selects a row, neither of which is the
    // week: the header click that follows sorts nothing and is no step.
    void aHeaderClickOnAListInTimeOrderIsNoStep_data() {
        // Steps that move the selection, the anchor or the shown day, run between forgetting the
        // history and the header click.
        QTest::addColumn<WindowAction>("before");
        QTest::newRow("after a row click")
            << WindowAction([](MainWindowHarness& w) { w.click(1); });
        QTest::newRow("after a Shift-click") << WindowAction([](MainWindowHarness& w) {
            w.click(0);
            w.click(2, ListColumn::Id, Qt::ShiftModifier);
        });
        QTest::newRow("on another weekday") << WindowAction([](MainWindowHarness& w) {
            switchWeekday(w, 3);
            w.click(0);
        });
    }

    void aHeaderClickOnAListInTimeOrderIsNoStep() {
        QFETCH(WindowAction, before);
        MainWindowHarness window;
        window.setWeekday(Weekday::Thursday, {tableEvent("12:30", "Voice", "9")});
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.commands().document().forgetHistory();
        before(window);
        const QStringList shown = week(window);
        clickHeader(window, ListColumn::Time);
        QCOMPARE(week(window), shown);
        QVERIFY(!window.commands().document().history().canUndo());
        QVERIFY(!window.commands().document().isModified());
        QVERIFY(!window.mainWindow().isWindowModified());
    }

    // A step's notice offers Ctrl+Z only while that step is the last one done.
    void theNoticeFollowsItsStep() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday,
                          {tableEvent("08:00", "Melody", "1"), tableEvent("08:00", "Melody", "2"),
                           tableEvent("09:00", "Voice", "4")});
        const auto status = [&window] { return window.mainWindow().statusBar()->currentMessage(); };
        const QString notice = u"08:00: Melody 1 and Melody 2 became Melody 3 (Ctrl+Z undoes it)"_s;
        // The two Melody events at 08:00 are fused by the rebuild, which takes the list from three
        // rows to two and reports what became of them.
        clickHeader(window, ListColumn::Time);
        QCOMPARE(status(), notice);

        window.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.rowCount(), 3);
        // The fusion is gone, so a line offering to undo it would be false.
        QCOMPARE(status(), QString());
        // Done again, the fusion is there again, and so is what undoes it.
        window.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.rowCount(), 2);
        QCOMPARE(status(), notice);

        // Another step is now the one Ctrl+Z takes back: the notice goes, and
        // taking that step back or doing it again does not bring it back.
        window.click(1);
        window.press(Qt::Key_Insert);
        QCOMPARE(status(), QString());
        window.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(status(), QString());
        window.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(status(), QString());
        window.press(Qt::Key_Z, Qt::ControlModifier);
        window.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.rowCount(), 3);
        QCOMPARE(status(), QString());
    }

    // A line that took the notice's place is not the history's to clear.
    void undoLeavesAnotherLineStanding() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday,
                          {tableEvent("08:00", "Melody", "1"), tableEvent("08:00", "Melody", "2")});
        clickHeader(window, ListColumn::Time);
        QVERIFY(
            window.mainWindow().statusBar()->currentMessage().endsWith(u"(Ctrl+Z undoes it)"_s));
        // Replaces the notice while its step is still the last one done. Undo may clear the line
        // only if it is still the notice.
        window.commands().context().reportStatus(u"Clock set"_s);
        window.press(Qt::Key_Z, Qt::ControlModifier);
        // The undo itself went through: the fused pair is two rows again.
        QCOMPARE(window.rowCount(), 2);
        QCOMPARE(window.mainWindow().statusBar()->currentMessage(), u"Clock set"_s);
    }
};

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::UndoRedoTest)
#include "UndoRedoTest.moc"
