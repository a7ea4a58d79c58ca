#include "CommandsWithView.h"
#include "ListWindowSteps.h"
#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"

#include "core/editing/ScheduleState.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

// View > 24-Hour Clock: the list shows and takes 00:00..23:59 without its
// AM/PM column; the rows, the tables and the files stay as on a 12-hour clock.
class TwentyFourHourClockTest final : public QObject {
    Q_OBJECT

private:
    static QAction* clockItem(MainWindowHarness& window) {
        return window.menuAction(u"&View"_s, u"24-&Hour Clock"_s);
    }

    static void useClock(MainWindowHarness& window, bool twentyFourHour) {
        QAction* item = clockItem(window);
        QVERIFY(item != nullptr);
        if (item->isChecked() != twentyFourHour)
            item->trigger();
        QCOMPARE(window.view().clockMode() == ClockMode::TwentyFourHour, twentyFourHour);
    }

    static void typeTime(MainWindowHarness& window, int row, const QString& typed) {
        window.click(row);
        window.doubleClick(row, ListColumn::Time);
        QVERIFY(window.view().inPlaceEditor() != nullptr);
        window.typeText(typed);
        window.press(Qt::Key_Return);
        QVERIFY(!window.view().isInPlaceEditorOpen());
    }

    QTemporaryDir m_dir;

private Q_SLOTS:
    void theItemSwitchesTheListAndIsKept() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        const int amPm = static_cast<int>(ListColumn::AmPm);
        const int time = static_cast<int>(ListColumn::Time);
        const int twelveHourWidth = window.view().columnWidth(time);
        QVERIFY(!clockItem(window)->isChecked());
        QVERIFY(!window.view().isColumnHidden(amPm));
        const QStringList times{window.cell(0, ListColumn::Time), window.cell(1, ListColumn::Time),
                                window.cell(2, ListColumn::Time)};
        QCOMPARE(times, (QStringList{u"06:00"_s, u"01:30"_s, u"08:15"_s}));

        useClock(window, true);
        QVERIFY(clockItem(window)->isChecked());
        QVERIFY(window.view().isColumnHidden(amPm));
        // The list keeps its width: Time takes the hidden column's share.
        QCOMPARE(window.view().columnWidth(time),
                 twelveHourWidth + ScheduleView::columnWidthFor(
                                       ListColumn::AmPm, window.view().screen()->size().width()));
        QCOMPARE(window.cell(0, ListColumn::Time), u"06:00"_s);
        QCOMPARE(window.cell(1, ListColumn::Time), u"13:30"_s);
        QCOMPARE(window.cell(2, ListColumn::Time), u"20:15"_s);
        QVERIFY(window.settings().twentyFourHourClock());
        // Only the showing changed: the rows and the tables hold what they held.
        QCOMPARE(window.commands().state().list.cell(1, ListColumn::Time), std::string("01:30"));
        QCOMPARE(window.weekdayEvents(Weekday::Monday), kThreeEvents);
        QVERIFY(!window.commands().document().isModified());

        // The next start shows the clock the settings keep.
        {
            RecordingMessageBoxes messages;
            CommandsWithView next(messages, window.settings());
            QCOMPARE(next.view().clockMode(), ClockMode::TwentyFourHour);
            QVERIFY(next.view().isColumnHidden(amPm));
        }

        useClock(window, false);
        QVERIFY(!window.view().isColumnHidden(amPm));
        QCOMPARE(window.view().columnWidth(time), twelveHourWidth);
        QCOMPARE(window.cell(1, ListColumn::Time), u"01:30"_s);
        QVERIFY(!window.settings().twentyFourHourClock());
    }

    // A typed hour means the same on a 24-hour clock whatever the row's hidden
    // AM/PM; on a 12-hour clock, hours 1..11 keep it.
    void typedTimesAreStoredAsTheyRead_data() {
        QTest::addColumn<bool>("twentyFourHour");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<std::string>("stored");
        QTest::newRow("7:45, 24-hour") << true << u"7:45"_s << u"07:45"_s << std::string("07:45");
        QTest::newRow("7:45, 12-hour on a PM row")
            << false << u"7:45"_s << u"07:45"_s << std::string("19:45");
        QTest::newRow("19:45, 24-hour") << true << u"19:45"_s << u"19:45"_s << std::string("19:45");
        QTest::newRow("0.05, 24-hour") << true << u"0.05"_s << u"00:05"_s << std::string("00:05");
        QTest::newRow("12:00, 24-hour") << true << u"12:00"_s << u"12:00"_s << std::string("12:00");
    }

    void typedTimesAreStoredAsTheyRead() {
        QFETCH(bool, twentyFourHour);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(std::string, stored);
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        useClock(window, twentyFourHour);
        window.click(1);
        window.doubleClick(1, ListColumn::Time); // 13:30, a PM row
        QVERIFY(window.view().inPlaceEditor() != nullptr);
        // The editor starts from the time as the list shows it.
        QCOMPARE(window.view().inPlaceEditor()->text(), twentyFourHour ? u"13:30"_s : u"01:30"_s);
        window.typeText(typed);
        window.press(Qt::Key_Return);
        QCOMPARE(window.cell(1, ListColumn::Time), shown);
        // No word about a hidden AM/PM that the reading changed.
        if (twentyFourHour)
            QCOMPARE(window.mainWindow().statusBar()->currentMessage(), QString());

        switchWeekday(window, 1); // commits the list
        QCOMPARE(window.weekdayEvents(Weekday::Monday).at(1).Time, std::string(11, ' ') + stored);
    }

    // The current cell on AM/PM moves to Time as the column goes out of
    // sight, so that Enter opens the time rather than toggling a hidden cell.
    void enterOnTheCurrentCellEditsTheTime() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.click(1, ListColumn::AmPm);
        useClock(window, true);
        window.press(Qt::Key_Return);
        QVERIFY(window.view().isInPlaceEditorOpen());
        QCOMPARE(window.view().inPlaceEditor()->text(), u"13:30"_s);
        window.press(Qt::Key_Escape);
        QCOMPARE(window.commands().state().list.cell(1, ListColumn::AmPm), std::string("PM"));
    }

    void aTimeThatIsNoTimeIsRefusedOnTheTwentyFourHourClock() {
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        useClock(window, true);
        window.click(0);
        window.doubleClick(0, ListColumn::Time);
        window.typeText(u"24:00"_s);
        window.press(Qt::Key_Return);
        QVERIFY(window.view().isInPlaceEditorOpen());
        QVERIFY2(window.mainWindow().statusBar()->currentMessage().contains(u"hours run"_s),
                 qPrintable(window.mainWindow().statusBar()->currentMessage()));
        window.press(Qt::Key_Escape);
        QCOMPARE(window.cell(0, ListColumn::Time), u"06:00"_s);
    }

    // The same typing on either clock saves the same file, byte for byte.
    void theSameTypingSavesTheSameFile() {
        QByteArray saved[2];
        for (const bool twentyFourHour : {false, true}) {
            MainWindowHarness window;
            window.setWeekday(Weekday::Monday, kThreeEvents);
            useClock(window, twentyFourHour);
            typeTime(window, 0, u"19:45"_s);
            typeTime(window, 2, u"0:05"_s);
            typeTime(window, 1, u"12:30"_s);
            const QString path = m_dir.filePath(twentyFourHour ? u"24.mdb"_s : u"12.mdb"_s);
            window.fileChooser().saveTarget = path;
            QAction* save = window.menuAction(u"&File"_s, u"&Save\tCtrl+S"_s);
            QVERIFY(save != nullptr);
            save->trigger();
            QVERIFY(window.shownMessages().empty());
            QCOMPARE(window.weekdayEvents(Weekday::Monday).at(0).Time,
                     std::string(11, ' ') + "19:45");
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved[twentyFourHour ? 1 : 0] = file.readAll();
        }
        QVERIFY(!saved[0].isEmpty());
        QVERIFY(saved[0] == saved[1]);
    }
};

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::TwentyFourHourClockTest)
#include "TwentyFourHourClockTest.moc"
