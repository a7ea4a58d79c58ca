/*
 * Drives the Auto Setup dialog through simulated keys and clicks and checks what it shows, what it
 * refuses and which schedule rows it writes. Each test builds its own OpenDialog, waits for the
 * window to become active because focus and typing depend on that, fills in fields, then presses
 * OK or closes the dialog. Results are read from three places: the problem line in the dialog, the
 * recorded message boxes and the weekday tables. A refused OK must leave the dialog open, the
 * typed text in place and the tables untouched, while an accepted one closes it and fills the
 * chosen weekday.
 */
#include "gui/autosetup/AutoSetupDialog.h"

#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;

namespace {

// One open dialog over fresh tables, driven with real key and mouse events.
struct OpenDialog {
    // The members below are already built when this body runs, so the dialog is constructed while
    // the tables still have their default weekday, and Thursday is set just before it is shown.
    // The weekday list nevertheless opens on Sunday. The two differ on purpose in the checks: a
    // current weekday that is still Thursday shows that OK did not switch tables.
    OpenDialog() {
        tables->setCurrent(Weekday::Thursday);
        dialog.show();
    }
    // Looks a child widget up by object name and type. findChild returns null when either does not
    // match and the callers use the result unchecked, so renaming a widget in the dialog crashes
    // the test instead of failing a comparison.
    template <typename T> T* control(const QString& name) { return dialog.findChild<T*>(name); }
    QLineEdit* edit(const QString& name) { return control<QLineEdit>(name); }
    // The problem shown in the dialog; empty when none is.
    QString problem() {
        // A child widget counts as visible only while its window is, so this also gives an empty
        // string once the dialog has closed. Read the problem before anything that could close the
        // dialog.
        QLabel* label = control<QLabel>(u"problem"_s);
        return label->isVisible() ? label->text() : QString();
    }
    void clickOk() { QTest::mouseClick(control<QPushButton>(u"ok"_s), Qt::LeftButton); }

    // Clicks into the field, replaces its text by typing, and leaves it with Tab.
    void type(const QString& field, const QString& text) {
        // Ctrl+A and Backspace empty the field first, so an empty text leaves it blank. The keys
        // pass through the field's own length limit and filter, so the result may differ from the
        // text given: "1234567" in Start Time ends as "12345". The closing Tab moves focus to the
        // next field in tab order, which some tests rely on.
        QLineEdit* line = edit(field);
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
    }
    // Moves down from the row currently selected, not from the top. In a fresh dialog the lists
    // stand at 0, so the steps equal the index reached: 2 in the Melody / Voice list gives "
    // Voice". A second call on the same list would add to the first.
    void choose(const QString& list, int steps) {
        QComboBox* combo = control<QComboBox>(list);
        combo->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    // Declaration order matters here: the dialog takes references to the tables and the box
    // recorder, so both must come before it to be built first and destroyed last.
    std::unique_ptr<WeekTables> tables = std::make_unique<WeekTables>();
    test::RecordingMessageBoxes boxes;
    AutoSetupDialog dialog{*tables, boxes};
};

// Collects the entries in list order with their leading spaces kept, so the comparisons also pin
// down the padding.
QStringList items(QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

class AutoSetupDialogTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithTheFixedContents() {
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        QCOMPARE(d.dialog.windowTitle(), u"Auto Setup"_s);
        QCOMPARE(items(d.control<QComboBox>(u"weekday"_s)),
                 QStringList({u" Sunday"_s, u" Monday"_s, u" Tuesday"_s, u" Wednesday"_s,
                              u" Thursday"_s, u" Friday"_s, u" Saturday"_s}));
        QCOMPARE(items(d.control<QComboBox>(u"melodyVoice"_s)),
                 QStringList({QString(), u" Melody"_s, u" Voice"_s}));
        QCOMPARE(items(d.control<QComboBox>(u"ac"_s)),
                 QStringList({QString(), u"  ON"_s, u"  OFF"_s}));
        for (const QString& list : {u"weekday"_s, u"melodyVoice"_s, u"ac"_s})
            QCOMPARE(d.control<QComboBox>(list)->currentIndex(), 0);
        QCOMPARE(d.edit(u"startTime"_s)->text(), u"00:00"_s);
        QCOMPARE(d.edit(u"endTime"_s)->text(), u"00:00"_s);
        QCOMPARE(d.edit(u"interval"_s)->text(), u"1  Minute"_s);
        QCOMPARE(d.edit(u"selection"_s)->text(), u"0"_s);
        for (const QString& ch : {u"ch1"_s, u"ch2"_s, u"ch3"_s, u"ch4"_s})
            QVERIFY(!d.control<QCheckBox>(ch)->isChecked());
        // toInt() gives 0 for a property that is not set, so a missing controlId fails here as
        // well as a wrong one.
        QCOMPARE(d.control<QComboBox>(u"weekday"_s)->property("controlId").toInt(), 1021);
        QCOMPARE(d.edit(u"startTime"_s)->property("controlId").toInt(), 1030);
        QCOMPARE(d.edit(u"endTime"_s)->property("controlId").toInt(), 1007);
        QCOMPARE(d.edit(u"interval"_s)->property("controlId").toInt(), 1024);
        QCOMPARE(d.edit(u"selection"_s)->property("controlId").toInt(), 1031);
        // Focus may arrive a little after the window becomes active, so this retries instead of
        // comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), d.control<QComboBox>(u"weekday"_s));
    }

    void tabMovesThroughTheFieldsInTheDialogsOrder() {
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        QTRY_COMPARE(QApplication::focusWidget(), d.control<QComboBox>(u"weekday"_s));
        QStringList visited;
        // Thirteen Tabs make one full round: the start is the weekday list and the last stop is
        // the weekday list again. Each key goes to whichever widget has focus at that moment, so
        // one wrong stop shifts the rest of the list.
        for (int i = 0; i < 13; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited,
                 QStringList({u"startTime"_s, u"endTime"_s, u"interval"_s, u"melodyVoice"_s,
                              u"ac"_s, u"ch1"_s, u"ch2"_s, u"ch3"_s, u"ch4"_s, u"ok"_s, u"cancel"_s,
                              u"selection"_s, u"weekday"_s}));
        // Tab checks nothing: 00:00 .. 00:00 is only a problem once OK is pressed.
        QVERIFY(d.boxes.shown.empty());
        QCOMPARE(d.problem(), QString());
        // The field opened with "1  Minute"; merely passing through it with Tab leaves the bare
        // number.
        QCOMPARE(d.edit(u"interval"_s)->text(), u"1"_s);
    }

    // Qt Test runs this before the test of the same name and then calls that test once per row.
    // The column names must match the QFETCH names there.
    void timeFieldsAreCheckedOnOkOnly_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("problem");
        QTest::newRow("start 7:5") << u"startTime"_s << u"7:5"_s << u"7:5"_s << false;
        // 24:00 is accepted as an end but refused as a start, as the row further down shows.
        QTest::newRow("end 24:00") << u"endTime"_s << u"24:00"_s << u"24:00"_s << false;
        QTest::newRow("start 25:00") << u"startTime"_s << u"25:00"_s << u"25:00"_s << true;
        QTest::newRow("end 12:60") << u"endTime"_s << u"12:60"_s << u"12:60"_s << true;
        QTest::newRow("end abc") << u"endTime"_s << u"abc"_s << u"abc"_s << true;
        QTest::newRow("start 24:00") << u"startTime"_s << u"24:00"_s << u"24:00"_s << true;
        QTest::newRow("at most 5 typed") << u"startTime"_s << u"1234567"_s << u"12345"_s << true;
    }
    void timeFieldsAreCheckedOnOkOnly() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, problem);
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"melodyVoice"_s, 1);
        d.type(u"selection"_s, u"4"_s);
        // Gives the other time field a value that keeps the pair in order, so only the field under
        // test can cause a problem. A tested start is paired with the end 23:00, a tested end with
        // the start 1:00.
        d.type(field == u"startTime"_s ? u"endTime"_s : u"startTime"_s,
               field == u"startTime"_s ? u"23:00"_s : u"1:00"_s);
        d.type(field, typed);
        QCOMPARE(d.edit(field)->text(), kept); // Tab leaves it as typed
        QCOMPARE(d.problem(), QString());
        d.clickOk();
        // A good time closes the dialog and a bad one keeps it open, so visibility must equal the
        // expected problem flag.
        QCOMPARE(d.dialog.isVisible(), problem);
        if (problem) {
            QCOMPARE(d.edit(field)->text(), kept);
            QVERIFY2(d.problem().contains(u"is not a time"_s), qPrintable(d.problem()));
            QCOMPARE(d.tables->weekday(Weekday::Sunday).count(), 0);
        }
        QVERIFY(d.boxes.shown.empty());
    }

    void intervalKeepsWhatWasTyped() {
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"melodyVoice"_s, 1);
        d.type(u"selection"_s, u"4"_s);
        d.type(u"startTime"_s, u"08:00"_s);
        d.type(u"endTime"_s, u"09:00"_s);
        QLineEdit* interval = d.edit(u"interval"_s);
        // End Time was typed last, and its closing Tab landed here with the number selected. The
        // typing below therefore replaces the "1" without clearing it first.
        QCOMPARE(QApplication::focusWidget(), interval);
        QCOMPARE(interval->selectedText(), u"1"_s); // "1  Minute" as a bare number

        QTest::keyClicks(interval, u"0x75"_s); // letters are refused
        QCOMPARE(interval->text(), u"075"_s);
        QTest::keyClick(interval, Qt::Key_Tab);
        QCOMPARE(interval->text(), u"075"_s);
        QCOMPARE(d.problem(), QString());

        // Longer than the hour from start to end: OK says so and keeps it.
        d.clickOk();
        QVERIFY(d.dialog.isVisible());
        QCOMPARE(interval->text(), u"075"_s);
        QCOMPARE(d.problem(), u"An interval of 75 minutes is longer than the 60 minutes from "
                              u"Start Time to End Time."_s);
        QVERIFY(d.boxes.shown.empty());
    }

    // A run across midnight is a problem line, not a box, and the interval
    // typed stays as it was.
    void acrossMidnightIsAProblemLine() {
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"melodyVoice"_s, 1);
        d.type(u"selection"_s, u"4"_s);
        // As minutes of the day the start is 1430 and the end 10, so the end counts as earlier;
        // the run does not wrap into the next day.
        d.type(u"startTime"_s, u"23:50"_s);
        d.type(u"endTime"_s, u"00:10"_s);
        d.type(u"interval"_s, u"5"_s);
        d.clickOk();
        QVERIFY(d.dialog.isVisible());
        QVERIFY(d.boxes.shown.empty());
        QVERIFY2(d.problem().contains(u"End Time 00:10 is not after Start Time 23:50"_s),
                 qPrintable(d.problem()));
        QCOMPARE(d.edit(u"interval"_s)->text(), u"5"_s);
        QCOMPARE(d.edit(u"startTime"_s)->text(), u"23:50"_s);
        QCOMPARE(d.tables->weekday(Weekday::Sunday).count(), 0);
    }

    void selectionRangeFollowsTheSound_data() {
        QTest::addColumn<int>("sound"); // steps down the Melody / Voice list
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        QTest::newRow("0 with a Melody") << 1 << u"0"_s << u"type 1 to 999"_s;
        QTest::newRow("1500 with a Voice") << 2 << u"1500"_s << u"type 1 to 999"_s;
        QTest::newRow("12 without a sound") << 0 << u"12"_s << u"needs a Melody or Voice"_s;
    }
    void selectionRangeFollowsTheSound() {
        QFETCH(int, sound);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"melodyVoice"_s, sound);
        // AC is set to "  ON" for each row, so the row without a sound still has something
        // switched on and its refusal concerns the selection number alone.
        d.choose(u"ac"_s, 1);
        d.type(u"startTime"_s, u"8:00"_s);
        d.type(u"endTime"_s, u"9:00"_s);
        d.type(u"selection"_s, typed);
        d.clickOk();
        QVERIFY(d.dialog.isVisible());
        QVERIFY2(d.problem().contains(says), qPrintable(d.problem()));
        QCOMPARE(d.edit(u"selection"_s)->text(), typed);
        QCOMPARE(d.tables->weekday(Weekday::Sunday).count(), 0);
    }

    void okGeneratesNothingUntilTheFieldIsCorrected_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("start") << u"startTime"_s << u"25:00"_s << u"25:00"_s << u"8:00"_s;
        QTest::newRow("end") << u"endTime"_s << u"9:75"_s << u"9:75"_s << u"9:00"_s;
        QTest::newRow("interval") << u"interval"_s << u"75"_s << u"75"_s << u"60"_s;
        QTest::newRow("selection") << u"selection"_s << u"1500"_s << u"1500"_s << u"15"_s;
    }
    void okGeneratesNothingUntilTheFieldIsCorrected() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, corrected);
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"melodyVoice"_s, 1);
        // Fills in a form that is valid as a whole, then spoils a single field. Whatever OK
        // reports afterwards comes from that field, and correcting it alone must be enough.
        d.type(u"startTime"_s, u"8:00"_s);
        d.type(u"endTime"_s, u"9:00"_s);
        d.type(u"interval"_s, u"60"_s);
        d.type(u"selection"_s, u"15"_s);
        d.type(field, typed);
        d.clickOk();

        QVERIFY(d.dialog.isVisible());
        QCOMPARE(d.edit(field)->text(), kept);
        QVERIFY(!d.problem().isEmpty());
        QVERIFY(d.boxes.shown.empty());
        QCOMPARE(d.tables->weekday(Weekday::Sunday).count(), 0);
        QCOMPARE(d.tables->current(), Weekday::Thursday);

        // An interval equal to the span gives both ends.
        d.type(field, corrected);
        d.clickOk();
        QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
        const ScheduleTable& sunday = d.tables->weekday(Weekday::Sunday);
        QCOMPARE(sunday.count(), 2);
        // Times typed as 8:00 are stored with two-digit hours and leading spaces, so the
        // comparison needs the exact padding.
        QCOMPARE(sunday.row(1).Time, std::string("           08:00"));
        QCOMPARE(sunday.row(2).Time, std::string("           09:00"));
        QCOMPARE(sunday.row(2).Selection, std::string("15"));
    }

    void okReportsWhatTheMergeFused() {
        OpenDialog d;
        ScheduleTable& sunday = d.tables->weekday(Weekday::Sunday);
        // Rows count from 1. The fields are time, sound, selection, AC and the four channels. The
        // first row shares 08:00 with the run to come; the second has a channel set but neither
        // sound nor AC, which is why the merge drops it.
        sunday.row(1) = {"           08:00", "Melody", "5", "", "0", "0", "0", "0"};
        sunday.row(2) = {"           10:30", "", "0", "", "0", "1", "0", "0"};
        sunday.setCount(2);
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"melodyVoice"_s, 2); // " Voice"
        d.type(u"startTime"_s, u"8:00"_s);
        d.type(u"endTime"_s, u"9:00"_s);
        d.type(u"interval"_s, u"30"_s);
        d.type(u"selection"_s, u"3"_s);
        // 5 OR 3 is a number nobody typed: the first OK says so and writes nothing.
        d.clickOk();
        QVERIFY(d.dialog.isVisible());
        // The two selections are joined bit by bit: 5 is 101 and 3 is 011, which gives 111, or 7.
        // The sound becomes Voice.
        QVERIFY2(d.problem().contains(u"08:00: Melody 5 and Voice 3 would become Voice 7"_s),
                 qPrintable(d.problem()));
        QCOMPARE(sunday.row(1).Selection, std::string("5"));
        // A changed form is warned of again; the same form, OK again, goes ahead.
        d.type(u"interval"_s, u"20"_s);
        d.clickOk();
        QVERIFY(d.dialog.isVisible());
        // Going back to 30 warns once more although that form was warned of at the start: only the
        // form of the latest warning counts as confirmed. With 20 the run still meets the row at
        // 08:00, so it raised a warning of its own.
        d.type(u"interval"_s, u"30"_s);
        d.clickOk();
        QVERIFY(d.dialog.isVisible());
        d.clickOk();
        QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(
            mergeNotice(d.dialog.mergeReport()),
            std::string("08:00: Melody 5 and Voice 3 became Voice 7; 1 row without sound or AC "
                        "removed (10:30)"));
        QCOMPARE(sunday.row(1).Selection, std::string("7"));
    }

    void okFillsTheChosenWeekdayWithTheRun() {
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"weekday"_s, 1); // " Monday"
        d.type(u"startTime"_s, u"8:00"_s);
        d.type(u"endTime"_s, u"16:00"_s);
        d.type(u"interval"_s, u"15"_s);
        d.choose(u"melodyVoice"_s, 1); // " Melody"
        d.type(u"selection"_s, u"3"_s);
        QTest::mouseClick(d.control<QCheckBox>(u"ch1"_s), Qt::LeftButton);
        QTest::mouseClick(d.control<QPushButton>(u"ok"_s), Qt::LeftButton);

        QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
        QVERIFY(!d.dialog.isVisible());
        QVERIFY(d.boxes.shown.empty());
        QCOMPARE(d.dialog.writtenWeekday(), std::optional<Weekday>(Weekday::Monday));
        QCOMPARE(d.tables->current(), Weekday::Monday);
        const ScheduleTable& monday = d.tables->weekday(Weekday::Monday);
        // Both ends are included: 480 minutes in steps of 15 are 32 steps, hence 33 rows.
        QCOMPARE(monday.count(), 33); // 08:00, 08:15, ... 16:00
        QCOMPARE(d.tables->workCount(), 33);
        const ScheduleEvent first{"           08:00", "Melody", "3", "", "1", "0", "0", "0"};
        const ScheduleEvent last{"           16:00", "Melody", "3", "", "1", "0", "0", "0"};
        QVERIFY(monday.row(1) == first);
        QCOMPARE(monday.row(2).Time, std::string("           08:15"));
        QVERIFY(monday.row(33) == last);
        // Thursday was current when the dialog opened, yet the run goes to the weekday chosen in
        // the list.
        QCOMPARE(d.tables->weekday(Weekday::Thursday).count(), 0);
    }

    void okWithTheEndNotAfterTheStartStaysOpen() {
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"melodyVoice"_s, 2);
        d.type(u"selection"_s, u"4"_s);
        // Both times are still 00:00, so equal times are refused too; the end must be strictly
        // later.
        QTest::mouseClick(d.control<QPushButton>(u"ok"_s), Qt::LeftButton);
        QVERIFY(d.dialog.isVisible());
        QVERIFY(d.boxes.shown.empty());
        QVERIFY(d.problem().startsWith(u"Invalid Input between Start Time and End Time."_s));
        QCOMPARE(d.tables->current(), Weekday::Thursday);
        QCOMPARE(d.tables->weekday(Weekday::Sunday).count(), 0);
    }

    void enterWithAnEmptySelectionAsksForAnInteger() {
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"melodyVoice"_s, 1);
        d.type(u"endTime"_s, u"1:00"_s);
        d.type(u"selection"_s, QString());
        // Typed last so that focus ends in another time field. Return is then pressed in a line
        // edit and not on a button, and still acts as OK.
        d.type(u"startTime"_s, u"0:30"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QVERIFY(d.dialog.isVisible());
        // A blank selection is reported through a message box and not the problem line, and focus
        // then goes to the field to be filled in.
        QCOMPARE(d.boxes.shown.size(), std::size_t{1});
        QCOMPARE(d.boxes.shown[0].text, std::string("Please enter an integer."));
        QCOMPARE(QApplication::focusWidget(), d.edit(u"selection"_s));
        QCOMPARE(d.tables->weekday(Weekday::Sunday).count(), 0);

        // With a number the same OK goes through.
        QTest::keyClicks(d.edit(u"selection"_s), u"15"_s);
        QTest::keyClick(d.edit(u"selection"_s), Qt::Key_Return);
        QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
        const ScheduleTable& sunday = d.tables->weekday(Weekday::Sunday);
        // From 00:30 to 01:00 at the default interval of one minute: 30 steps, 31 rows.
        QCOMPARE(sunday.count(), 31);
        QCOMPARE(sunday.row(1).Selection, std::string("15"));
        QCOMPARE(d.tables->current(), Weekday::Sunday);
    }

    void cancellingWritesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape in Interval") << u"escape"_s;
        QTest::newRow("Enter on Cancel") << u"enter"_s;
        QTest::newRow("click on Cancel") << u"click"_s;
    }
    void cancellingWritesNothing() {
        QFETCH(QString, how);
        OpenDialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(u"melodyVoice"_s, 1);
        // Start and End stay 00:00: closing the dialog checks nothing.
        QLineEdit* interval = d.edit(u"interval"_s);
        QTest::mouseClick(interval, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), interval);
        auto* cancel = d.control<QPushButton>(u"cancel"_s);
        if (how == u"escape"_s) {
            QTest::keyClick(interval, Qt::Key_Escape);
        } else if (how == u"enter"_s) {
            // Return goes to the focused Cancel button here, so it must close the dialog and not
            // set off OK.
            cancel->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cancel, Qt::Key_Return);
        } else {
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        // A QDialog's result starts at 0, which is also the value of Rejected, so this alone would
        // hold for a dialog still open. The visibility check after it shows that it really closed.
        QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
        QVERIFY(!d.dialog.isVisible());
        QVERIFY(d.boxes.shown.empty());
        QCOMPARE(d.tables->weekday(Weekday::Sunday).count(), 0);
        QCOMPARE(d.tables->current(), Weekday::Thursday);
    }
};

// The test class has Q_OBJECT inside a .cpp file, so the moc output must be included below, under
// this file's own name, or its meta-object code is not linked in.
QM530_TEST_MAIN(AutoSetupDialogTest)
#include "AutoSetupDialogTest.moc"
