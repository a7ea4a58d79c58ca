/*
 * Drives the schedule list with key presses, menu items and mouse clicks, then reads back its
 * cells, current index, in-place editor and undo history. Every test builds its own window, so no
 * state passes from one test or data row to the next. The static helpers bring that window to a
 * known cell first, because what a key does depends on the current cell and on whether an editor
 * is open. A slot ending in _data fills a table, and Qt Test runs the slot of the same name once
 * for each row in it.
 */
#include "ListWindowSteps.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

// The list edited with the keyboard alone: the arrows move the current cell,
// Enter and Modify edit it.
class KeyboardEditingTest final : public QObject {
    Q_OBJECT

private:
    // Monday's three events shown, the first row selected with the keyboard.
    static void startOnFirstRow(MainWindowHarness& window) {
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.view().setFocus();
        window.press(Qt::Key_Down);
        // Home settles the start whatever row Down landed on, and leaves the current cell in
        // column 0, which the callers of moveRight count from.
        window.press(Qt::Key_Home);
        QCOMPARE(window.view().currentIndex().row(), 0);
        QCOMPARE(selectedRowCount(window), 1);
    }

    // From column 0, the number of presses equals the column reached, so callers pass a ListColumn
    // value as the count.
    static void moveRight(MainWindowHarness& window, int times) {
        for (int i = 0; i < times; ++i)
            window.press(Qt::Key_Right);
    }

    // Makes a cell current as the keyboard leaves it: its editor closed.
    static void goTo(MainWindowHarness& window, int row, ListColumn column) {
        window.view().setFocus();
        window.view().goToCell({row, column});
        // Closing comes after goToCell, so the cell stays current while the focus is on the view;
        // the next key then goes to the list and not into a line edit. The checks below return
        // without a value when they fail, so this helper has to stay void.
        window.view().closeInPlaceEditor();
        QCOMPARE(window.view().currentIndex(), cellIndex(window, row, column));
        QVERIFY(window.view().hasFocus());
    }

    // The enumerator's value is used as the model's column number. The index is built anew at each
    // use, since a QModelIndex is not meant to be kept across changes of the model.
    static QModelIndex cellIndex(MainWindowHarness& window, int row, ListColumn column) {
        return window.view().model()->index(row, int(column));
    }

    // One event by the keyboard alone: Insert, its time, Tab, the sound's
    // key, Tab, its Selection, Enter.
    static void enterEvent(MainWindowHarness& window, const QString& time, const QString& sound,
                           const QString& selection) {
        // Insert leaves the new row's Time editor open with its text selected, so the typed time
        // replaces it. The first Tab stores the time and moves to the sound, where one letter sets
        // the value without an editor; the second opens the Selection's editor. The final Enter
        // stores that and closes the editor, so the next call's Insert reaches the list again.
        window.press(Qt::Key_Insert);
        window.typeText(time);
        window.press(Qt::Key_Tab);
        window.typeText(sound);
        window.press(Qt::Key_Tab);
        window.typeText(selection);
        window.press(Qt::Key_Return);
    }

private Q_SLOTS:
    void enterEditsTheCurrentCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editorOpens");
        // Holds the editor's text where an editor opens, and the cell's own text where Enter
        // changes the value at once. The first event starts as Melody with AC and ch3 empty, so
        // one step gives Voice, ON and ON.
        QTest::addColumn<QString>("cellAfter");
        QTest::newRow("Time opens the editor") << int(ListColumn::Time) << true << u"06:00"_s;
        QTest::newRow("Selection opens the editor") << int(ListColumn::Selection) << true << u"1"_s;
        QTest::newRow("Melody/Voice cycles") << int(ListColumn::MelodyVoice) << false << u"Voice"_s;
        QTest::newRow("AC cycles") << int(ListColumn::AC) << false << u"ON"_s;
        QTest::newRow("ch3 toggles") << int(ListColumn::Ch3) << false << u"ON"_s;
    }

    void enterEditsTheCurrentCell() {
        QFETCH(int, column);
        QFETCH(bool, editorOpens);
        QFETCH(QString, cellAfter);
        MainWindowHarness window;
        startOnFirstRow(window);
        moveRight(window, column);
        // Guards the key counting: if the start column or the column order changed, Enter would be
        // tried on the wrong cell.
        QCOMPARE(window.view().currentIndex().column(), column);

        window.press(Qt::Key_Return);

        QCOMPARE(window.view().isInPlaceEditorOpen(), editorOpens);
        if (editorOpens)
            QCOMPARE(window.view().inPlaceEditor()->text(), cellAfter);
        else
            QCOMPARE(window.cell(0, static_cast<ListColumn>(column)), cellAfter);
    }

    // Tab and Shift+Tab from a cell, its editor open (with typed text) or not.
    void tabMovesCellByCell_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed"); // null: the editor is not opened
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<int>("columnAfter");
        QTest::addColumn<QString>("editorAfter"); // null: no editor open afterwards
        QTest::addColumn<QString>("firstRow");    // row 0's texts afterwards
        // A null string, not an empty one, means that no editor is involved; the test asks
        // isNull(), which is false for u""_s.
        const QString none;
        // The texts of row 0 from AM/PM to the fourth channel, joined by bars and without the Id.
        // The bars at the end stand around the empty AC and channel cells.
        const QString unchanged = u"AM|06:00|Melody|1|||||"_s;
        const int time = int(ListColumn::Time), sound = int(ListColumn::MelodyVoice),
                  selection = int(ListColumn::Selection), ch4 = int(ListColumn::Ch4),
                  amPm = int(ListColumn::AmPm);
        QTest::newRow("typed time stored, on to the sound")
            << 0 << time << u"7.45"_s << false << 0 << sound << none << u"AM|07:45|Melody|1|||||"_s;
        // 25:00 is no time of day, so Tab neither stores it nor moves on: the editor stays open
        // with the typed text, and the row still shows 06:00.
        QTest::newRow("a refused time keeps the editor where it is")
            << 0 << time << u"25:00"_s << false << 0 << time << u"25:00"_s << unchanged;
        QTest::newRow("typed Selection stored, back to the sound")
            << 0 << selection << u"7"_s << true << 0 << sound << none
            << u"AM|06:00|Melody|7|||||"_s;
        QTest::newRow("from the sound into the Selection's editor")
            << 0 << sound << none << false << 0 << selection << u"1"_s << unchanged;
        QTest::newRow("back from the sound into the Time's editor")
            << 0 << sound << none << true << 0 << time << u"06:00"_s << unchanged;
        // Tab steps over the Id column: after ch4 of row 0 comes AM/PM of row 1, and Shift+Tab
        // goes the same way back.
        QTest::newRow("end of a row to the next row")
            << 0 << ch4 << none << false << 1 << amPm << none << unchanged;
        QTest::newRow("start of a row back to the previous row")
            << 1 << amPm << none << true << 0 << ch4 << none << unchanged;
        QTest::newRow("the last cell stays")
            << 2 << ch4 << none << false << 2 << ch4 << none << unchanged;
    }

    void tabMovesCellByCell() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, back);
        QFETCH(int, rowAfter);
        QFETCH(int, columnAfter);
        QFETCH(QString, editorAfter);
        QFETCH(QString, firstRow);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        goTo(window, row, static_cast<ListColumn>(column));
        if (!typed.isNull()) {
            // Enter opens the editor with the old text selected, so typing replaces it: 7.45 over
            // 06:00 is stored as 07:45, not added to it.
            window.press(Qt::Key_Return);
            QVERIFY(window.view().isInPlaceEditorOpen());
            window.typeText(typed);
        }

        window.press(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);

        QCOMPARE(window.view().currentIndex(),
                 cellIndex(window, rowAfter, static_cast<ListColumn>(columnAfter)));
        // The selection has to follow the current cell to its new row and leave the old one, hence
        // both checks.
        QVERIFY(window.view().selectionModel()->isRowSelected(rowAfter, {}));
        QCOMPARE(selectedRowCount(window), 1);
        QCOMPARE(window.view().isInPlaceEditorOpen(), !editorAfter.isNull());
        if (!editorAfter.isNull()) {
            QCOMPARE(window.view().inPlaceEditor()->text(), editorAfter);
            QCOMPARE(QApplication::focusWidget(), window.view().inPlaceEditor());
        }
        QCOMPARE(window.rowText(0), firstRow);
    }

    // A key typed on a fixed-value cell sets it, in one step of the history.
    void typingSetsAFixedValueCell_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text"); // the key's character; empty for Delete
        QTest::addColumn<QString>("after");
        const int sound = int(ListColumn::MelodyVoice), ac = int(ListColumn::AC),
                  amPm = int(ListColumn::AmPm), ch1 = int(ListColumn::Ch1),
                  ch4 = int(ListColumn::Ch4);
        QTest::newRow("m: Melody") << 2 << sound << int(Qt::Key_M) << u"m"_s << u"Melody"_s;
        QTest::newRow("v: Voice") << 0 << sound << int(Qt::Key_V) << u"v"_s << u"Voice"_s;
        QTest::newRow("Shift+V: Voice") << 0 << sound << int(Qt::Key_V) << u"V"_s << u"Voice"_s;
        QTest::newRow("o: AC ON") << 0 << ac << int(Qt::Key_O) << u"o"_s << u"ON"_s;
        QTest::newRow("f: AC OFF") << 1 << ac << int(Qt::Key_F) << u"f"_s << u"OFF"_s;
        QTest::newRow("p: PM") << 0 << amPm << int(Qt::Key_P) << u"p"_s << u"PM"_s;
        QTest::newRow("a: AM") << 1 << amPm << int(Qt::Key_A) << u"a"_s << u"AM"_s;
        QTest::newRow("1: channel on") << 0 << ch1 << int(Qt::Key_1) << u"1"_s << u"ON"_s;
        // An off channel shows as an empty text. This cell starts ON, so 0, Space and Delete all
        // end with the same empty cell.
        QTest::newRow("0: channel off") << 2 << ch4 << int(Qt::Key_0) << u"0"_s << QString();
        QTest::newRow("Space toggles a channel")
            << 2 << ch4 << int(Qt::Key_Space) << u" "_s << QString();
        QTest::newRow("Space moves the sound on")
            << 1 << sound << int(Qt::Key_Space) << u" "_s << QString();
        QTest::newRow("Delete: no sound")
            << 0 << sound << int(Qt::Key_Delete) << QString() << QString();
        QTest::newRow("Delete: no AC") << 2 << ac << int(Qt::Key_Delete) << QString() << QString();
        QTest::newRow("Delete: channel off")
            << 2 << ch4 << int(Qt::Key_Delete) << QString() << QString();
    }

    void typingSetsAFixedValueCell() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, after);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        // Drops whatever filling the list left in the history, so that the key's own edit is the
        // only step and canUndo() can be false after one undo.
        window.commands().document().forgetHistory();
        goTo(window, row, static_cast<ListColumn>(column));
        const QStringList before = allRows(window);
        // The text column serves only to choose the modifier: "V" gives Shift, while "v", "1" and
        // a space give none. The size is tested first because Delete has an empty text, which has
        // no character to read.
        const Qt::KeyboardModifiers modifiers =
            text.size() == 1 && text[0].isUpper() ? Qt::ShiftModifier : Qt::NoModifier;

        QTest::keyClick(&window.view(), static_cast<Qt::Key>(key), modifiers);

        QCOMPARE(window.cell(row, static_cast<ListColumn>(column)), after);
        QCOMPARE(window.rowCount(), 3); // Delete on such a cell deletes no row
        QVERIFY(!window.view().isInPlaceEditorOpen());
        QCOMPARE(window.commands().document().history().undoText(), u"Edit"_s);
        // A single Ctrl+Z must restore all rows and empty the history; an edit recorded as two
        // steps would fail one of these checks.
        window.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(allRows(window), before);
        QVERIFY(!window.commands().document().history().canUndo());
    }

    // Keys a cell takes no value from go on as before: Delete deletes the
    // selected rows, a letter of another cell changes nothing.
    void otherKeysKeepTheirCommands() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        goTo(window, 1, ListColumn::Time);
        // Time is a typed value, so with its editor closed Delete acts on the row. The third
        // event, at 08:15, moves up to row 1.
        window.press(Qt::Key_Delete);
        QCOMPARE(window.rowCount(), 2);
        QCOMPARE(window.cell(1, ListColumn::Time), u"08:15"_s);

        goTo(window, 0, ListColumn::AC);
        const QStringList before = allRows(window);
        // The m belongs to the sound and the 1 to a channel; on an AC cell neither is taken, nor
        // passed on to the cell it would fit.
        window.typeText(u"m1"_s);
        QCOMPARE(allRows(window), before);

        // Several rows selected, Delete deletes them from a fixed-value cell too.
        window.press(Qt::Key_Down, Qt::ShiftModifier);
        // The count decides what Delete does here: with one row selected it would only clear the
        // AC cell, with two it removes both rows left.
        QCOMPARE(selectedRowCount(window), 2);
        window.press(Qt::Key_Delete);
        QCOMPARE(window.rowCount(), 0);
    }

    void insertOnAnEmptyListOpensTheNewRowsTime() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {});
        window.view().setFocus();
        window.press(Qt::Key_Insert);
        QCOMPARE(window.rowCount(), 1);
        QCOMPARE(window.view().currentIndex(), cellIndex(window, 0, ListColumn::Time));
        QVERIFY(window.view().isInPlaceEditorOpen());
        // The default time is selected as a whole, so typing replaces it at once; enterEvent
        // relies on this.
        QCOMPARE(window.view().inPlaceEditor()->selectedText(), u"00:00"_s);
        QCOMPARE(QApplication::focusWidget(), window.view().inPlaceEditor());
    }

    // A day typed in time order with Insert stays in that order, and sorting
    // it changes nothing.
    void aDayEnteredInOrderStaysInOrder() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {});
        window.view().setFocus();
        enterEvent(window, u"6.00"_s, u"m"_s, u"1"_s);
        enterEvent(window, u"7.30"_s, u"v"_s, u"2"_s);
        enterEvent(window, u"12.15"_s, u"m"_s, u"3"_s);
        enterEvent(window, u"17.45"_s, u"v"_s, u"4"_s);
        const QStringList entered{u"1#AM|06:00|Melody|1|||||"_s, u"2#AM|07:30|Voice|2|||||"_s,
                                  u"3#PM|12:15|Melody|3|||||"_s, u"4#PM|05:45|Voice|4|||||"_s};
        QCOMPARE(allRows(window), entered);
        QVERIFY(!window.view().isInPlaceEditorOpen());

        window.press(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(allRows(window), entered);
        // The list shows a 12-hour time beside AM/PM, but the events keep 24 hours: the row
        // reading PM 05:45 is stored as 17:45.
        QCOMPARE(window.weekdayEvents(Weekday::Monday),
                 (std::vector<ScheduleEvent>{
                     tableEvent("06:00", "Melody", "1"), tableEvent("07:30", "Voice", "2"),
                     tableEvent("12:15", "Melody", "3"), tableEvent("17:45", "Voice", "4")}));
    }

    // Sort by Time from its key, its menu item and a header click: the same sort.
    void sortByTimeDoesWhatTheHeaderClickDoes_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Ctrl+T") << 0;
        QTest::newRow("Edit > Sort by Time") << 1;
        QTest::newRow("a header click") << 2;
    }

    void sortByTimeDoesWhatTheHeaderClickDoes() {
        QFETCH(int, way);
        MainWindowHarness window;
        // Out of order, two of one minute, one without a sound or AC action.
        window.setWeekday(Weekday::Monday,
                          {tableEvent("13:00", "Melody", "1"), tableEvent("07:00", "Voice", "2"),
                           tableEvent("13:00", {}, "0", "ON"),
                           tableEvent("09:15", {}, "0", {}, "0100")});
        window.view().setFocus();
        switch (way) {
        case 0:
            window.press(Qt::Key_T, Qt::ControlModifier);
            break;
        case 1:
            window.menuAction(u"&Edit"_s, u"Sort by &Time\tCtrl+T"_s)->trigger();
            break;
        default:
            // The header clicked is the sound's, not the Time's, and the rows must still come out
            // in time order.
            clickHeader(window, ListColumn::MelodyVoice);
            break;
        }
        // Four events become two rows. The 13:00 pair merges into one, with Melody 1 from the
        // first and AC ON from the second, shown as PM 01:00. The 09:15 event has only a channel
        // set, no sound or AC action, and is dropped.
        QCOMPARE(allRows(window),
                 (QStringList{u"1#AM|07:00|Voice|2|||||"_s, u"2#PM|01:00|Melody|1|ON||||"_s}));
        QCOMPARE(window.commands().document().history().undoText(), u"Sort by Time"_s);
    }

    void modifyEditsTheCurrentCell() {
        MainWindowHarness window;
        startOnFirstRow(window);
        moveRight(window, int(ListColumn::AC));
        window.menuAction(u"&Edit"_s, u"Modify"_s)->trigger();
        QCOMPARE(window.cell(0, ListColumn::AC), u"ON"_s);
        // The sound keeps its value, which shows that Modify acts on the current cell and not on a
        // fixed column of the row.
        QCOMPARE(window.cell(0, ListColumn::MelodyVoice), u"Melody"_s);
    }

    void theRightClickedCellBecomesCurrent() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        // Makes another column of the same row current first, so that the later check on Ch2 can
        // only pass if the right click moved the current cell.
        window.click(1, ListColumn::Id);
        QMenu* menu = window.openContextMenu(window.cellCentre(1, ListColumn::Ch2));
        QVERIFY(menu != nullptr);
        menu->close();
        QCOMPARE(window.view().currentIndex().column(), int(ListColumn::Ch2));
        window.menuAction(u"&Edit"_s, u"Modify"_s)->trigger();
        QCOMPARE(window.cell(1, ListColumn::Ch2), u"ON"_s);
    }
};

} // namespace qm530::test

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file; its name
// has to follow this file's name.
QM530_TEST_MAIN(qm530::test::KeyboardEditingTest)
#include "KeyboardEditingTest.moc"
