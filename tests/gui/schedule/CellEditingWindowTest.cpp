// Changing cells in the real window: double-clicks and the in-place editor with its keys.
#include "ListWindowSteps.h"
#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "gui/schedule/ScheduleListModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

// Drives the list in a real window through double-clicks, keys, pastes, drops and presses, then
// checks the editor, the row texts, the status bar and the stored events. An entry passes two
// gates: a character filter while it is typed, pasted or dropped, and a range check when it is
// stored. Storing changes the list only; the weekday's events follow when the list is committed,
// for instance by switching the weekday. Several checks therefore expect the list to show a new
// time while the events are still the old ones.
class CellEditingWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void editorKeys_data();
    void editorKeys();
    void entryChecks_data();
    void entryChecks();
    void droppedTextIsTakenWholeOrRefused();
    void refusedInputSaysWhatTheCellTakes_data();
    void refusedInputSaysWhatTheCellTakes();
    void rowMarksFollowTheEdits();
    void leftPressStoresAndMoves_data();
    void leftPressStoresAndMoves();
    void doubleClickCyclesFixedValues_data();
    void doubleClickCyclesFixedValues();
};

namespace {

// Empty when the status bar shows nothing, which the checks use to tell that a reason has gone.
QString statusMessage(MainWindowHarness& window) {
    return window.mainWindow().statusBar()->currentMessage();
}

// The tool tip of column 0 stands for the row's mark: it is empty as long as the row has no
// problem.
QString toolTipOf(MainWindowHarness& window, int row) {
    return window.view().model()->index(row, 0).data(Qt::ToolTipRole).toString();
}

} // namespace

// The editor over the Time cell "01:30" of the middle row of three, all its
// text selected, as a double-click opens it.
void CellEditingWindowTest::editorKeys_data() {
    // A key is held as an int with its modifiers in the high bits, so Ctrl+A is int(K::Key_A) |
    // ctrl.
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("clipboard"); // put on the clipboard first, unless null
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QString>("editorText"); // when still open
    QTest::addColumn<QString>("time");       // the Time cell of row 2 afterwards
    QTest::addColumn<int>("currentRow");     // -1: not checked
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("selectedRows");
    using K = Qt::Key;
    const int shift = int(Qt::ShiftModifier);
    const int ctrl = int(Qt::ControlModifier);
    // Types 2:45, which replaces the selected 01:30. Rows that store it expect the two-digit form
    // 02:45.
    const Keys typed245{K::Key_2, int(K::Key_Colon) | shift, K::Key_4, K::Key_5};
    // A null string leaves the clipboard alone, whereas an empty one would still be put there. The
    // distinction is made with isNull().
    const QString null;
    QTest::newRow("digits replace the selected text")
        << Keys{K::Key_1, K::Key_2} << null << true << u"12"_s << u"01:30"_s << 1 << 3 << 1;
    QTest::newRow("keypad digits") << Keys{keypad(K::Key_3), keypad(K::Key_4)} << null << true
                                   << u"34"_s << u"01:30"_s << 1 << 3 << 1;
    // The semicolon stays as typed. It passes the filter here and is not turned into a colon.
    QTest::newRow("colon and semicolon key")
        << Keys{K::Key_1, int(K::Key_Colon) | shift, K::Key_Semicolon} << null << true << u"1:;"_s
        << u"01:30"_s << 1 << 3 << 1;
    QTest::newRow("Shift, Ctrl and Num Lock alone keep it open")
        << Keys{K::Key_Shift, K::Key_Control, K::Key_NumLock, K::Key_7} << null << true << u"7"_s
        << u"01:30"_s << 1 << 3 << 1;
    QTest::newRow("Backspace deletes the character before the caret")
        << Keys{K::Key_End, K::Key_Backspace, K::Key_7} << null << true << u"01:37"_s << u"01:30"_s
        << 1 << 3 << 1;
    QTest::newRow("Backspace deletes the selection")
        << Keys{K::Key_Backspace} << null << true << u""_s << u"01:30"_s << 1 << 3 << 1;
    // Delete is also a key that could act on rows, so the row count must stay 3 while the text
    // loses its first character.
    QTest::newRow("Delete deletes the character after the caret, no row")
        << Keys{K::Key_Home, K::Key_Delete} << null << true << u"1:30"_s << u"01:30"_s << 1 << 3
        << 1;
    // End puts the caret after 5 characters, three Lefts bring it to 2 and one Right to 3, so the
    // 9 lands behind the colon: 01:930.
    QTest::newRow("Left and Right move the caret")
        << Keys{K::Key_End, K::Key_Left, K::Key_Left, K::Key_Left, K::Key_Right, K::Key_9} << null
        << true << u"01:930"_s << u"01:30"_s << 1 << 3 << 1;
    // From the end, one Left leaves the caret before the last 0. Shift+Home then selects 01:3 and
    // the 9 replaces it, which leaves 90.
    QTest::newRow("Shift extends the selection")
        << Keys{K::Key_End, K::Key_Left, int(K::Key_Home) | shift, K::Key_9} << null << true
        << u"90"_s << u"01:30"_s << 1 << 3 << 1;
    QTest::newRow("Ctrl+A selects the text, not the rows")
        << Keys{K::Key_End, int(K::Key_A) | ctrl, K::Key_5} << null << true << u"5"_s << u"01:30"_s
        << 1 << 3 << 1;
    QTest::newRow("Ctrl+X and Ctrl+V cut and paste the text, not rows")
        << Keys{int(K::Key_X) | ctrl, K::Key_4, int(K::Key_V) | ctrl} << null << true << u"401:30"_s
        << u"01:30"_s << 1 << 3 << 1;
    // The doubled text is no valid time, yet it stays in the editor, as whether the whole is a
    // time is decided only on storing.
    QTest::newRow("Ctrl+C copies the text")
        << Keys{int(K::Key_C) | ctrl, K::Key_End, int(K::Key_V) | ctrl} << null << true
        << u"01:3001:30"_s << u"01:30"_s << 1 << 3 << 1;
    // The allowed characters are not picked out of the text: the selected 01:30 survives untouched
    // instead of becoming 8:45.
    QTest::newRow("a pasted text holding more than a time is refused whole")
        << Keys{int(K::Key_V) | ctrl} << u"8:45 pm"_s << true << u"01:30"_s << u"01:30"_s << 1 << 3
        << 1;
    QTest::newRow("a letter O is no zero") << Keys{int(K::Key_V) | ctrl} << u"1O:30"_s << true
                                           << u"01:30"_s << u"01:30"_s << 1 << 3 << 1;
    QTest::newRow("a pasted time with a full stop is taken")
        << Keys{int(K::Key_V) | ctrl} << u"7.30"_s << true << u"7:30"_s << u"01:30"_s << 1 << 3
        << 1;
    QTest::newRow("a typed full stop is a colon") << Keys{K::Key_7, K::Key_Period, K::Key_3} << null
                                                  << true << u"7:3"_s << u"01:30"_s << 1 << 3 << 1;
    // The two Backspaces are undone together by one Ctrl+Z, from 01: back to 01:30.
    QTest::newRow("Ctrl+Z undoes the typing")
        << Keys{K::Key_End, K::Key_Backspace, K::Key_Backspace, int(K::Key_Z) | ctrl} << null
        << true << u"01:30"_s << u"01:30"_s << 1 << 3 << 1;
    const Keys twoDeletedThenUndone{K::Key_End, K::Key_Backspace, K::Key_Backspace,
                                    int(K::Key_Z) | ctrl};
    QTest::newRow("Ctrl+Y redoes the typing, not the week's step")
        << twoDeletedThenUndone + Keys{int(K::Key_Y) | ctrl} << null << true << u"01:"_s
        << u"01:30"_s << 1 << 3 << 1;
    QTest::newRow("Ctrl+Shift+Z redoes the typing")
        << twoDeletedThenUndone + Keys{int(K::Key_Z) | ctrl | shift} << null << true << u"01:"_s
        << u"01:30"_s << 1 << 3 << 1;
    QTest::newRow("Enter stores") << typed245 + Keys{K::Key_Return} << null << false << QString()
                                  << u"02:45"_s << 1 << 3 << 1;
    QTest::newRow("keypad Enter stores") << typed245 + Keys{keypad(K::Key_Enter)} << null << false
                                         << QString() << u"02:45"_s << 1 << 3 << 1;
    // The current row stays 1, so Tab moves along the row and not to the next one.
    QTest::newRow("Tab stores and moves on")
        << typed245 + Keys{K::Key_Tab} << null << false << QString() << u"02:45"_s << 1 << 3 << 1;
    QTest::newRow("Up stores and moves up")
        << typed245 + Keys{K::Key_Up} << null << false << QString() << u"02:45"_s << 0 << 3 << 1;
    QTest::newRow("Down stores and moves down")
        << typed245 + Keys{K::Key_Down} << null << false << QString() << u"02:45"_s << 2 << 3 << 1;
    QTest::newRow("Escape discards") << typed245 + Keys{K::Key_Escape} << null << false << QString()
                                     << u"01:30"_s << 1 << 3 << 1;
    QTest::newRow("a letter is refused, the editor keeps what was typed")
        << Keys{K::Key_1, K::Key_H} << null << true << u"1"_s << u"01:30"_s << 1 << 3 << 1;
    // The refused blank does not end the typing: the 2 after it still arrives and joins the 1.
    QTest::newRow("a blank is refused, the editor keeps what was typed")
        << Keys{K::Key_1, K::Key_Space, K::Key_2} << null << true << u"12"_s << u"01:30"_s << 1 << 3
        << 1;
    // Insert stores the typed time, then adds a row after the edited one and
    // opens the new row's Time at the next free minute.
    QTest::newRow("Insert stores, then runs") << typed245 + Keys{K::Key_Insert} << null << true
                                              << u"02:46"_s << u"02:45"_s << 2 << 4 << 1;
}

void CellEditingWindowTest::editorKeys() {
    QFETCH(Keys, keys);
    QFETCH(QString, clipboard);
    QFETCH(bool, stillOpen);
    QFETCH(QString, editorText);
    QFETCH(QString, time);
    QFETCH(int, currentRow);
    QFETCH(int, rows);
    QFETCH(int, selectedRows);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    // The clipboard is filled before the editor opens, so the keys find it ready.
    if (!clipboard.isNull())
        QGuiApplication::clipboard()->setText(clipboard);
    window.doubleClick(1, ListColumn::Time);
    QVERIFY(window.view().isInPlaceEditorOpen());
    // The rows count on the whole text being selected, since otherwise the first digit would be
    // inserted and not replace it.
    QCOMPARE(window.view().inPlaceEditor()->selectedText(), u"01:30"_s);
    pressAll(window, keys);
    QCOMPARE(window.view().isInPlaceEditorOpen(), stillOpen);
    if (stillOpen) {
        QCOMPARE(window.view().inPlaceEditor()->text(), editorText);
        QCOMPARE(QApplication::focusWidget(), window.view().inPlaceEditor());
    } else {
        QCOMPARE(QApplication::focusWidget(), &window.view()); // the keyboard is back on the list
    }
    QCOMPARE(window.rowCount(), rows);
    // Row 1 is the edited row throughout, even where the key has moved the current row elsewhere.
    QCOMPARE(window.cell(1, ListColumn::Time), time);
    QCOMPARE(selectedRowCount(window), selectedRows);
    // Being current and being selected are separate states in a Qt view, so both are checked.
    if (currentRow >= 0) {
        QCOMPARE(window.view().currentIndex().row(), currentRow);
        QVERIFY(window.view().selectionModel()->isRowSelected(currentRow, {}));
    }
    // No key reached the table: the editor's keys commit nothing.
    QVERIFY(window.weekdayEvents(Weekday::Monday) == kThreeEvents);
}

void CellEditingWindowTest::entryChecks_data() {
    QTest::addColumn<ListColumn>("column");
    QTest::addColumn<ScheduleEvent>("event");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("shown");           // the row's texts afterwards
    QTest::addColumn<ScheduleEvent>("committed"); // the table's event after a commit
    QTest::addColumn<QString>("note");            // the status bar after a stored entry
    const ListColumn time = ListColumn::Time;
    const ScheduleEvent am = tableEvent("06:00", "Melody", "1");
    const ScheduleEvent pm = tableEvent("18:00", "Melody", "1");
    // A stored entry: the row shows a twelve-hour time with AM or PM, while the committed event
    // holds the 24-hour one.
    auto timeCase = [&](const char* name, const ScheduleEvent& event, const QString& typed,
                        const QString& shown, const std::string& committed,
                        const QString& note = {}) {
        QTest::newRow(name) << time << event << typed << false << shown
                            << tableEvent(committed, "Melody", "1") << note;
    };
    auto refusedTime = [&](const char* name, const ScheduleEvent& event, const QString& typed) {
        // Compares addresses, not contents, so a caller has to pass the local pm object itself; an
        // equal copy would be taken for AM.
        const bool isPm = &event == &pm;
        QTest::newRow(name) << time << event << typed << true
                            << (isPm ? u"PM|06:00|Melody|1|||||"_s : u"AM|06:00|Melody|1|||||"_s)
                            << event << QString();
    };
    // An hour above 12 is read as a 24-hour time: 14:5 becomes 14:05, shown as PM 02:05. The row
    // was AM, so a note reports the switch.
    timeCase("14:5 on AM", am, u"14:5"_s, u"PM|02:05|Melody|1|||||"_s, "14:05",
             u"14:05 read as 02:05 PM"_s);
    // An hour from 1 to 11 keeps the row's half of the day, so 7:30 on a PM row is committed as
    // 19:30 without a note.
    timeCase("7:30 on PM", pm, u"7:30"_s, u"PM|07:30|Melody|1|||||"_s, "19:30");
    // 12 means noon on either kind of row. Here it turns AM into PM and is noted; the later case
    // on a PM row changes nothing and has no note.
    timeCase("12:30 on AM is half past noon", am, u"12:30"_s, u"PM|12:30|Melody|1|||||"_s, "12:30",
             u"12:30 read as 12:30 PM"_s);
    // Hour 0 is likewise midnight on either kind of row, so the PM row turns to AM.
    timeCase("0:30 on PM is half past midnight", pm, u"0:30"_s, u"AM|00:30|Melody|1|||||"_s,
             "00:30", u"00:30 read as 00:30 AM"_s);
    timeCase("a full stop is a colon", am, u"7.30"_s, u"AM|07:30|Melody|1|||||"_s, "07:30");
    timeCase("12:30 on PM is half past noon", pm, u"12:30"_s, u"PM|12:30|Melody|1|||||"_s, "12:30");
    timeCase("0:15 on AM", am, u"0:15"_s, u"AM|00:15|Melody|1|||||"_s, "00:15");
    // A number without a colon is taken as minutes of hour 0, so 45 becomes 00:45 and not 45
    // hours.
    timeCase("45 without a colon", am, u"45"_s, u"AM|00:45|Melody|1|||||"_s, "00:45");
    // A single minute digit is the minute itself: 5:1 is 05:01, not 05:10.
    timeCase("5:1 in two-digit form", am, u"5:1"_s, u"AM|05:01|Melody|1|||||"_s, "05:01");
    // Minutes of three digits are refused even where their value, here 10, would be in range.
    refusedTime("5:010 is refused", am, u"5:010"_s);
    refusedTime("5:0012 is refused", am, u"5:0012"_s);
    // The hour 13 alone would switch the row to PM. The minute 75 spoils the entry, and the row
    // must then be left entirely as it was.
    refusedTime("13:75 is refused and the row stays AM", am, u"13:75"_s);
    refusedTime("25:00 is refused", pm, u"25:00"_s);
    refusedTime("an empty text is refused", am, u""_s);

    const ListColumn selection = ListColumn::Selection;
    // The event starts with Selection 3, so a refused entry is recognised by the 3 still standing.
    // AC is ON so that a row without a sound still has something to do.
    auto selectionCase = [&](const char* name, const std::string& sound, const QString& typed,
                             bool refused, const std::string& stored) {
        const QString shownSound = QString::fromStdString(sound);
        QTest::newRow(name) << selection << tableEvent("06:00", sound, "3", "ON") << typed
                            << refused
                            << u"AM|06:00|"_s + shownSound + u'|' + QString::fromStdString(stored) +
                                   u"|ON||||"_s
                            << tableEvent("06:00", sound, stored, "ON") << QString();
    };
    selectionCase("12 with Voice", "Voice", u"12"_s, false, "12");
    // Without a sound the Selection can only be 0; with one, 0 is refused, as a later case shows.
    selectionCase("12 with no sound is refused", "", u"12"_s, true, "3");
    selectionCase("0 with no sound is taken", "", u"0"_s, false, "0");
    // The Selection is kept as text, so 007 is not shortened to 7.
    selectionCase("leading zeros stay", "Melody", u"007"_s, false, "007");
    selectionCase("0 is refused", "Voice", u"0"_s, true, "3");
    selectionCase("1200 is refused", "Voice", u"1200"_s, true, "3");
}

void CellEditingWindowTest::entryChecks() {
    QFETCH(ListColumn, column);
    QFETCH(ScheduleEvent, event);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, shown);
    QFETCH(ScheduleEvent, committed);
    QFETCH(QString, note);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, {event});
    window.doubleClick(0, column);
    QVERIFY(window.view().isInPlaceEditorOpen());
    // The editor opens with its text selected, and typing nothing would leave the old time.
    // Backspace deletes the selection to get an empty entry.
    if (typed.isEmpty())
        window.press(Qt::Key_Backspace);
    else
        window.typeText(typed);
    window.press(Qt::Key_Return);
    if (refused) {
        // The typed text stays in the editor to be corrected; the status bar says why.
        QVERIFY(window.view().isInPlaceEditorOpen());
        QCOMPARE(window.view().inPlaceEditor()->text(), typed);
        QVERIFY2(!statusMessage(window).isEmpty(), "no reason shown");
        // Escape gives up the refused text, so the checks that follow hold for both outcomes: the
        // editor is closed and the row has its expected text.
        window.press(Qt::Key_Escape);
    }
    // A reason goes with the editor: it would mislead about the next entry. A
    // note on how the time was read stays, as the row's AM/PM changed.
    QCOMPARE(statusMessage(window), note);
    QVERIFY(!window.view().isInPlaceEditorOpen());
    QCOMPARE(window.rowText(0), shown);
    switchWeekday(window, 0); // commits the list
    QVERIFY(window.weekdayEvents(Weekday::Monday) == std::vector<ScheduleEvent>{committed});
}

namespace {

// Sends the enter, move and drop events that a real drag would produce, in that order. The events
// only point to the mime data on the stack, which is sound because sendEvent() returns after they
// are handled.
void dropText(QLineEdit* editor, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = editor->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(editor, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(editor, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(editor, &drop);
}

} // namespace

// Text dragged onto the editor passes the same filter as typed text.
void CellEditingWindowTest::droppedTextIsTakenWholeOrRefused() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.doubleClick(0, ListColumn::Time);
    QLineEdit* editor = window.view().inPlaceEditor();
    QVERIFY(editor);
    // Starting from an empty editor makes the outcome plain: what it holds afterwards came from
    // the drop.
    editor->clear();
    // Dropping the letters would leave 7:45, a valid time. The text must be refused whole instead
    // of being turned into something nobody wrote.
    dropText(editor, u"7:4five5"_s);
    QCOMPARE(editor->text(), QString());
    QVERIFY(statusMessage(window).contains(u"takes"_s));
    dropText(editor, u"7:45"_s);
    QCOMPARE(editor->text(), u"7:45"_s);
}

void CellEditingWindowTest::refusedInputSaysWhatTheCellTakes_data() {
    QTest::addColumn<ListColumn>("column");
    // The pasted rows leave the key at 0, which is never pressed because the paste branch is
    // taken.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pasted"); // null: the key is typed instead
    QTest::addColumn<QString>("says");
    const QString null;
    QTest::newRow("h in a Time") << ListColumn::Time << int(Qt::Key_H) << null << u"Time"_s;
    QTest::newRow("a blank in a Time")
        << ListColumn::Time << int(Qt::Key_Space) << null << u"Time"_s;
    // A colon is fine in a Time, so this shows that the filter depends on the column.
    QTest::newRow("a colon in a Selection")
        << ListColumn::Selection << int(Qt::Key_Colon) << null << u"Selection"_s;
    // In a Time a full stop becomes a colon; in a Selection there is nothing to convert it to and
    // it is refused.
    QTest::newRow("a full stop in a Selection")
        << ListColumn::Selection << int(Qt::Key_Period) << null << u"Selection"_s;
    QTest::newRow("a pasted 12a in a Selection")
        << ListColumn::Selection << 0 << u"12a"_s << u"Selection"_s;
    QTest::newRow("a pasted 8:45 pm in a Time")
        << ListColumn::Time << 0 << u"8:45 pm"_s << u"Time"_s;
}

void CellEditingWindowTest::refusedInputSaysWhatTheCellTakes() {
    QFETCH(ListColumn, column);
    QFETCH(int, key);
    QFETCH(QString, pasted);
    QFETCH(QString, says);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.doubleClick(1, column);
    QLineEdit* editor = window.view().inPlaceEditor();
    QVERIFY(editor);
    // This text is still selected when the input arrives, so comparing it afterwards also shows
    // that a refused key does not delete the selection.
    const QString before = editor->text();
    if (pasted.isNull()) {
        window.press(static_cast<Qt::Key>(key));
    } else {
        QGuiApplication::clipboard()->setText(pasted);
        window.press(Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY(window.view().isInPlaceEditorOpen());
    QCOMPARE(editor->text(), before);
    // The message names the column, for example "Time cell takes", so a reason meant for another
    // column would fail here.
    QVERIFY2(statusMessage(window).contains(says + u" cell takes"_s),
             qPrintable(statusMessage(window)));
    window.press(Qt::Key_Escape); // the reason goes with the editor
    QVERIFY(statusMessage(window).isEmpty());
    QVERIFY(window.weekdayEvents(Weekday::Monday) == kThreeEvents);
}

// A row that the next rebuild would fuse or drop is marked while it exists.
void CellEditingWindowTest::rowMarksFollowTheEdits() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    QVERIFY(toolTipOf(window, 0).isEmpty());
    QVERIFY(toolTipOf(window, 1).isEmpty());

    // Typing the minute of another row: allowed, and both rows are marked.
    window.doubleClick(1, ListColumn::Time);
    // The middle row was 01:30 PM and stays PM, so this gives 18:00. It looks like row 0's 06:00
    // but is twelve hours away.
    window.typeText(u"6:00"_s);
    window.press(Qt::Key_Return);
    QCOMPARE(window.cell(1, ListColumn::Time), u"06:00"_s);
    QCOMPARE(window.cell(1, ListColumn::AmPm), u"PM"_s);
    QVERIFY(toolTipOf(window, 1).isEmpty()); // PM 06:00 is not AM 06:00
    // The double-click turns PM into AM, and only now do both rows stand for the same minute.
    window.doubleClick(1, ListColumn::AmPm);
    // The mark has three parts, all checked on both rows: a tool tip and an icon in column 0, and
    // a tinted Time cell.
    for (const int row : {0, 1}) {
        QVERIFY2(toolTipOf(window, row).contains(u"06:00"_s), qPrintable(toolTipOf(window, row)));
        const QModelIndex timeCell = window.view().model()->index(row, int(ListColumn::Time));
        QCOMPARE(timeCell.data(Qt::BackgroundRole).value<QColor>(),
                 ScheduleListModel::markedCellBackground());
        QVERIFY(!window.view().model()->index(row, 0).data(Qt::DecorationRole).isNull());
    }
    // Resolved: the marks go.
    window.doubleClick(1, ListColumn::Time);
    // One minute's difference is enough, and the marks must go from both rows although only this
    // one was edited.
    window.typeText(u"6:01"_s);
    window.press(Qt::Key_Return);
    QVERIFY(toolTipOf(window, 0).isEmpty());
    QVERIFY(toolTipOf(window, 1).isEmpty());
    QVERIFY(window.view().model()->index(0, 0).data(Qt::DecorationRole).isNull());

    // A new row has no sound or AC yet: marked until it gets one.
    window.click(2);
    // Row 2 is the last of three, so the new row gets index 3.
    window.press(Qt::Key_Insert); // after the clicked row
    QVERIFY2(toolTipOf(window, 3).contains(u"no sound and no AC"_s),
             qPrintable(toolTipOf(window, 3)));
    // The first double-click on an empty sound gives Melody, and a sound without any AC is enough
    // to clear the mark.
    window.doubleClick(3, ListColumn::MelodyVoice);
    QCOMPARE(window.cell(3, ListColumn::MelodyVoice), u"Melody"_s);
    QVERIFY(toolTipOf(window, 3).isEmpty());
}

void CellEditingWindowTest::leftPressStoresAndMoves_data() {
    QTest::addColumn<QString>("typed"); // into the Time cell "06:00" of row 1
    QTest::addColumn<bool>("refused");
    QTest::newRow("a time is stored") << u"7:45"_s << false;
    QTest::newRow("a time out of range keeps the editor open") << u"25:00"_s << true;
}

// A left press on another cell leaves the edited one: the typed text is stored
// as Enter would, and the press moves there; a refused text keeps the editor
// open over its cell and the press goes nowhere.
void CellEditingWindowTest::leftPressStoresAndMoves() {
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.doubleClick(0, ListColumn::Time);
    window.typeText(typed);
    // A press on the editor itself places the caret; it stays open.
    QLineEdit* editor = window.view().inPlaceEditor();
    // The click lands in the middle of the editor, where it must be handled as caret placement and
    // not as leaving the cell.
    QTest::mouseClick(editor, Qt::LeftButton, {}, editor->rect().center());
    QVERIFY(window.view().isInPlaceEditorOpen());
    QCOMPARE(editor->text(), typed);
    // A right press leaves it open too.
    QTest::mousePress(window.view().viewport(), Qt::RightButton, {},
                      window.cellCentre(1, ListColumn::AC));
    QVERIFY(window.view().isInPlaceEditorOpen());
    // Remembered because a refused press must not move the current row, whichever row that is
    // after the right press.
    const int currentBefore = window.view().currentIndex().row();

    window.click(2, ListColumn::AC);
    QCOMPARE(window.view().isInPlaceEditorOpen(), refused);
    // 7:45 is stored in two-digit form on the AM row; for 25:00 the cell keeps the old time
    // beneath the open editor.
    QCOMPARE(window.cell(0, ListColumn::Time), refused ? u"06:00"_s : u"07:45"_s);
    QCOMPARE(window.view().currentIndex().row(), refused ? currentBefore : 2);
    if (refused) {
        QCOMPARE(window.view().inPlaceEditor()->text(), typed);
        QCOMPARE(QApplication::focusWidget(), window.view().inPlaceEditor());
        // The reason quotes the refused text, so a general message would not be enough.
        QVERIFY2(statusMessage(window).contains(typed), qPrintable(statusMessage(window)));
    } else {
        QVERIFY(window.view().selectionModel()->isRowSelected(2, {}));
        QCOMPARE(QApplication::focusWidget(), &window.view());
    }
}

void CellEditingWindowTest::doubleClickCyclesFixedValues_data() {
    QTest::addColumn<ListColumn>("column");
    QTest::addColumn<QStringList>("texts"); // after each double-click
    // A new row starts as AM, so the first double-click gives PM. The cycle has just these two
    // values and no empty one.
    QTest::newRow("AM/PM") << ListColumn::AmPm << QStringList{u"PM"_s, u"AM"_s, u"PM"_s};
    QTest::newRow("Melody/Voice") << ListColumn::MelodyVoice
                                  << QStringList{u"Melody"_s, u"Voice"_s, u""_s, u"Melody"_s};
    // Starting from empty, AC passes through ON and OFF and back to empty. The channels have no
    // OFF and go straight from ON to empty.
    QTest::newRow("AC") << ListColumn::AC << QStringList{u"ON"_s, u"OFF"_s, u""_s};
    QTest::newRow("ch1") << ListColumn::Ch1 << QStringList{u"ON"_s, u""_s};
    QTest::newRow("ch4") << ListColumn::Ch4 << QStringList{u"ON"_s, u""_s};
    // The ID is not editable: the double-click changes nothing and opens no editor.
    QTest::newRow("ID") << ListColumn::Id << QStringList{u"1"_s};
}

void CellEditingWindowTest::doubleClickCyclesFixedValues() {
    QFETCH(ListColumn, column);
    QFETCH(QStringList, texts);
    MainWindowHarness window;
    // The list starts empty, so the inserted row is row 0 and its sound, AC and channels are still
    // blank.
    window.press(Qt::Key_Insert);
    for (const QString& text : texts) {
        // The double-clicks build on one another, so the order of the texts is the order of the
        // cycle.
        window.doubleClick(0, column);
        QCOMPARE(window.cell(0, column), text);
        QVERIFY(!window.view().isInPlaceEditorOpen());
    }
}

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::CellEditingWindowTest)
#include "CellEditingWindowTest.moc"
