#include "ListWindowSteps.h"
#include "TestEnvironment.h"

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
        window.press(Qt::Key_Home);
        QCOMPARE(window.view().currentIndex().row(), 0);
        QCOMPARE(selectedRowCount(window), 1);
    }

    static void moveRight(MainWindowHarness& window, int times) {
        for (int i = 0; i < times; ++i)
            window.press(Qt::Key_Right);
    }

private Q_SLOTS:
    void enterEditsTheCurrentCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editorOpens");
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
        QCOMPARE(window.view().currentIndex().column(), column);

        window.press(Qt::Key_Return);

        QCOMPARE(window.view().isInPlaceEditorOpen(), editorOpens);
        if (editorOpens)
            QCOMPARE(window.view().inPlaceEditor()->text(), cellAfter);
        else
            QCOMPARE(window.cell(0, static_cast<ListColumn>(column)), cellAfter);
    }

    void modifyEditsTheCurrentCell() {
        MainWindowHarness window;
        startOnFirstRow(window);
        moveRight(window, int(ListColumn::AC));
        window.menuAction(u"&Edit"_s, u"Modify"_s)->trigger();
        QCOMPARE(window.cell(0, ListColumn::AC), u"ON"_s);
        QCOMPARE(window.cell(0, ListColumn::MelodyVoice), u"Melody"_s);
    }

    void theRightClickedCellBecomesCurrent() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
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

QM530_TEST_MAIN(qm530::test::KeyboardEditingTest)
#include "KeyboardEditingTest.moc"
