// The schedule list in the real window, driven with keys and the mouse.
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "app/CMainFrame.h"
#include "app/MainToolBar.h"
#include "schedule/CQM7150View.h"
#include "schedule/ScheduleListModel.h"
#include "schedule/ScheduleState.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

namespace {

// An empty flag set with a name, because insert() needs it in a conditional expression, where a
// bare {} does not compile.
constexpr Qt::KeyboardModifiers kNoModifiers{};

// Key presses as combined key and modifier values, for test tables.
using Keys = QList<int>;
// Marks a key as coming from the keypad by setting the modifier bit in the same integer, as the
// Keys tables expect.
constexpr int keypad(Qt::Key key) {
    return int(key) | int(Qt::KeypadModifier);
}

// Splits each value into key and modifiers again. This works because Qt keeps the modifier bits
// apart from the key codes: keypad(Key_3) becomes Key_3 pressed with KeypadModifier.
void pressAll(MainWindowHarness& window, const Keys& keys) {
    for (const int combined : keys) {
        const auto modifiers = Qt::KeyboardModifiers(combined & int(Qt::KeyboardModifierMask));
        window.press(combined & ~int(Qt::KeyboardModifierMask), modifiers);
    }
}

// Clicks the real tool button, with index 0 for Monday, 1 for Tuesday and 2 for Wednesday. Leaving
// a weekday this way commits its list, and so does clicking the weekday already shown.
void switchWeekday(MainWindowHarness& window, int buttonIndex) {
    QAction* button = window.frame().toolBar().weekdayGroup()->actions().at(buttonIndex);
    QTest::mouseClick(window.frame().toolBar().widgetForAction(button), Qt::LeftButton);
}

// Clicks the middle of the section, well away from its edges, where a press could start resizing
// the column.
void clickHeader(MainWindowHarness& window, ListColumn column) {
    QHeaderView* header = window.view().horizontalHeader();
    const int section = static_cast<int>(column);
    const QPoint point(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
}

// One string per row, the ID in front of a # and the other cells joined by bars, as in
// "1#AM|06:00|Melody|1|||||". One comparison thus covers the numbering, the order and the
// contents.
QStringList allRows(MainWindowHarness& window) {
    QStringList rows;
    for (int r = 0; r < window.rowCount(); ++r)
        rows.append(window.cell(r, ListColumn::Id) + u'#' + window.rowText(r));
    return rows;
}

// selectedRows() lists only rows selected across all their columns.
int selectedRowCount(MainWindowHarness& window) {
    return int(window.view().selectionModel()->selectedRows().size());
}

// In time order, with one morning and two afternoon times. The fields are time, sound, selection,
// AC and channels, where "1001" means ch1 and ch4 on.
const std::vector<ScheduleEvent> kThreeEvents{tableEvent("06:00", "Melody", "1"),
                                              tableEvent("13:30", "Voice", "2", "ON"),
                                              tableEvent("20:15", {}, "0", "OFF", "1001")};

} // namespace

// Every test opens a fresh MainWindowHarness, fills one or more weekdays with events, sends keys
// and mouse events and then checks two places: the rows on screen and the weekday's stored events.
// The two can differ, because an insert or a cell edit stays in the list until something commits
// it, such as a weekday switch, a header click, Delete, cut or paste. The _data slots supply the
// rows for the test of the same name.
class ScheduleViewTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listLayout();
    void weekdaySwitchKeepsUncommittedRows();
    void insert_data();
    void insert();
    void insertRefusesThe1441stRow();
    void editorKeys_data();
    void editorKeys();
    void timeEditorStore_data();
    void timeEditorStore();
    void selectionEditorStore_data();
    void selectionEditorStore();
    void deleteWhileTheEditorIsOpen();
    void leftPressClosesTheEditor();
    void contextMenuChoosesTheEditColumn_data();
    void contextMenuChoosesTheEditColumn();
    void contextMenuOffTheCells();
    void doubleClickCyclesFixedValues_data();
    void doubleClickCyclesFixedValues();
    void headerClickRebuildsByTime();
    void copyMondayToTuesdayFusesTheMinute();
    void selectAllThenCutEmptiesTheWeekday();
};

void ScheduleViewTest::listLayout() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    CQM7150View& view = window.view();
    const int screenWidth = QGuiApplication::primaryScreen()->size().width();
    const QStringList titles{u"ID"_s, u"AM/PM"_s, u"Time"_s, u"Melody/Voice"_s, u"Selection"_s,
                             u"AC"_s, u"ch1"_s,   u"ch2"_s,  u"ch3"_s,          u"ch4"_s};
    // In column order like the titles. They add up to 99, so the columns together stay just below
    // the screen width.
    const QList<int> percent{8, 10, 16, 16, 12, 9, 7, 7, 7, 7};
    QCOMPARE(view.model()->columnCount(), 10);
    for (int c = 0; c < 10; ++c) {
        QCOMPARE(view.model()->headerData(c, Qt::Horizontal).toString(), titles.at(c));
        // Integer division cuts off the fraction, so the expected value has to multiply before it
        // divides, as here.
        QCOMPARE(view.columnWidth(c), screenWidth * percent.at(c) / 100);
        const QModelIndex index = view.model()->index(0, c);
        QCOMPARE(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(), QColor(170, 230, 255));
    }
    // The widths of a 1024-pixel screen.
    QList<int> widths;
    for (int c = 0; c < 10; ++c)
        widths.append(CQM7150View::columnWidthFor(static_cast<ListColumn>(c), 1024));
    // The fraction is dropped, not rounded: 8 percent of 1024 is 81.92 and gives 81, 7 percent is
    // 71.68 and gives 71.
    QCOMPARE(widths, (QList<int>{81, 102, 163, 163, 122, 92, 71, 71, 71, 71}));
    QCOMPARE(view.font().family(), u"Arial"_s);
    QCOMPARE(view.font().pixelSize(), 16);
    QCOMPARE(view.font().weight(), QFont::Normal);
    QVERIFY(view.showGrid());
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    // Stored times use 24 hours and the list 12 with AM/PM, so 13:30 appears as PM 01:30. The
    // channels "1001" put ON into ch1 and ch4 and leave the two between empty.
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|06:00|Melody|1|||||"_s, u"2#PM|01:30|Voice|2|ON||||"_s,
                          u"3#PM|08:15||0|OFF|ON|||ON"_s}));
}

// A weekday switch stores the rows as they are. It neither sorts nor drops any, unlike the rebuild
// in headerClickRebuildsByTime().
void ScheduleViewTest::weekdaySwitchKeepsUncommittedRows() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Tuesday, {tableEvent("09:00", "Melody", "4")});
    window.setWeekday(Weekday::Wednesday, {tableEvent("10:00", "Voice", "5")});
    window.menuAction(u"&Weekly"_s, u"Tuesday"_s)->trigger();
    QCOMPARE(allRows(window), QStringList{u"1#AM|09:00|Melody|4|||||"_s});
    window.press(Qt::Key_Insert); // not rebuilt: it has no sound and no AC action
    // Marks the new row with ch4, so that it can be recognised when Tuesday is shown again.
    window.doubleClick(1, ListColumn::Ch4);
    // Leaving Tuesday is what commits its two rows. Wednesday's list must show nothing of them.
    switchWeekday(window, 2);
    QCOMPARE(allRows(window), QStringList{u"1#AM|10:00|Voice|5|||||"_s});
    switchWeekday(window, 1);
    // The new 00:00 row is still last, behind 09:00, which shows that switching did not sort.
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|09:00|Melody|4|||||"_s, u"2#AM|00:00||0|||||ON"_s}));
    QCOMPARE(window.weekdayEvents(Weekday::Tuesday).size(), std::size_t{2});
    QCOMPARE(window.weekdayEvents(Weekday::Wednesday),
             (std::vector<ScheduleEvent>{tableEvent("10:00", "Voice", "5")}));
}

// With a selection the new row goes before the anchor, the row clicked last; without one it goes
// to the end. Row numbers count from 0, so clicks on 0 and 2 put the new row at 2 and move the old
// one there to 3.
void ScheduleViewTest::insert_data() {
    QTest::addColumn<QList<int>>("clickedRows"); // the last one holds the anchor
    QTest::addColumn<int>("newRow");
    QTest::newRow("nothing selected appends") << QList<int>{} << 3;
    QTest::newRow("row 2 clicked: before it") << QList<int>{1} << 1;
    QTest::newRow("first row clicked") << QList<int>{0} << 0;
    QTest::newRow("Ctrl-clicks: before the last clicked") << QList<int>{0, 2} << 2;
}

void ScheduleViewTest::insert() {
    QFETCH(QList<int>, clickedRows);
    QFETCH(int, newRow);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    const QStringList before{window.rowText(0), window.rowText(1), window.rowText(2)};
    // The first click selects a single row. The later ones hold Ctrl, so they add to the selection
    // and move the anchor.
    for (int i = 0; i < clickedRows.size(); ++i)
        window.click(clickedRows.at(i), ListColumn::Time,
                     i == 0 ? kNoModifiers : Qt::ControlModifier);
    window.press(Qt::Key_Insert);
    QCOMPARE(window.rowCount(), 4);
    QStringList expected = before;
    // A new row starts as AM 00:00 with selection 0 and everything else empty.
    expected.insert(newRow, u"AM|00:00||0|||||"_s);
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(window.rowText(r), expected.at(r));
        // The IDs are renumbered without gaps from 1, also for the rows pushed down.
        QCOMPARE(window.cell(r, ListColumn::Id), QString::number(r + 1));
    }
    // The selection stays with the rows that had it: the new row is not selected, and the number
    // of selected rows is unchanged.
    QVERIFY(!window.view().selectionModel()->isRowSelected(newRow, {}));
    QCOMPARE(selectedRowCount(window), int(clickedRows.size()));
    // The working table grows together with the list, whereas Monday's own table below still has
    // three events.
    QCOMPARE(window.view().state().tables.work().count(), 4);
    // Insert changes only the list: Monday's table sees the row at the next commit.
    QCOMPARE(window.weekdayEvents(Weekday::Monday).size(), std::size_t{3});
}

void ScheduleViewTest::insertRefusesThe1441stRow() {
    MainWindowHarness window;
    std::vector<ScheduleEvent> full;
    // One event for each minute of the day, 24 * 60 = 1440, which is exactly the limit. Minute 75,
    // for example, becomes "01:15".
    for (int minute = 0; minute < 1440; ++minute) {
        const std::string hhmm =
            QString::asprintf("%02d:%02d", minute / 60, minute % 60).toStdString();
        full.push_back(tableEvent(hhmm, "Melody", "1"));
    }
    window.setWeekday(Weekday::Monday, full);
    QCOMPARE(window.rowCount(), 1440);
    // Nothing is selected yet, so this tries to append. The list must stay as it is and one
    // message must appear.
    window.press(Qt::Key_Insert);
    QCOMPARE(window.rowCount(), 1440);
    QCOMPARE(window.shownMessages().size(), std::size_t{1});
    QCOMPARE(window.shownMessages().front().text, std::string("data is full(1440)"));
    // With a row clicked, Insert would go before it. The limit applies to this path as well and
    // gives a second message.
    window.click(5);
    window.press(Qt::Key_Insert);
    QCOMPARE(window.rowCount(), 1440);
    QCOMPARE(window.shownMessages().size(), std::size_t{2});
    // Delete removes the clicked row and leaves 1439, so the next Insert fits again and no third
    // message is shown.
    window.press(Qt::Key_Delete);
    window.press(Qt::Key_Insert);
    QCOMPARE(window.rowCount(), 1439 + 1);
    QCOMPARE(window.shownMessages().size(), std::size_t{2});
}

// Each case starts with the editor open on a cell holding "5", with that text selected. As long as
// the editor is open the cell keeps its "5", whatever has been typed.
void ScheduleViewTest::editorKeys_data() {
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QString>("editorText"); // when still open
    QTest::addColumn<QString>("cell");       // the Selection cell afterwards
    using K = Qt::Key;
    QTest::newRow("digits replace the selected text")
        << Keys{K::Key_1, K::Key_2} << true << u"12"_s << u"5"_s;
    QTest::newRow("keypad digits")
        << Keys{keypad(K::Key_3), keypad(K::Key_4)} << true << u"34"_s << u"5"_s;
    QTest::newRow("colon and semicolon key")
        << Keys{K::Key_1, int(K::Key_Colon) | int(Qt::ShiftModifier)} << true << u"1:"_s << u"5"_s;
    // A press of Shift or Num Lock alone must neither close the editor nor change its text, unlike
    // Ctrl further down.
    QTest::newRow("Shift and Num Lock pass")
        << Keys{K::Key_Shift, K::Key_NumLock, K::Key_7} << true << u"7"_s << u"5"_s;
    QTest::newRow("Backspace drops the last character")
        << Keys{K::Key_1, K::Key_2, K::Key_3, K::Key_Backspace} << true << u"12"_s << u"5"_s;
    // The first Backspace removes the selected "5". The second finds nothing to delete and must
    // leave the editor open.
    QTest::newRow("Backspace on an empty text")
        << Keys{K::Key_Backspace, K::Key_Backspace} << true << u""_s << u"5"_s;
    // The "1" typed before the letter is discarded, not stored.
    QTest::newRow("a letter closes, the cell keeps its text")
        << Keys{K::Key_1, K::Key_A} << false << QString() << u"5"_s;
    QTest::newRow("Escape discards")
        << Keys{K::Key_9, K::Key_Escape} << false << QString() << u"5"_s;
    QTest::newRow("an arrow key discards")
        << Keys{K::Key_9, K::Key_Down} << false << QString() << u"5"_s;
    QTest::newRow("Ctrl closes before its accelerator")
        << Keys{K::Key_9, K::Key_Control} << false << QString() << u"5"_s;
    QTest::newRow("Enter stores") << Keys{K::Key_1, K::Key_2, K::Key_Return} << false << QString()
                                  << u"12"_s;
    // Enter on the keypad is a different key from Return and has to store in the same way.
    QTest::newRow("keypad Enter stores")
        << Keys{keypad(K::Key_4), keypad(K::Key_Enter)} << false << QString() << u"4"_s;
    QTest::newRow("Backspace then Enter")
        << Keys{K::Key_4, K::Key_2, K::Key_Backspace, K::Key_Return} << false << QString()
        << u"4"_s;
}

void ScheduleViewTest::editorKeys() {
    QFETCH(Keys, keys);
    QFETCH(bool, stillOpen);
    QFETCH(QString, editorText);
    QFETCH(QString, cell);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, {tableEvent("06:00", "Melody", "5")});
    window.doubleClick(0, ListColumn::Selection);
    QVERIFY(window.view().isInPlaceEditorOpen());
    QCOMPARE(window.view().inPlaceEditor()->text(), u"5"_s);
    // The text has to be selected on opening, because that is why the first digit replaces it
    // instead of being appended.
    QCOMPARE(window.view().inPlaceEditor()->selectedText(), u"5"_s);
    pressAll(window, keys);
    QCOMPARE(window.view().isInPlaceEditorOpen(), stillOpen);
    if (stillOpen) {
        QCOMPARE(window.view().inPlaceEditor()->text(), editorText);
        // An open editor must also have kept the keyboard focus, or the next key would go to the
        // list.
        QCOMPARE(QApplication::focusWidget(), window.view().inPlaceEditor());
    } else {
        QCOMPARE(QApplication::focusWidget(), &window.view()); // the keyboard is back on the list
    }
    QCOMPARE(window.cell(0, ListColumn::Selection), cell);
    // None of the keys may have reached the list as a command that adds or removes a row.
    QCOMPARE(window.rowCount(), 1);
}

// The cell starts at 06:00, or at 18:00 for PM. An hour of 13 or more switches the row to PM, and
// a smaller one keeps the half of the day it has. A refused entry leaves the old time, and a
// number without a colon is taken as minutes.
void ScheduleViewTest::timeEditorStore_data() {
    QTest::addColumn<QString>("amPm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownAmPm");
    QTest::addColumn<QString>("shownTime");
    QTest::addColumn<std::string>("committedTime");
    // 14 is above 12, so the row turns PM and shows 02, and the single minute digit is padded to
    // 05. The commit turns this back into 14:05, with blanks in front.
    QTest::newRow("14:5 on AM") << u"AM"_s << u"14:5"_s << u"PM"_s << u"02:05"_s
                                << std::string("           14:05");
    // The row is already PM, so 7:30 means the evening and is committed as 19:30.
    QTest::newRow("7:30 on PM") << u"PM"_s << u"7:30"_s << u"PM"_s << u"07:30"_s
                                << std::string("           19:30");
    QTest::newRow("12:30 on AM is refused")
        << u"AM"_s << u"12:30"_s << u"AM"_s << u"06:00"_s << std::string("           06:00");
    QTest::newRow("0:15 on AM") << u"AM"_s << u"0:15"_s << u"AM"_s << u"00:15"_s
                                << std::string("           00:15");
    QTest::newRow("45 without a colon")
        << u"AM"_s << u"45"_s << u"AM"_s << u"00:45"_s << std::string("           00:45");
    QTest::newRow("25:00 is refused")
        << u"AM"_s << u"25:00"_s << u"AM"_s << u"06:00"_s << std::string("           06:00");
    // The hour is handled before the minutes: 13 has already turned the row PM when 75 is refused.
    // The untouched 06:00 therefore now means 18:00.
    QTest::newRow("13:75 turns PM, keeps the time")
        << u"AM"_s << u"13:75"_s << u"PM"_s << u"06:00"_s << std::string("           18:00");
}

void ScheduleViewTest::timeEditorStore() {
    QFETCH(QString, amPm);
    QFETCH(QString, typed);
    QFETCH(QString, shownAmPm);
    QFETCH(QString, shownTime);
    QFETCH(std::string, committedTime);
    MainWindowHarness window;
    // The wanted half of the day is set through the stored 24-hour time, from which the list
    // derives its AM/PM cell.
    window.setWeekday(Weekday::Monday,
                      {tableEvent(amPm == u"PM"_s ? "18:00" : "06:00", "Melody", "1")});
    window.doubleClick(0, ListColumn::Time);
    QVERIFY(window.view().isInPlaceEditorOpen());
    window.typeText(typed);
    window.press(Qt::Key_Return);
    QVERIFY(!window.view().isInPlaceEditorOpen());
    QCOMPARE(window.cell(0, ListColumn::AmPm), shownAmPm);
    QCOMPARE(window.cell(0, ListColumn::Time), shownTime);
    // Index 0 is Monday itself.
    switchWeekday(window, 0); // commits the list
    QCOMPARE(window.weekdayEvents(Weekday::Monday).at(0).Time, committedTime);
}

// The cell starts at "3". Refused numbers leave it alone, while a row without a sound ends up at
// "0" whatever number is typed.
void ScheduleViewTest::selectionEditorStore_data() {
    QTest::addColumn<std::string>("sound");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("12 with Voice") << std::string("Voice") << u"12"_s << u"12"_s;
    QTest::newRow("12 with no sound") << std::string() << u"12"_s << u"0"_s;
    // The text is stored as typed and not turned into a number and back.
    QTest::newRow("leading zeros stay") << std::string("Melody") << u"007"_s << u"007"_s;
    QTest::newRow("0 is refused") << std::string("Voice") << u"0"_s << u"3"_s;
    QTest::newRow("1200 is refused") << std::string("Voice") << u"1200"_s << u"3"_s;
}

void ScheduleViewTest::selectionEditorStore() {
    QFETCH(std::string, sound);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, {tableEvent("06:00", sound, "3", "ON")});
    window.doubleClick(0, ListColumn::Selection);
    window.typeText(typed);
    // Stores with the keypad's Enter, whereas timeEditorStore() uses Return.
    window.press(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!window.view().isInPlaceEditorOpen());
    QCOMPARE(window.cell(0, ListColumn::Selection), stored);
}

// Delete is a command of the list even while the editor has the keyboard. It removes the row under
// the editor and leaves the editor open with its text.
void ScheduleViewTest::deleteWhileTheEditorIsOpen() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.doubleClick(1, ListColumn::Time);
    QVERIFY(window.view().isInPlaceEditorOpen());
    window.typeText(u"3"_s);
    window.press(Qt::Key_Delete);
    QVERIFY(window.view().isInPlaceEditorOpen());
    QCOMPARE(window.view().inPlaceEditor()->text(), u"3"_s);
    // The 13:30 row is gone, and the row after it has moved up and got ID 2.
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|06:00|Melody|1|||||"_s, u"2#PM|08:15||0|OFF|ON|||ON"_s}));
    // Delete commits at once.
    QCOMPARE(window.weekdayEvents(Weekday::Monday),
             (std::vector<ScheduleEvent>{kThreeEvents[0], kThreeEvents[2]}));
}

// A left press discards the typed text, whether it lands in the editor itself or on another row of
// the list.
void ScheduleViewTest::leftPressClosesTheEditor() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.doubleClick(0, ListColumn::Time);
    window.typeText(u"1111"_s);
    QTest::mousePress(window.view().inPlaceEditor(), Qt::LeftButton);
    QVERIFY(!window.view().isInPlaceEditorOpen());
    // The press has closed the editor, so the release goes to the viewport beneath it.
    QTest::mouseRelease(window.view().viewport(), Qt::LeftButton);
    QCOMPARE(window.cell(0, ListColumn::Time), u"06:00"_s);

    window.doubleClick(0, ListColumn::Selection);
    window.typeText(u"44"_s);
    // The click lands in another row and column, and the "44" must not be stored in either place.
    window.click(2, ListColumn::AC);
    QVERIFY(!window.view().isInPlaceEditorOpen());
    QCOMPARE(window.cell(0, ListColumn::Selection), u"1"_s);
    // A right press does not close it.
    window.doubleClick(0, ListColumn::Selection);
    QTest::mousePress(window.view().viewport(), Qt::RightButton, {},
                      window.cellCentre(2, ListColumn::AC));
    QVERIFY(window.view().isInPlaceEditorOpen());
}

// All cases modify a freshly inserted row, "AM|00:00||0|||||". Time and Selection open the editor
// and change nothing yet, the ID column does nothing, and the others step to their next value at
// once.
void ScheduleViewTest::contextMenuChoosesTheEditColumn_data() {
    QTest::addColumn<ListColumn>("column");
    QTest::addColumn<QString>("afterModify");
    QTest::addColumn<bool>("editorOpens");
    QTest::newRow("ID: nothing") << ListColumn::Id << u"AM|00:00||0|||||"_s << false;
    QTest::newRow("AM/PM toggles") << ListColumn::AmPm << u"PM|00:00||0|||||"_s << false;
    QTest::newRow("Time opens the editor") << ListColumn::Time << u"AM|00:00||0|||||"_s << true;
    QTest::newRow("Melody/Voice") << ListColumn::MelodyVoice << u"AM|00:00|Melody|0|||||"_s
                                  << false;
    QTest::newRow("Selection opens the editor")
        << ListColumn::Selection << u"AM|00:00||0|||||"_s << true;
    QTest::newRow("AC") << ListColumn::AC << u"AM|00:00||0|ON||||"_s << false;
    QTest::newRow("ch3") << ListColumn::Ch3 << u"AM|00:00||0||||ON|"_s << false;
}

void ScheduleViewTest::contextMenuChoosesTheEditColumn() {
    QFETCH(ListColumn, column);
    QFETCH(QString, afterModify);
    QFETCH(bool, editorOpens);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    // Nothing is selected, so the new row is appended as row 3, and the click below makes it the
    // anchor.
    window.press(Qt::Key_Insert);
    window.click(3);
    // The edit column comes from where the menu opens, the row from the anchor.
    QMenu* menu = window.openContextMenu(window.cellCentre(0, column));
    QVERIFY(menu == &window.frame().contextMenu());
    // Opening the menu is enough to set the edit column, before any item is chosen.
    QCOMPARE(window.view().editColumn(), column);
    window.chooseMenuItem(*menu, u"Modify"_s);
    QCOMPARE(window.rowText(3), afterModify);
    QCOMPARE(window.view().isInPlaceEditorOpen(), editorOpens);
    // The menu was opened over row 0, yet that row must be unchanged, because Modify works on the
    // anchor row.
    QCOMPARE(window.rowText(0), u"AM|06:00|Melody|1|||||"_s);
}

void ScheduleViewTest::contextMenuOffTheCells() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    // Makes row 0 the anchor for both menus below.
    window.click(0);
    QMenu* menu = window.openContextMenu(window.cellCentre(0, ListColumn::AC));
    QVERIFY(menu != nullptr);
    window.chooseMenuItem(*menu, u"Modify"_s);
    QCOMPARE(window.cell(0, ListColumn::AC), u"ON"_s);
    // Below the last row there is no cell: Modify then changes nothing.
    menu = window.openContextMenu(QPoint(10, window.view().viewport()->height() - 5));
    QVERIFY(menu != nullptr);
    // Off the cells the edit column falls back to Id, for which Modify does nothing. A leftover AC
    // would have turned the ON of row 0 into OFF.
    QCOMPARE(window.view().editColumn(), ListColumn::Id);
    window.chooseMenuItem(*menu, u"Modify"_s);
    QCOMPARE(window.rowText(0), u"AM|06:00|Melody|1|ON||||"_s);
}

// The texts follow the full cycles, starting from a new row: the sound goes from empty to Melody,
// Voice and empty again, AC from empty to ON, OFF and empty. A channel only switches between ON
// and empty, and the ID never changes.
void ScheduleViewTest::doubleClickCyclesFixedValues_data() {
    QTest::addColumn<ListColumn>("column");
    QTest::addColumn<QStringList>("texts"); // after each double-click
    QTest::newRow("AM/PM") << ListColumn::AmPm << QStringList{u"PM"_s, u"AM"_s, u"PM"_s};
    QTest::newRow("Melody/Voice") << ListColumn::MelodyVoice
                                  << QStringList{u"Melody"_s, u"Voice"_s, u""_s, u"Melody"_s};
    QTest::newRow("AC") << ListColumn::AC << QStringList{u"ON"_s, u"OFF"_s, u""_s};
    QTest::newRow("ch1") << ListColumn::Ch1 << QStringList{u"ON"_s, u""_s};
    QTest::newRow("ch4") << ListColumn::Ch4 << QStringList{u"ON"_s, u""_s};
    QTest::newRow("ID") << ListColumn::Id << QStringList{u"1"_s};
}

void ScheduleViewTest::doubleClickCyclesFixedValues() {
    QFETCH(ListColumn, column);
    QFETCH(QStringList, texts);
    MainWindowHarness window;
    // The list starts empty, so this gives a single row with the default values.
    window.press(Qt::Key_Insert);
    for (const QString& text : texts) {
        window.doubleClick(0, column);
        QCOMPARE(window.cell(0, column), text);
        // Columns with fixed values change directly and must not open the text editor.
        QVERIFY(!window.view().isInPlaceEditorOpen());
    }
}

void ScheduleViewTest::headerClickRebuildsByTime() {
    MainWindowHarness window;
    // Out of order on purpose, with two events at 08:00 to be fused and one at 09:15 that has only
    // a channel. Together with the row inserted below this makes seven rows, of which four
    // survive.
    window.setWeekday(Weekday::Monday,
                      {tableEvent("13:00", "Melody", "1"), tableEvent("07:00", "Melody", "2"),
                       tableEvent("10:30", "Voice", "3"), tableEvent("08:00", "Melody", "5"),
                       tableEvent("08:00", {}, "0", "ON"),
                       tableEvent("09:15", {}, "0", {}, "0100")});
    window.press(Qt::Key_Insert); // a new row without sound or AC action goes too
    // Opens an editor, so that the test can see the header click close it.
    window.doubleClick(1, ListColumn::Time);
    clickHeader(window, ListColumn::Ch2); // any column
    QVERIFY(!window.view().isInPlaceEditorOpen());
    // The two 08:00 rows have become one with Melody 5 and AC ON. The 09:15 row is gone although
    // ch2 was on, since a channel alone does not keep a row.
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|07:00|Melody|2|||||"_s, u"2#AM|08:00|Melody|5|ON||||"_s,
                          u"3#AM|10:30|Voice|3|||||"_s, u"4#PM|01:00|Melody|1|||||"_s}));
    // The rebuild also commits: Monday's table holds the four rows without a weekday switch.
    QCOMPARE(window.weekdayEvents(Weekday::Monday).size(), std::size_t{4});
    QCOMPARE(window.view().state().tables.current(), Weekday::Monday);

    // A rebuild of an empty list has to leave both the list and the table empty.
    window.setWeekday(Weekday::Monday, {});
    clickHeader(window, ListColumn::Id);
    QCOMPARE(window.rowCount(), 0);
    QCOMPARE(window.weekdayEvents(Weekday::Monday).size(), std::size_t{0});
}

void ScheduleViewTest::copyMondayToTuesdayFusesTheMinute() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Tuesday, {tableEvent("07:00", {}, "0", "ON", "0100"),
                                         tableEvent("12:00", "Voice", "9")});
    // Filled last, so Monday is the weekday on screen when the copying starts.
    window.setWeekday(Weekday::Monday, {tableEvent("06:00", "Voice", "8"),
                                        tableEvent("07:00", "Melody", "3", {}, "1000")});
    // Row 1 is the 07:00 event, the minute that Tuesday has as well.
    window.click(1);
    window.press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(window.view().state().clip.count(), 1);
    switchWeekday(window, 1);
    window.press(Qt::Key_V, Qt::ControlModifier);
    // Still two rows, because the pasted row merges into Tuesday's 07:00. Sound and selection come
    // from Monday, AC from Tuesday, and the channels are united: "1000" and "0100" give "1100".
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|07:00|Melody|3|ON|ON|ON||"_s, u"2#PM|12:00|Voice|9|||||"_s}));
    // No weekday switch has happened yet, so the paste itself has committed the result.
    QCOMPARE(window.weekdayEvents(Weekday::Tuesday).at(0),
             tableEvent("07:00", "Melody", "3", "ON", "1100"));
    // Monday is unchanged, and the clip buffer still holds its row.
    switchWeekday(window, 0);
    QCOMPARE(window.rowCount(), 2);
    // Pasting does not use up the clip buffer, so the same row could be pasted again.
    QCOMPARE(window.view().state().clip.count(), 1);
}

void ScheduleViewTest::selectAllThenCutEmptiesTheWeekday() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.click(1);
    window.press(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectedRowCount(window), 3);
    // Select all widens the selection to three rows but leaves the anchor on the row clicked
    // before.
    QCOMPARE(window.view().state().list.anchor(), std::optional<int>(1));
    window.press(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(window.rowCount(), 0);
    // The cut commits at once, so Monday's table is empty as well, and the clip buffer is now the
    // only place that still holds the rows.
    QCOMPARE(window.weekdayEvents(Weekday::Monday).size(), std::size_t{0});
    QCOMPARE(window.view().state().clip.count(), 3);
    // Paste brings them back, in time order.
    window.press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|06:00|Melody|1|||||"_s, u"2#PM|01:30|Voice|2|ON||||"_s,
                          u"3#PM|08:15||0|OFF|ON|||ON"_s}));
}

} // namespace qm530::test

// Stands outside the namespace, so the class has to be named in full.
QM530_TEST_MAIN(qm530::test::ScheduleViewTest)
#include "ScheduleViewTest.moc"
