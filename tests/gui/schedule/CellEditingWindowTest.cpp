// Changing cells in the real window: double-clicks and the in-place editor with its keys.
#include "ListWindowSteps.h"
#include "TestEnvironment.h"
#include "editing/ScheduleState.h"
#include "schedule/ScheduleListModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

class CellEditingWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void editorKeys_data();
    void editorKeys();
    void timeEditorStore_data();
    void timeEditorStore();
    void selectionEditorStore_data();
    void selectionEditorStore();
    void deleteWhileTheEditorIsOpen();
    void leftPressClosesTheEditor();
    void doubleClickCyclesFixedValues_data();
    void doubleClickCyclesFixedValues();
};

void CellEditingWindowTest::editorKeys_data() {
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
    QTest::newRow("Shift and Num Lock pass")
        << Keys{K::Key_Shift, K::Key_NumLock, K::Key_7} << true << u"7"_s << u"5"_s;
    QTest::newRow("Backspace drops the last character")
        << Keys{K::Key_1, K::Key_2, K::Key_3, K::Key_Backspace} << true << u"12"_s << u"5"_s;
    QTest::newRow("Backspace on an empty text")
        << Keys{K::Key_Backspace, K::Key_Backspace} << true << u""_s << u"5"_s;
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
    QTest::newRow("keypad Enter stores")
        << Keys{keypad(K::Key_4), keypad(K::Key_Enter)} << false << QString() << u"4"_s;
    QTest::newRow("Backspace then Enter")
        << Keys{K::Key_4, K::Key_2, K::Key_Backspace, K::Key_Return} << false << QString()
        << u"4"_s;
}

void CellEditingWindowTest::editorKeys() {
    QFETCH(Keys, keys);
    QFETCH(bool, stillOpen);
    QFETCH(QString, editorText);
    QFETCH(QString, cell);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, {tableEvent("06:00", "Melody", "5")});
    window.doubleClick(0, ListColumn::Selection);
    QVERIFY(window.view().isInPlaceEditorOpen());
    QCOMPARE(window.view().inPlaceEditor()->text(), u"5"_s);
    QCOMPARE(window.view().inPlaceEditor()->selectedText(), u"5"_s);
    pressAll(window, keys);
    QCOMPARE(window.view().isInPlaceEditorOpen(), stillOpen);
    if (stillOpen) {
        QCOMPARE(window.view().inPlaceEditor()->text(), editorText);
        QCOMPARE(QApplication::focusWidget(), window.view().inPlaceEditor());
    } else {
        QCOMPARE(QApplication::focusWidget(), &window.view()); // the keyboard is back on the list
    }
    QCOMPARE(window.cell(0, ListColumn::Selection), cell);
    QCOMPARE(window.rowCount(), 1);
}

void CellEditingWindowTest::timeEditorStore_data() {
    QTest::addColumn<QString>("amPm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownAmPm");
    QTest::addColumn<QString>("shownTime");
    QTest::addColumn<std::string>("committedTime");
    QTest::newRow("14:5 on AM") << u"AM"_s << u"14:5"_s << u"PM"_s << u"02:05"_s
                                << std::string("           14:05");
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
    QTest::newRow("13:75 turns PM, keeps the time")
        << u"AM"_s << u"13:75"_s << u"PM"_s << u"06:00"_s << std::string("           18:00");
}

void CellEditingWindowTest::timeEditorStore() {
    QFETCH(QString, amPm);
    QFETCH(QString, typed);
    QFETCH(QString, shownAmPm);
    QFETCH(QString, shownTime);
    QFETCH(std::string, committedTime);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday,
                      {tableEvent(amPm == u"PM"_s ? "18:00" : "06:00", "Melody", "1")});
    window.doubleClick(0, ListColumn::Time);
    QVERIFY(window.view().isInPlaceEditorOpen());
    window.typeText(typed);
    window.press(Qt::Key_Return);
    QVERIFY(!window.view().isInPlaceEditorOpen());
    QCOMPARE(window.cell(0, ListColumn::AmPm), shownAmPm);
    QCOMPARE(window.cell(0, ListColumn::Time), shownTime);
    switchWeekday(window, 0); // commits the list
    QCOMPARE(window.weekdayEvents(Weekday::Monday).at(0).Time, committedTime);
}

void CellEditingWindowTest::selectionEditorStore_data() {
    QTest::addColumn<std::string>("sound");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("12 with Voice") << std::string("Voice") << u"12"_s << u"12"_s;
    QTest::newRow("12 with no sound") << std::string() << u"12"_s << u"0"_s;
    QTest::newRow("leading zeros stay") << std::string("Melody") << u"007"_s << u"007"_s;
    QTest::newRow("0 is refused") << std::string("Voice") << u"0"_s << u"3"_s;
    QTest::newRow("1200 is refused") << std::string("Voice") << u"1200"_s << u"3"_s;
}

void CellEditingWindowTest::selectionEditorStore() {
    QFETCH(std::string, sound);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, {tableEvent("06:00", sound, "3", "ON")});
    window.doubleClick(0, ListColumn::Selection);
    window.typeText(typed);
    window.press(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!window.view().isInPlaceEditorOpen());
    QCOMPARE(window.cell(0, ListColumn::Selection), stored);
}

void CellEditingWindowTest::deleteWhileTheEditorIsOpen() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.doubleClick(1, ListColumn::Time);
    QVERIFY(window.view().isInPlaceEditorOpen());
    window.typeText(u"3"_s);
    window.press(Qt::Key_Delete);
    QVERIFY(window.view().isInPlaceEditorOpen());
    QCOMPARE(window.view().inPlaceEditor()->text(), u"3"_s);
    QCOMPARE(allRows(window),
             (QStringList{u"1#AM|06:00|Melody|1|||||"_s, u"2#PM|08:15||0|OFF|ON|||ON"_s}));
    // Delete commits at once.
    QCOMPARE(window.weekdayEvents(Weekday::Monday),
             (std::vector<ScheduleEvent>{kThreeEvents[0], kThreeEvents[2]}));
}

void CellEditingWindowTest::leftPressClosesTheEditor() {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, kThreeEvents);
    window.doubleClick(0, ListColumn::Time);
    window.typeText(u"1111"_s);
    QTest::mousePress(window.view().inPlaceEditor(), Qt::LeftButton);
    QVERIFY(!window.view().isInPlaceEditorOpen());
    QTest::mouseRelease(window.view().viewport(), Qt::LeftButton);
    QCOMPARE(window.cell(0, ListColumn::Time), u"06:00"_s);

    window.doubleClick(0, ListColumn::Selection);
    window.typeText(u"44"_s);
    window.click(2, ListColumn::AC);
    QVERIFY(!window.view().isInPlaceEditorOpen());
    QCOMPARE(window.cell(0, ListColumn::Selection), u"1"_s);
    // A right press does not close it.
    window.doubleClick(0, ListColumn::Selection);
    QTest::mousePress(window.view().viewport(), Qt::RightButton, {},
                      window.cellCentre(2, ListColumn::AC));
    QVERIFY(window.view().isInPlaceEditorOpen());
}

void CellEditingWindowTest::doubleClickCyclesFixedValues_data() {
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

void CellEditingWindowTest::doubleClickCyclesFixedValues() {
    QFETCH(ListColumn, column);
    QFETCH(QStringList, texts);
    MainWindowHarness window;
    window.press(Qt::Key_Insert);
    for (const QString& text : texts) {
        window.doubleClick(0, column);
        QCOMPARE(window.cell(0, column), text);
        QVERIFY(!window.view().isInPlaceEditorOpen());
    }
}

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::CellEditingWindowTest)
#include "CellEditingWindowTest.moc"
