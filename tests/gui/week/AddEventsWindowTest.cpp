/*
 * Drives the Add Events dialog through the main window, then checks the stored weekdays, the shown
 * list, the status bar and the undo history. Each test arms a callback or a dialog closer first
 * and triggers the command second, because the command returns only once its modal dialog has
 * closed. The callback fills in the dialog from inside that modal loop, and the checks on the week
 * run when the command is back. Every test builds its own harness, so no schedule carries over to
 * the next.
 */
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "gui/mainwindow/CommandActions.h"
#include "gui/mainwindow/MainStatusBar.h"
#include "gui/mainwindow/MainToolBar.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/week/AddEventsDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;
using qm530::test::tableEvent;

namespace {

// Runs step on the Add Events dialog as soon as the next command opens it.
template <typename Step> void onNextDialog(Step step) {
    // Has to be queued before the command: the zero timer fires inside the dialog's own event
    // loop, when the dialog is the active modal widget. If no dialog or one of another type is
    // open then, step is skipped without an error, so the caller's later checks must notice that
    // nothing happened.
    QTimer::singleShot(0, [step] {
        if (auto* dialog = qobject_cast<AddEventsDialog*>(QApplication::activeModalWidget()))
            step(*dialog);
    });
}

const QString kBells =
    u"08:00 08:45 08:50 09:35 09:55 10:40\n10:45 11:30 12:30 13:15 13:20 14:05"_s;
constexpr std::array<Weekday, 5> kWorkdays{Weekday::Monday, Weekday::Tuesday, Weekday::Wednesday,
                                           Weekday::Thursday, Weekday::Friday};

// Types the text; a line break is the Enter key.
void typeInto(QWidget& field, const QString& text) {
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Enter goes between lines only: the two lines of kBells need one press, and none follows
        // the last time.
        if (i > 0)
            QTest::keyClick(&field, Qt::Key_Return);
        QTest::keyClicks(&field, lines[i]);
    }
}

using Week = std::array<std::vector<ScheduleEvent>, 7>;

// Slot 0 is Monday and slot 6 is Sunday, since weekdayNumber counts from 1.
Week weekOf(test::MainWindowHarness& window) {
    Week week;
    for (const Weekday day : kAllWeekdays)
        week[static_cast<std::size_t>(weekdayNumber(day) - 1)] = window.weekdayEvents(day);
    return week;
}

} // namespace

class AddEventsWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theBellsOfAWeekAreOneDialogAndOneUndo() {
        test::MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("08:00", "Voice", "2")});
        window.setWeekday(Weekday::Saturday, {tableEvent("09:00", "Melody", "7")});
        const Week before = weekOf(window);
        // Taken after the setup, so the later difference counts only what the dialog's command
        // adds.
        const int steps = window.app().document().history().count();

        // Stays false if the dialog never appeared as well as if the preview lacks the line, so
        // one check after the key press covers both.
        bool sawFusion = false;
        onNextDialog([&sawFusion](AddEventsDialog& dialog) {
            typeInto(dialog.timesEdit(), kBells);
            dialog.checkWorkdays();
            for (int i = 0; i < dialog.preview().count(); ++i)
                sawFusion = sawFusion || dialog.preview().item(i)->text() ==
                                             u"08:00 Mon: Voice 2 and Melody 1 became Voice 3"_s;
            QTest::mouseClick(&dialog.okButton(), Qt::LeftButton);
        });
        window.press(Qt::Key_E, Qt::ControlModifier);
        QVERIFY(sawFusion);

        for (const Weekday day : kWorkdays) {
            const std::vector<ScheduleEvent> events = window.weekdayEvents(day);
            // Twelve on Monday too: its old 08:00 row is fused with the new one, not kept beside
            // it.
            QCOMPARE(events.size(), 12U);
            QCOMPARE(events.front(), day == Weekday::Monday ? tableEvent("08:00", "Voice", "3")
                                                            : tableEvent("08:00", "Melody", "1"));
            QCOMPARE(events.at(8), tableEvent("12:30", "Melody", "1"));
            QCOMPARE(events.back(), tableEvent("14:05", "Melody", "1"));
        }
        QCOMPARE(window.weekdayEvents(Weekday::Saturday), before[5]);
        // Monday is shown: its list is the merged weekday, in time order.
        QCOMPARE(window.rowCount(), 12);
        QCOMPARE(window.rowText(0), u"AM|08:00|Voice|3|||||"_s);
        QCOMPARE(window.rowText(8), u"PM|12:30|Melody|1|||||"_s);
        // Twelve times on five weekdays make 60 additions; one meets Monday's Voice 2, which
        // leaves 59 new and 1 fused.
        const QString notice = window.mainWindow().mainStatusBar().currentMessage();
        QVERIFY2(
            notice.startsWith(
                u"12 times on Mon–Fri: 59 new, 1 fused; Monday: 08:00: Voice 2 and Melody 1 became Voice 3"_s),
            qPrintable(notice));
        QVERIFY2(notice.endsWith(u"(Ctrl+Z undoes it)"_s), qPrintable(notice));
        QCOMPARE(window.app().document().history().count(), steps + 1);

        // One Ctrl+Z takes all five weekdays back; Ctrl+Y brings them again.
        window.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(weekOf(window), before);
        QCOMPARE(window.rowCount(), 1);
        window.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.weekdayEvents(Weekday::Friday).size(), 12U);
        QCOMPARE(window.rowCount(), 12);
    }

    void theVoiceAndTheAcOfTheSchoolWeek() {
        test::MainWindowHarness window;
        window.commands().context().showWeekday(Weekday::Wednesday);
        // The voice on Monday only, though Wednesday is shown: the list stays as it is.
        onNextDialog([](AddEventsDialog& dialog) {
            typeInto(dialog.timesEdit(), u"7:55"_s);
            dialog.soundBox().setCurrentIndex(1);
            dialog.selectionBox().setValue(5);
            // A click toggles the box. Wednesday starts ticked as the shown weekday, so the first
            // click clears it and the second ticks Monday.
            QTest::mouseClick(&dialog.weekdayBox(Weekday::Wednesday), Qt::LeftButton);
            QTest::mouseClick(&dialog.weekdayBox(Weekday::Monday), Qt::LeftButton);
            dialog.accept();
        });
        window.menuAction(u"&Edit"_s, u"Add &Events..."_s)->trigger();
        QCOMPARE(window.weekdayEvents(Weekday::Monday),
                 std::vector{tableEvent("07:55", "Voice", "5")});
        QCOMPARE(window.rowCount(), 0);

        // AC ON, then OFF, on the weekdays: Wednesday's list shows both at once.
        for (const auto& [time, ac] : {std::pair{u"7.30"_s, 1}, std::pair{u"15:00"_s, 2}}) {
            onNextDialog([time, ac](AddEventsDialog& dialog) {
                typeInto(dialog.timesEdit(), time);
                dialog.soundBox().setCurrentIndex(2);
                dialog.acBox().setCurrentIndex(ac);
                dialog.checkWorkdays();
                dialog.accept();
            });
            window.menuAction(u"&Edit"_s, u"Add &Events..."_s)->trigger();
        }
        // The AC events are sorted in around the voice added earlier; without a sound, an event
        // has an empty sound name and selection 0.
        QCOMPARE(window.weekdayEvents(Weekday::Monday),
                 (std::vector{tableEvent("07:30", "", "0", "ON"), tableEvent("07:55", "Voice", "5"),
                              tableEvent("15:00", "", "0", "OFF")}));
        QCOMPARE(window.rowCount(), 2);
        QCOMPARE(window.rowText(0), u"AM|07:30||0|ON||||"_s);
        // The list shows a 12-hour clock: the event stored as 15:00 reads PM 03:00.
        QCOMPARE(window.rowText(1), u"PM|03:00||0|OFF||||"_s);
    }

    void cancelChangesNothing() {
        test::MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("08:00", "Voice", "2")});
        const Week before = weekOf(window);
        const int steps = window.app().document().history().count();
        onNextDialog([](AddEventsDialog& dialog) {
            typeInto(dialog.timesEdit(), kBells);
            // With all weekdays ticked, an edit made before OK would show up wherever it landed.
            dialog.checkAll();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        window.press(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(weekOf(window), before);
        QCOMPARE(window.app().document().history().count(), steps);
    }

    void theToolbarButtonOpensIt() {
        test::MainWindowHarness window;
        // Wide enough for the buttons' texts: a narrow bar names the key too.
        window.mainWindow().showNormal();
        window.mainWindow().resize(1280, 700);
        // Retried while events are processed, as the bar may adapt to the new width only after
        // resize has returned.
        QTRY_VERIFY(!window.mainWindow().toolBar().textsHidden());
        QAction* button = nullptr;
        for (QAction* action : window.mainWindow().toolBar().actions()) {
            if (!action->isSeparator() &&
                CommandActions::commandOf(*action) == CommandId::EditAddEvents)
                button = action;
        }
        QVERIFY(button != nullptr);
        QCOMPARE(button->toolTip(), u"Add Events"_s);
        // Must exist before the trigger, which does not return until something closes the dialog.
        test::ModalDialogCloser closer;
        button->trigger();
        QCOMPARE(closer.closed, QStringList{u"qm530::AddEventsDialog"_s});
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class would lack its meta-object code.
QM530_TEST_MAIN(AddEventsWindowTest)
#include "AddEventsWindowTest.moc"
