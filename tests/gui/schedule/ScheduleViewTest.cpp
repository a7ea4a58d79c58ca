// The schedule list in the real window: layout, weekdays, rows, context menu, rebuild and
// clipboard.
#include "ListWindowSteps.h"
#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "gui/schedule/ScheduleListModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

// Each slot builds its own MainWindowHarness, so no rows, clip or messages pass from one test to
// the next. A slot ending in _data fills the table for its namesake, which Qt Test then runs once
// for each row. Steps go in as clicks and key presses where they can, and results are read at two
// levels: the texts the list shows, and the weekday tables behind it. The two may differ until the
// list is committed.
class ScheduleViewTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listLayout();
    void weekdaySwitchKeepsUncommittedRows();
    void insert_data();
    void insert();
    void insertRefusesThe1441stRow();
    void contextMenuChoosesTheEditColumn_data();
    void contextMenuChoosesTheEditColumn();
    void contextMenuOffTheCells();
    void contextMenuKeyOpensOnTheCurrentCell_data();
    void contextMenuKeyOpensOnTheCurrentCell();
    void headerClickRebuildsByTime();
    void copyMondayToTuesdayFusesTheMinute();
    void selectAllThenCutEmptiesTheWeekday();
    void mergeNotices_data();
    void mergeNotices();
    void rowMarksShowTheReason_data();
    void rowMarksShowTheReason();
};

// Column widths are checked twice: against the screen the test runs on, and against fixed numbers
// for 1024 pixels, so that a wrong percentage can't hide behind an unusual screen.
void ScheduleViewTest::listLayout() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    ScheduleView& view = window.view();
    const int screenWidth = QGuiApplication::primaryScreen()->size().width();
    const QStringList titles{u"ID"_s, u"AM/PM"_s, u"Time"_s, u"Melody/Voice"_s, u"Selection"_s,
                             u"AC"_s, u"ch1"_s,   u"ch2"_s,  u"ch3"_s,          u"ch4"_s};
    // The shares add up to 99, so the ten columns together stay just inside the width of the
    // screen.
    const QList<int> percent{8, 10, 16, 16, 12, 9, 7, 7, 7, 7};
    QCOMPARE(view.model()->columnCount(), 10);
    for (int c = 0; c < 10; ++c) {
        QCOMPARE(view.model()->headerData(c, Qt::Horizontal).toString(), titles.at(c));
        // The product is formed before the division, which then drops the fraction. For 1024
        // pixels and 8 percent that is 8192 / 100 = 81; dividing first would lose far more.
        QCOMPARE(view.columnWidth(c), screenWidth * percent.at(c) / 100);
        const QModelIndex index = view.model()->index(0, c);
        QCOMPARE(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(), QColor(170, 230, 255));
    }
    // The widths of a 1024-pixel screen.
    QList<int> widths;
    // columnWidthFor() takes the screen width as an argument, which is what lets these numbers be
    // the same on every machine.
    for (int c = 0; c < 10; ++c)
        widths.append(ScheduleView::columnWidthFor(static_cast<ListColumn>(c), 1024));
    QCOMPARE(widths, (QList<int>{81, 102, 163, 163, 122, 92, 71, 71, 71, 71}));
    QCOMPARE(view.font().family(), u"Arial"_s);
    QCOMPARE(view.font().pixelSize(), 16);
    QCOMPARE(view.font().weight(), QFont::Normal);
    QVERIFY(view.showGrid());
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    // The table's 24-hour times come out split into AM/PM and a 12-hour time: 13:30 reads PM,
    // 01:30. Channels "1001" show as ON under ch1 and ch4, and a "0" leaves its cell empty.
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|06:00|Melody|1|||||"_s, u"2#PM|01:30|Voice|2|ON||||"_s,
                          u"3#PM|08:15||0|OFF|ON|||ON"_s}));
}

// Switching the weekday commits the list as it stands. Unlike the header click in
// headerClickRebuildsByTime(), it does not drop a row that has only channels.
void ScheduleViewTest::weekdaySwitchKeepsUncommittedRows() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Tuesday, {tableEvent("09:00", "Melody", "4")});
    window.setWeekday(Weekday::Wednesday, {tableEvent("10:00", "Voice", "5")});
    window.menuAction(u"&Weekly"_s, u"Tuesday"_s)->trigger();
    QCOMPARE(allRows(window), QStringList{u"1#AM|09:00|Melody|4|||||"_s});
    // The new row takes the minute after the row before it, 09:00 + 1 = 09:01, and starts with no
    // sound and Selection 0.
    window.press(Qt::Key_Insert); // not rebuilt: it has no sound and no AC action
    // A double click on a channel cell switches it on. The row now differs from a fresh one, so
    // its return below shows that the edit was kept as well as the row.
    window.doubleClick(1, ListColumn::Ch4);
    switchWeekday(window, 2);
    QCOMPARE(allRows(window), QStringList{u"1#AM|10:00|Voice|5|||||"_s});
    switchWeekday(window, 1);
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|09:00|Melody|4|||||"_s, u"2#AM|09:01||0|||||ON"_s}));
    // The row reached Tuesday's table when the list moved to Wednesday, and Wednesday's own table
    // gained nothing from it.
    QCOMPARE(window.weekdayEvents(Weekday::Tuesday).size(), std::size_t{2});
    QCOMPARE(window.weekdayEvents(Weekday::Wednesday),
             (std::vector<ScheduleEvent>{tableEvent("10:00", "Voice", "5")}));
}

// Insert places the new row after the current row and gives it that row's time plus one minute.
// After 01:30 PM comes 01:31 PM; with nothing current the last row counts, so 08:15 PM gives 08:16
// PM.
void ScheduleViewTest::insert_data() {
    QTest::addColumn<QList<int>>("clickedRows"); // the last one is the current row
    QTest::addColumn<int>("newRow");
    QTest::addColumn<QString>("newRowText");
    QTest::newRow("nothing current appends") << QList<int>{} << 3 << u"PM|08:16||0|||||"_s;
    QTest::newRow("row 2 clicked: after it") << QList<int>{1} << 2 << u"PM|01:31||0|||||"_s;
    QTest::newRow("first row clicked") << QList<int>{0} << 1 << u"AM|06:01||0|||||"_s;
    // Row 2 is clicked first and row 0 last, so both are selected but row 0 is current. The new
    // row goes to index 1, not after the lower of the two.
    QTest::newRow("Ctrl-clicks: after the last clicked")
        << QList<int>{2, 0} << 1 << u"AM|06:01||0|||||"_s;
}

void ScheduleViewTest::insert() {
    QFETCH(QList<int>, clickedRows);
    QFETCH(int, newRow);
    QFETCH(QString, newRowText);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    // The texts are taken before the clicks and the Insert, so that the old rows can be compared
    // with what they were.
    const QStringList before{window.rowText(0), window.rowText(1), window.rowText(2)};
    // The first click is plain and starts a selection; each later one holds Ctrl, which adds to
    // the selection instead of replacing it.
    for (int i = 0; i < clickedRows.size(); ++i)
        window.click(clickedRows.at(i), ListColumn::Time,
                     i == 0 ? kNoModifiers : Qt::ControlModifier);
    window.press(Qt::Key_Insert);
    QCOMPARE(window.rowCount(), 4);
    QStringList expected = before;
    // Putting the new text at the same index in the old list gives the whole expected order. With
    // newRow 1, the old rows 1 and 2 must now stand at 2 and 3.
    expected.insert(newRow, newRowText);
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(window.rowText(r), expected.at(r));
        // IDs follow the position, not the event, so the rows below the new one are renumbered.
        QCOMPARE(window.cell(r, ListColumn::Id), QString::number(r + 1));
    }
    // The new row is the current one, its Time open for typing.
    QCOMPARE(window.view().currentIndex(),
             window.view().model()->index(newRow, int(ListColumn::Time)));
    QVERIFY(window.view().selectionModel()->isRowSelected(newRow, {}));
    // The rows that were clicked lose their selection, also after the Ctrl-clicks; only the new
    // row keeps one.
    QCOMPARE(selectedRowCount(window), 1);
    QVERIFY(window.view().isInPlaceEditorOpen());
    // Field 1 between the bars is the time: "PM|08:16||0|||||" gives "08:16".
    QCOMPARE(window.view().inPlaceEditor()->text(), newRowText.section(u'|', 1, 1));
    // The work count already includes the new row while Monday's table, checked next, still holds
    // three. This is the gap that a commit closes.
    QCOMPARE(window.commands().state().tables.workCount(), 4);
    // Insert changes only the list: Monday's table sees the row at the next commit.
    QCOMPARE(window.weekdayEvents(Weekday::Monday).size(), std::size_t{3});
}

// A weekday holds at most 1440 rows, one for each minute of 24 hours. The refusal shows a message
// and leaves the rows alone.
void ScheduleViewTest::insertRefusesThe1441stRow() {
    MainWindowHarness window;
    std::vector<ScheduleEvent> full;
    // Minutes 0 to 1439 become "00:00" to "23:59", so the list is full without two events sharing
    // a minute.
    for (int minute = 0; minute < 1440; ++minute) {
        const std::string hhmm =
            QString::asprintf("%02d:%02d", minute / 60, minute % 60).toStdString();
        full.push_back(tableEvent(hhmm, "Melody", "1"));
    }
    window.setWeekday(Weekday::Monday, full);
    QCOMPARE(window.rowCount(), 1440);
    window.press(Qt::Key_Insert);
    QCOMPARE(window.rowCount(), 1440);
    QCOMPARE(window.shownMessages().size(), std::size_t{1});
    QCOMPARE(window.shownMessages().front().text, std::string("data is full(1440)"));
    // The limit is tried again with a current row, since Insert then takes its place and time from
    // that row rather than from the end.
    window.click(5);
    window.press(Qt::Key_Insert);
    QCOMPARE(window.rowCount(), 1440);
    QCOMPARE(window.shownMessages().size(), std::size_t{2});
    // Deleting one row makes room for exactly one more. The message count stays at 2, so neither
    // the Delete nor the Insert that now fits brings up a box.
    window.press(Qt::Key_Delete);
    window.press(Qt::Key_Insert);
    QCOMPARE(window.rowCount(), 1439 + 1);
    QCOMPARE(window.shownMessages().size(), std::size_t{2});
}

// Modify acts on the column under the pointer: some cells toggle at once, Time and Selection open
// the editor, and ID does nothing. The cells that toggle start empty here, apart from AM/PM, so
// Melody/Voice becomes Melody and AC becomes ON.
void ScheduleViewTest::contextMenuChoosesTheEditColumn_data() {
    QTest::addColumn<ListColumn>("column");
    QTest::addColumn<QString>("afterModify");
    QTest::addColumn<bool>("editorOpens");
    // The row Insert appended after 08:15 PM.
    QTest::newRow("ID: nothing") << ListColumn::Id << u"PM|08:16||0|||||"_s << false;
    QTest::newRow("AM/PM toggles") << ListColumn::AmPm << u"AM|08:16||0|||||"_s << false;
    QTest::newRow("Time opens the editor") << ListColumn::Time << u"PM|08:16||0|||||"_s << true;
    QTest::newRow("Melody/Voice") << ListColumn::MelodyVoice << u"PM|08:16|Melody|0|||||"_s
                                  << false;
    QTest::newRow("Selection opens the editor")
        << ListColumn::Selection << u"PM|08:16||0|||||"_s << true;
    QTest::newRow("AC") << ListColumn::AC << u"PM|08:16||0|ON||||"_s << false;
    QTest::newRow("ch3") << ListColumn::Ch3 << u"PM|08:16||0||||ON|"_s << false;
}

void ScheduleViewTest::contextMenuChoosesTheEditColumn() {
    QFETCH(ListColumn, column);
    QFETCH(QString, afterModify);
    QFETCH(bool, editorOpens);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.press(Qt::Key_Insert);
    // Insert leaves its Time editor open, as insert() shows. This click makes the new row the
    // anchor, and the editor must be gone by the end for the rows that expect none.
    window.click(3);
    // The edit column comes from where the menu opens, the row from the anchor.
    QMenu* menu = window.openContextMenu(window.cellCentre(0, column));
    // Comparing with the main window's own menu also covers a menu that did not open, as a null
    // pointer fails here before it is used.
    QVERIFY(menu == &window.mainWindow().contextMenu());
    QCOMPARE(window.view().editColumn(), column);
    window.chooseMenuItem(*menu, u"Modify"_s);
    QCOMPARE(window.rowText(3), afterModify);
    QCOMPARE(window.view().isInPlaceEditorOpen(), editorOpens);
    // The menu was opened over row 0, yet that row must be untouched: only its column counted.
    QCOMPARE(window.rowText(0), u"AM|06:00|Melody|1|||||"_s);
}

// The first Modify switches AC on and leaves AC as the edit column. The second opening is off the
// cells and must not reuse it, or AC would be toggled again.
void ScheduleViewTest::contextMenuOffTheCells() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.click(0);
    QMenu* menu = window.openContextMenu(window.cellCentre(0, ListColumn::AC));
    QVERIFY(menu != nullptr);
    window.chooseMenuItem(*menu, u"Modify"_s);
    QCOMPARE(window.cell(0, ListColumn::AC), u"ON"_s);
    // Below the last row there is no cell: Modify then changes nothing.
    menu = window.openContextMenu(QPoint(10, window.view().viewport()->height() - 5));
    QVERIFY(menu != nullptr);
    // ID is the column for which Modify does nothing, so falling back to it makes the menu
    // harmless where there is no cell.
    QCOMPARE(window.view().editColumn(), ListColumn::Id);
    window.chooseMenuItem(*menu, u"Modify"_s);
    QCOMPARE(window.rowText(0), u"AM|06:00|Melody|1|ON||||"_s);
}

void ScheduleViewTest::contextMenuKeyOpensOnTheCurrentCell_data() {
    QTest::addColumn<bool>("menuKey");
    QTest::newRow("Menu") << true;
    QTest::newRow("Shift+F10") << false;
}

// The keyboard's menu opens for the current cell, and Modify then edits that cell.
void ScheduleViewTest::contextMenuKeyOpensOnTheCurrentCell() {
    QFETCH(bool, menuKey);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    ScheduleView& view = window.view();
    // The click makes the Selection cell of the last row current. Neither its row nor its column
    // is the first, so a menu that opened for the first cell would be noticed.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      window.cellCentre(2, ListColumn::Selection));
    QCOMPARE(view.currentIndex().row(), 2);
    if (menuKey) {
        // The event Qt makes of the menu key: at the centre of the focused
        // widget's cursor rectangle, in that widget's coordinates.
        const QPoint pos = view.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        // The reason is given as Keyboard, which lets the view tell this event from a right click.
        // sendEvent() delivers it before returning, so the popup can be looked up straight away.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, view.mapToGlobal(pos));
        QApplication::sendEvent(&view, &event);
    } else {
        QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
    }
    // The menu was not opened through the harness, so it is taken from the application's active
    // popup. The cast gives null if there is none, and the next check then ends the test.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu == &window.mainWindow().contextMenu());
    QCOMPARE(view.currentIndex().row(), 2);
    QCOMPARE(view.editColumn(), ListColumn::Selection);
    window.chooseMenuItem(*menu, u"Modify"_s);
    QVERIFY(view.isInPlaceEditorOpen());
    // The check before this one leaves the test when no editor is open, so editCell() is
    // dereferenced only with an edit under way.
    QCOMPARE(view.editCell()->row, 2);
    QCOMPARE(view.editCell()->column, ListColumn::Selection);
}

// A header click commits the list and rebuilds it: rows are sorted by time, rows of one minute
// become one, and rows with neither sound nor AC go. Here six events and one inserted row make
// seven; one is merged away and two are dropped, which leaves four.
void ScheduleViewTest::headerClickRebuildsByTime() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday,
                      {tableEvent("13:00", "Melody", "1"), tableEvent("07:00", "Melody", "2"),
                       tableEvent("10:30", "Voice", "3"), tableEvent("08:00", "Melody", "5"),
                       tableEvent("08:00", {}, "0", "ON"),
                       tableEvent("09:15", {}, "0", {}, "0100")});
    window.press(Qt::Key_Insert); // a new row without sound or AC action goes too
    // An editor is left open on purpose: the rebuild moves rows, so the click has to close it
    // first.
    window.doubleClick(1, ListColumn::Time);
    // The order is by time whichever header is clicked; ch2 does not become a sort key.
    clickHeader(window, ListColumn::Ch2); // any column
    QVERIFY(!window.view().isInPlaceEditorOpen());
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|07:00|Melody|2|||||"_s, u"2#AM|08:00|Melody|5|ON||||"_s,
                          u"3#AM|10:30|Voice|3|||||"_s, u"4#PM|01:00|Melody|1|||||"_s}));
    QCOMPARE(window.weekdayEvents(Weekday::Monday).size(), std::size_t{4});
    QCOMPARE(window.commands().state().tables.current(), Weekday::Monday);

    // An empty weekday must pass through the same rebuild without gaining a row.
    window.setWeekday(Weekday::Monday, {});
    clickHeader(window, ListColumn::Id);
    QCOMPARE(window.rowCount(), 0);
    QCOMPARE(window.weekdayEvents(Weekday::Monday).size(), std::size_t{0});
}

// Pasting onto a minute that is taken joins the two events. The sound comes from Monday, AC ON
// from Tuesday, and the channels of both stay on: 1000 and 0100 give 1100.
void ScheduleViewTest::copyMondayToTuesdayFusesTheMinute() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Tuesday, {tableEvent("07:00", {}, "0", "ON", "0100"),
                                         tableEvent("12:00", "Voice", "9")});
    window.setWeekday(Weekday::Monday, {tableEvent("06:00", "Voice", "8"),
                                        tableEvent("07:00", "Melody", "3", {}, "1000")});
    window.click(1);
    window.press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(window.commands().state().clip.count(), 1);
    switchWeekday(window, 1);
    window.press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|07:00|Melody|3|ON|ON|ON||"_s, u"2#PM|12:00|Voice|9|||||"_s}));
    // Tuesday's table has the result without a weekday switch. A paste commits at once, where an
    // inserted row waits.
    QCOMPARE(window.weekdayEvents(Weekday::Tuesday).at(0),
             tableEvent("07:00", "Melody", "3", "ON", "1100"));
    // Monday is unchanged, and the clip buffer still holds its row.
    switchWeekday(window, 0);
    QCOMPARE(window.rowCount(), 2);
    QCOMPARE(window.commands().state().clip.count(), 1);
}

void ScheduleViewTest::selectAllThenCutEmptiesTheWeekday() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    // The click sets the anchor to row 1. Select all must then leave it there and not move it to
    // the first or last row.
    window.click(1);
    window.press(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectedRowCount(window), 3);
    QCOMPARE(window.commands().state().list.anchor(), std::optional<int>(1));
    window.press(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(window.rowCount(), 0);
    // A cut empties the table together with the list, so no later commit is needed to make it
    // last.
    QCOMPARE(window.weekdayEvents(Weekday::Monday).size(), std::size_t{0});
    QCOMPARE(window.commands().state().clip.count(), 3);
    // Paste brings them back, in time order.
    window.press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|06:00|Melody|1|||||"_s, u"2#PM|01:30|Voice|2|ON||||"_s,
                          u"3#PM|08:15||0|OFF|ON|||ON"_s}));
}

using Events = std::vector<ScheduleEvent>;

// What a header click on Monday, or a paste of all of Monday onto Tuesday,
// merged or removed, as the status bar tells it.
void ScheduleViewTest::mergeNotices_data() {
    QTest::addColumn<Events>("monday");
    QTest::addColumn<bool>("pasteOnTuesday");
    QTest::addColumn<Events>("tuesday");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<bool>("undoable");
    const Events none;
    const ScheduleEvent channelsOnly = tableEvent("10:30", {}, "0", {}, "1000");
    QTest::newRow("nothing to merge")
        << Events{tableEvent("08:00", "Melody", "1")} << false << none << QString() << 1 << true;
    QTest::newRow("the same event twice is told too")
        << Events{tableEvent("08:00", "Melody", "1"), tableEvent("08:00", "Melody", "1")} << false
        << none << u"08:00: Melody 1 and Melody 1 became Melody 1"_s << 1 << true;
    QTest::newRow("two sounds at one minute")
        << Events{tableEvent("08:00", "Melody", "1"), tableEvent("08:00", "Melody", "2")} << false
        << none << u"08:00: Melody 1 and Melody 2 became Melody 3"_s << 1 << true;
    QTest::newRow("a row without sound or AC")
        << Events{tableEvent("08:00", "Melody", "1"), channelsOnly} << false << none
        << u"1 row without sound or AC removed (10:30)"_s << 1 << true;
    // The 21:15 pair stands first in the list, but the notice goes by time and names 08:00 first.
    // Removals come last, counted together with their times. Six rows become two: one for 08:00
    // and one for 21:15.
    QTest::newRow("merges and removals")
        << Events{tableEvent("21:15", {}, "0", "ON"),
                  tableEvent("21:15", {}, "0", "OFF"),
                  tableEvent("08:00", "Voice", "300"),
                  tableEvent("08:00", "Melody", "456"),
                  channelsOnly,
                  tableEvent("11:00", {}, "0", {}, "0001")}
        << false << none
        << u"08:00: Voice 300 and Melody 456 became Voice 492; 21:15: AC ON and AC OFF became AC "
           u"ON; 2 rows without sound or AC removed (10:30, 11:00)"_s
        << 2 << true;
    QTest::newRow("paste onto another sound")
        << Events{tableEvent("07:00", "Voice", "4")} << true
        << Events{tableEvent("07:00", "Melody", "3"), tableEvent("12:00", "Voice", "9")}
        << u"07:00: Melody 3 and Voice 4 became Voice 7"_s << 2 << true;
    // A paste that meets no event at its minute has nothing to tell, so the message stays empty
    // although the rows changed.
    QTest::newRow("paste into free minutes")
        << Events{tableEvent("07:00", "Voice", "4")} << true
        << Events{tableEvent("12:00", "Voice", "9")} << QString() << 2 << true;
    // Tuesday is as it was: no step is kept, so Ctrl+Z would undo an older one.
    QTest::newRow("a paste that only removes clip rows")
        << Events{channelsOnly} << true << Events{tableEvent("12:00", "Voice", "9")}
        << u"1 row without sound or AC removed (10:30)"_s << 1 << false;
}

// Both ways of merging end in the same checks: the status bar text, the row count, and no message
// box.
void ScheduleViewTest::mergeNotices() {
    QFETCH(Events, monday);
    QFETCH(bool, pasteOnTuesday);
    QFETCH(Events, tuesday);
    QFETCH(QString, notice);
    QFETCH(int, rowsAfter);
    QFETCH(bool, undoable);
    MainWindowHarness window;
    window.setWeekday(Weekday::Tuesday, tuesday);
    window.setWeekday(Weekday::Monday, monday);
    if (pasteOnTuesday) {
        // The click puts a row under the keys before Ctrl+A, so that the copy takes all of Monday
        // and not just one row.
        window.click(0);
        window.press(Qt::Key_A, Qt::ControlModifier);
        window.press(Qt::Key_C, Qt::ControlModifier);
        switchWeekday(window, 1);
        window.press(Qt::Key_V, Qt::ControlModifier);
    } else {
        clickHeader(window, ListColumn::Time);
    }
    // The offer to undo is added only when there is a notice and a step was kept for it; otherwise
    // the text must match exactly as the table gives it.
    QCOMPARE(window.mainWindow().statusBar()->currentMessage(),
             notice.isEmpty() || !undoable ? notice : notice + u" (Ctrl+Z undoes it)"_s);
    QCOMPARE(window.rowCount(), rowsAfter);
    QVERIFY(window.shownMessages().empty()); // a notice, never a box to click away
    if (notice.isEmpty() || !undoable)
        return;
    // The notice's offer holds: the merge is taken back whole.
    const int rowsBefore = int(pasteOnTuesday ? tuesday.size() : monday.size());
    window.press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.rowCount(), rowsBefore);
}

// A row is marked for one of two reasons. Without sound and AC the row as a whole is at fault, so
// no cell is tinted; a Selection that is not a number tints that cell, and the tooltip quotes the
// text.
void ScheduleViewTest::rowMarksShowTheReason_data() {
    QTest::addColumn<ScheduleEvent>("event");
    QTest::addColumn<QString>("reason");   // a part of the tooltip; empty: no mark
    QTest::addColumn<int>("tintedColumn"); // -1: no cell tinted
    QTest::newRow("a sound") << tableEvent("08:00", "Melody", "1") << QString() << -1;
    QTest::newRow("AC only") << tableEvent("08:00", {}, "0", "OFF") << QString() << -1;
    QTest::newRow("channels only")
        << tableEvent("08:00", {}, "0", {}, "0010") << u"no sound and no AC"_s << -1;
    QTest::newRow("a Selection Save refuses")
        << tableEvent("08:00", "Voice", "12abc") << u"\"12abc\""_s << int(ListColumn::Selection);
}

void ScheduleViewTest::rowMarksShowTheReason() {
    QFETCH(ScheduleEvent, event);
    QFETCH(QString, reason);
    QFETCH(int, tintedColumn);
    MainWindowHarness window;
    // The event under test is at 08:00 and the plain one at 09:00, so the marked row is row 0 and
    // the last check looks at row 1.
    window.setWeekday(Weekday::Monday, {event, tableEvent("09:00", "Melody", "1")});
    const QAbstractItemModel& model = *window.view().model();
    const QString toolTip = model.index(0, int(ListColumn::Time)).data(Qt::ToolTipRole).toString();
    QVERIFY2(reason.isEmpty() ? toolTip.isEmpty() : toolTip.contains(reason), qPrintable(toolTip));
    // The mark in the ID column and the tooltip go together: a row has both or neither.
    QCOMPARE(model.index(0, 0).data(Qt::DecorationRole).isNull(), reason.isEmpty());
    for (int c = 0; c < kListColumnCount; ++c) {
        // With tintedColumn -1 no column matches, so all cells must keep the usual background.
        // Otherwise exactly one differs, which also catches a tint that spreads along the row.
        const QColor expected = c == tintedColumn ? ScheduleListModel::markedCellBackground()
                                                  : ScheduleListModel::rowBackground();
        QCOMPARE(model.index(0, c).data(Qt::BackgroundRole).value<QColor>(), expected);
    }
    // The other row is unmarked.
    QVERIFY(model.index(1, 0).data(Qt::ToolTipRole).toString().isEmpty());
}

} // namespace qm530::test

// The class with Q_OBJECT is defined in this .cpp, so the .moc output has to be included after it
// for its meta-object code to be compiled.
QM530_TEST_MAIN(qm530::test::ScheduleViewTest)
#include "ScheduleViewTest.moc"
