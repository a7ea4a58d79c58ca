/*
 * Drives the main window's Auto Set menu command from end to end, through the dialog a user fills
 * in. A test stores weekdays, leaves one cell edit uncommitted, queues the user's steps and then
 * triggers the menu action, which blocks while the dialog is modal. The queued steps run inside
 * that block, so they must be queued before the trigger. Once it returns, the command state, the
 * rows and the messages are compared with what the dialog should have caused.
 */
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "gui/autosetup/AutoSetupDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/schedule/ScheduleView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;
using qm530::test::tableEvent;

namespace {

// Runs what the user does in the Auto Setup dialog once it is open, modally.
void whenAutoSetupOpens(std::function<void(AutoSetupDialog&)> actions) {
    // The zero timer fires only when an event loop runs, here the dialog's own modal loop. Steps
    // written after the trigger would come too late, because the trigger returns only when the
    // dialog has closed.
    QTimer::singleShot(0, [actions = std::move(actions)] {
        AutoSetupDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<AutoSetupDialog*>(QApplication::activeModalWidget())));
        actions(*dialog);
        // A dialog still open here would block the test: close it and fail.
        const bool closed = !dialog->isVisible();
        // The outcome is taken before reject(), since afterwards the dialog would be closed in any
        // case and the failure would go unseen.
        if (!closed)
            dialog->reject();
        QVERIFY(closed);
    });
}

void typeInto(AutoSetupDialog& dialog, const QString& field, const QString& text) {
    QLineEdit* edit = dialog.findChild<QLineEdit*>(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    // Ctrl+A selects the old text so that the typed text replaces it. The Tab then moves the focus
    // out, which makes the line edit report its editing as finished.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void chooseItem(AutoSetupDialog& dialog, const QString& list, int steps) {
    QComboBox* combo = dialog.findChild<QComboBox*>(list);
    combo->setFocus(Qt::TabFocusReason);
    // Steps count from the entry that is current at this moment, so a different start entry shifts
    // the choice.
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

} // namespace

class AutoSetupWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void autoSetShowsTheWeekdayItFilledAndKeepsUncommittedEdits() {
        test::MainWindowHarness window;
        window.setWeekday(Weekday::Friday, {tableEvent("08:00", "Melody", "5")});
        window.setWeekday(Weekday::Monday, {tableEvent("07:00", "Voice", "2")});
        // An edit in the list of Monday that no command has committed yet.
        window.commands().state().list.setCell(0, ListColumn::Selection, "99");
        window.shownMessages().clear(); // only what Auto Set shows counts here

        whenAutoSetupOpens([](AutoSetupDialog& dialog) {
            chooseItem(dialog, u"weekday"_s, 5); // " Friday"
            typeInto(dialog, u"startTime"_s, u"8:00"_s);
            typeInto(dialog, u"endTime"_s, u"9:00"_s);
            typeInto(dialog, u"interval"_s, u"30"_s);
            chooseItem(dialog, u"melodyVoice"_s, 2); // " Voice"
            typeInto(dialog, u"selection"_s, u"3"_s);
            // The first OK warns of the new number 7; the second takes it.
            QTest::mouseClick(dialog.findChild<QPushButton*>(u"ok"_s), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>(u"ok"_s), Qt::LeftButton);
        });
        window.menuAction(u"&Edit"_s, u"Auto Set"_s)->trigger();

        QCOMPARE(window.commands().state().tables.current(), Weekday::Friday);
        // 08:00 to 09:00 in steps of 30 minutes gives 08:00, 08:30 and 09:00, the end time
        // included. The first falls on Friday's existing event and merges with it, so there are 3
        // rows and not 4.
        QCOMPARE(window.rowCount(), 3);
        QCOMPARE(window.rowText(0), u"AM|08:00|Voice|7|||||"_s);
        QCOMPARE(window.rowText(1), u"AM|08:30|Voice|3|||||"_s);
        QCOMPARE(window.rowText(2), u"AM|09:00|Voice|3|||||"_s);
        // Monday's edit was committed before the dialog opened.
        QVERIFY(window.weekdayEvents(Weekday::Monday) ==
                std::vector<ScheduleEvent>{tableEvent("07:00", "Voice", "99")});
        // Melody 5 and Voice 3 at 08:00 became Voice 7: said without a box.
        QCOMPARE(window.mainWindow().statusBar()->currentMessage(),
                 u"08:00: Melody 5 and Voice 3 became Voice 7 (Ctrl+Z undoes it)"_s);
        QVERIFY2(window.shownMessages().empty(),
                 window.shownMessages().empty() ? "" : window.shownMessages()[0].text.c_str());
    }

    void cancelledAutoSetChangesNothing() {
        test::MainWindowHarness window;
        window.setWeekday(Weekday::Monday, {tableEvent("07:00", "Voice", "2")});
        window.commands().state().list.setCell(0, ListColumn::Selection, "99");

        whenAutoSetupOpens([](AutoSetupDialog& dialog) {
            typeInto(dialog, u"endTime"_s, u"9:00"_s);
            chooseItem(dialog, u"melodyVoice"_s, 1);
            // Escape goes to the list, not to the dialog itself, and must still close the dialog;
            // whenAutoSetupOpens fails the test if it does not.
            QTest::keyClick(dialog.findChild<QComboBox*>(u"melodyVoice"_s), Qt::Key_Escape);
        });
        window.menuAction(u"&Edit"_s, u"Auto Set"_s)->trigger();

        QCOMPARE(window.commands().state().tables.current(), Weekday::Monday);
        // The cell reads 99 and not the stored 2: cancelling must not cost the user the edit.
        QCOMPARE(window.commands().state().list.cell(0, ListColumn::Selection), std::string("99"));
        QCOMPARE(window.commands().state().tables.weekday(Weekday::Sunday).count(), 0);
    }
};

QM530_TEST_MAIN(AutoSetupWindowTest)
#include "AutoSetupWindowTest.moc"
