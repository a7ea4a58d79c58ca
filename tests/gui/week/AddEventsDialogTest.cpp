/*
 * Drives the dialog that adds events at typed times to chosen weekdays, and checks what it says
 * before anything is added. OpenDialog fills a week, shows the dialog over it and offers the two
 * steps the tests share: typing times and reading the preview. Each test then changes the controls
 * by key, click or index and reads the result from the form, the preview lines, the verdict and
 * the state of OK. Tests that depend on focus or Alt keys first wait until the window is active,
 * because focus is not settled before that.
 */
#include "gui/week/AddEventsDialog.h"

#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;

namespace {

// Builds an event as the tables hold it: the time follows eleven spaces, AC is empty and the four
// channels are off.
ScheduleEvent tableEvent(const char* hhmm, const char* sound, const char* selection) {
    return {std::string(11, ' ') + hhmm, sound, selection, "", "0", "0", "0", "0"};
}

// The dialog over a week whose Wednesday is shown and holds Melody 1 at 08:00,
// open and active, driven with real keys and clicks.
struct OpenDialog {
    // The week is filled before the dialog is made, so the dialog opens on a finished state and
    // can preset the weekday that is shown.
    OpenDialog() {
        state->tables.setCurrent(Weekday::Wednesday);
        ScheduleTable& wednesday = state->tables.weekday(Weekday::Wednesday);
        // Table rows count from 1, so the only event goes to row 1 and the count is set to match.
        wednesday.row(1) = tableEvent("08:00", "Melody", "1");
        wednesday.setCount(1);
        // The list is loaded from the table just filled; until then it would not hold the 08:00
        // event.
        reloadShownWeekday(state->tables, state->list);
        dialog = std::make_unique<AddEventsDialog>(*state);
        dialog->show();
        dialog->activateWindow();
    }
    QStringList previewLines() const {
        QStringList lines;
        for (int i = 0; i < dialog->preview().count(); ++i)
            lines << dialog->preview().item(i)->text();
        return lines;
    }
    // Replaces whatever the field holds, so a test may call it more than once. Text with n line
    // breaks gives n Enter presses, each between two lines and none after the last.
    void typeTimes(const QString& text) {
        QTest::keyClick(&dialog->timesEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&dialog->timesEdit(), Qt::Key_Delete);
        // A line break is the Enter key.
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(&dialog->timesEdit(), Qt::Key_Return);
            QTest::keyClicks(&dialog->timesEdit(), lines[i]);
        }
    }

    // The dialog works on this state, so the state is declared first: members are destroyed in
    // reverse order, and the dialog goes before what it refers to.
    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
    std::unique_ptr<AddEventsDialog> dialog;
};

// Used for failure messages only, so that a control is named as it reads on screen.
QString withoutMnemonic(QString text) {
    return text.remove(u'&');
}

} // namespace

class AddEventsDialogTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheTimesWithTheShownWeekdayChosen() {
        OpenDialog open;
        QVERIFY(QTest::qWaitForWindowActive(open.dialog.get()));
        QCOMPARE(QApplication::focusWidget(), &open.dialog->timesEdit());
        // The weekday shown in the list is the only one ticked at the start.
        for (const Weekday day : kAllWeekdays)
            QCOMPARE(open.dialog->weekdayBox(day).isChecked(), day == Weekday::Wednesday);
        QVERIFY(!open.dialog->okButton().isEnabled());
        QCOMPARE(open.dialog->verdict().text(),
                 u"Type the times to add, such as 8:00 8:45 12:30."_s);
    }

    // Times may be parted by commas, semicolons, spaces or line breaks, and 8.45 reads as 8:45.
    // The four entries are therefore three times, one of them typed twice.
    void showsWhatIsAddedAndWhatFusesAsItIsTyped() {
        OpenDialog open;
        QVERIFY(QTest::qWaitForWindowActive(open.dialog.get()));
        open.typeTimes(u"8:45, 08:00;12:30\n8.45"_s);
        // Voice 2, chosen with the keyboard alone.
        QTest::keyClick(open.dialog.get(), Qt::Key_U, Qt::AltModifier);
        // Alt+U moves the focus to the sound, where Down goes from Melody to Voice. Alt+S then
        // reaches the selection, and Up raises it from 1 to 2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(open.dialog.get(), Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);

        QCOMPARE(open.dialog->form().action.sound, AddedSound::Voice);
        QCOMPARE(open.dialog->form().action.selection, 2);
        // The repeated time is reported first, then the times in order of the day, not of typing.
        // At 08:00 Melody 1 meets Voice 2 and the result is Voice 3, as the bits of 1 and 2
        // together make 3.
        QCOMPARE(open.previewLines(),
                 (QStringList{u"08:45 is typed more than once: it is added once"_s,
                              u"08:00 Wed: Melody 1 and Voice 2 became Voice 3"_s,
                              u"08:45 Wed: new Voice 2"_s, u"12:30 Wed: new Voice 2"_s}));
        // The fusion stands out.
        QVERIFY(open.dialog->preview().item(1)->font().bold());
        QVERIFY(!open.dialog->preview().item(2)->font().bold());
        QVERIFY(open.dialog->okButton().isEnabled());
        QCOMPARE(open.dialog->verdict().text(), u"3 times on Wed: 2 new, 1 fused"_s);
    }

    // Sound and AC are given as positions in their boxes: sound 0 is Melody and 2 is no sound; AC
    // 0 is no switch and 1 is ON.
    void whatIsWrongStopsOkAndSaysWhy_data() {
        QTest::addColumn<QString>("times");
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("ac");
        QTest::addColumn<bool>("noWeekday");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("bad time") << u"8:00 25:00"_s << 0 << 0 << false
                                  << u"\"25:00\": hours run from 0 to 23"_s;
        // Two entries are bad here. The verdict quotes the first and only counts the other; the
        // good 8:00 does not help.
        QTest::newRow("not a time") << u"8:00 8:6o 9:75"_s << 0 << 0 << false
                                    << u"\"8:6o\" is not a time such as 7:30 (and 1 more)"_s;
        // Separators alone count as no times at all, so the opening hint comes back and not an
        // error.
        QTest::newRow("no times") << u" ; "_s << 0 << 0 << false
                                  << u"Type the times to add, such as 8:00 8:45 12:30."_s;
        QTest::newRow("neither sound nor AC")
            << u"8:00"_s << 2 << 0 << false
            << u"Choose a sound or an AC switch (or type ON or OFF after the time): an event with neither is not kept."_s;
        QTest::newRow("no weekday")
            << u"8:00"_s << 0 << 1 << true << u"Choose at least one weekday."_s;
    }

    void whatIsWrongStopsOkAndSaysWhy() {
        QFETCH(QString, times);
        QFETCH(int, sound);
        QFETCH(int, ac);
        QFETCH(bool, noWeekday);
        QFETCH(QString, verdict);
        OpenDialog open;
        open.typeTimes(times);
        open.dialog->soundBox().setCurrentIndex(sound);
        open.dialog->acBox().setCurrentIndex(ac);
        // Wednesday is the only weekday ticked, so one click leaves none.
        if (noWeekday)
            QTest::mouseClick(&open.dialog->weekdayBox(Weekday::Wednesday), Qt::LeftButton);
        QCOMPARE(open.dialog->verdict().text(), verdict);
        QVERIFY(!open.dialog->okButton().isEnabled());
        // A bad time is named in the list as well, whatever else is wrong.
        if (verdict.startsWith(u'"'))
            QVERIFY(open.previewLines().contains(verdict.section(u" (and"_s, 0, 0)));
        // Enter does not get past a disabled OK.
        QTest::keyClick(&open.dialog->acBox(), Qt::Key_Return);
        QVERIFY(open.dialog->isVisible());
    }

    // Without a sound the selection has no meaning, so its box is disabled. AC ON is then enough
    // for an event, and the preview names no selection.
    void noSoundLeavesNoSelectionToChoose() {
        OpenDialog open;
        QVERIFY(open.dialog->selectionBox().isEnabled());
        open.dialog->soundBox().setCurrentIndex(2);
        QVERIFY(!open.dialog->selectionBox().isEnabled());
        open.dialog->acBox().setCurrentIndex(1);
        open.typeTimes(u"7:30"_s);
        QCOMPARE(open.previewLines(), QStringList{u"07:30 Wed: new AC ON"_s});
    }

    void weekdayShortcutsAndTheirLines() {
        OpenDialog open;
        QVERIFY(QTest::qWaitForWindowActive(open.dialog.get()));
        open.typeTimes(u"8:00"_s);
        QTest::keyClick(open.dialog.get(), Qt::Key_I, Qt::AltModifier); // Mon–Fri
        // The key clicks the button through the event loop, so the form may change a moment later;
        // the check is repeated until it does.
        QTRY_COMPARE(open.dialog->form().weekdays,
                     (std::vector{Weekday::Monday, Weekday::Tuesday, Weekday::Wednesday,
                                  Weekday::Thursday, Weekday::Friday}));
        // Weekdays with the same outcome share a line. Wednesday already has Melody 1 at 08:00, so
        // it gets its own line and counts as no change.
        QCOMPARE(open.previewLines(),
                 (QStringList{u"08:00 Mon, Tue, Thu, Fri: new Melody 1"_s,
                              u"08:00 Wed: already Melody 1, nothing changes"_s}));
        auto* all = open.dialog->findChild<QPushButton*>(u"allWeekdays"_s);
        QVERIFY(all != nullptr);
        QTest::mouseClick(all, Qt::LeftButton);
        QCOMPARE(open.dialog->form().weekdays.size(), 7U);
        // Three or more weekdays in a row are written as a range, here Thu–Sun, while the
        // neighbours Mon and Tue are listed singly.
        QCOMPARE(open.previewLines(),
                 (QStringList{u"08:00 Mon, Tue, Thu–Sun: new Melody 1"_s,
                              u"08:00 Wed: already Melody 1, nothing changes"_s}));
    }

    void everyControlHasAMnemonicOfItsOwn() {
        OpenDialog open;
        QVERIFY(QTest::qWaitForWindowActive(open.dialog.get()));
        QStringList taken;
        // Gives the letter after the ampersand in lower case, so that &S and &s count as the same
        // key. Text without one, or with it at the very end, gives a null character.
        const auto mnemonicOf = [](const QString& text) {
            const qsizetype amp = text.indexOf(u'&');
            return amp >= 0 && amp + 1 < text.size() ? text.at(amp + 1).toLower() : QChar();
        };
        for (const QAbstractButton* button : open.dialog->findChildren<QAbstractButton*>()) {
            const QChar key = mnemonicOf(button->text());
            if (key.isNull())
                continue;
            // Buttons and labels share one list of taken keys, because a letter used twice in a
            // window would no longer lead to a single control.
            QVERIFY2(!taken.contains(key), qPrintable(button->text()));
            taken << key;
        }
        // Each field with a label is reached through it, and each labelled field is a field.
        for (const QLabel* label : open.dialog->findChildren<QLabel*>()) {
            const QChar key = mnemonicOf(label->text());
            if (key.isNull())
                continue;
            QVERIFY2(!taken.contains(key), qPrintable(label->text()));
            taken << key;
            QVERIFY2(label->buddy() != nullptr, qPrintable(label->text()));
            // Alt with a label's letter has to move the focus to the label's buddy, not merely be
            // printed in its text.
            QTest::keyClick(open.dialog.get(), key.toLatin1(), Qt::AltModifier);
            QVERIFY2(label->buddy()->hasFocus(), qPrintable(label->text()));
        }
        // Every check box is reached and ticked by its key.
        const auto boxes = open.dialog->findChildren<QCheckBox*>();
        // Seven weekdays and four channels. The fixed number makes sure the loop below does not
        // pass over a missing box.
        QCOMPARE(boxes.size(), 11);
        for (QCheckBox* box : boxes) {
            // Some boxes start ticked, such as Wednesday, so the test looks for a change from the
            // old state and not for a tick.
            const bool was = box->isChecked();
            const QChar key = mnemonicOf(box->text());
            QVERIFY2(!key.isNull(), qPrintable(box->text()));
            QTest::keyClick(open.dialog.get(), key.toLatin1(), Qt::AltModifier);
            // A button's key clicks it the moment its press shows.
            QTRY_VERIFY2(box->isChecked() != was && box->hasFocus(),
                         qPrintable(withoutMnemonic(box->text())));
        }
    }

    void tabReachesEveryControlInOrder() {
        OpenDialog open;
        QVERIFY(QTest::qWaitForWindowActive(open.dialog.get()));
        open.typeTimes(u"8:00"_s); // OK enabled: it is a stop too
        QList<QWidget*> visited;
        // The walk stops when Tab returns to a widget already visited. The limit of 40 ends it
        // even if that never happens.
        for (int i = 0; i < 40 && !visited.contains(QApplication::focusWidget()); ++i) {
            visited << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited.first(), &open.dialog->timesEdit());
        // The list takes a control from each part of the dialog, with the last channel and the
        // last weekday standing for their groups.
        for (QWidget* control : QList<QWidget*>{
                 &open.dialog->soundBox(), &open.dialog->selectionBox(), &open.dialog->acBox(),
                 &open.dialog->channelBox(3), &open.dialog->weekdayBox(Weekday::Sunday),
                 &open.dialog->preview(), &open.dialog->okButton()})
            QVERIFY2(visited.contains(control), qPrintable(control->objectName()));
        // Tab in the times moves on; it types no tab into the list.
        QVERIFY(!open.dialog->timesEdit().toPlainText().contains(u'\t'));
    }
};

QM530_TEST_MAIN(AddEventsDialogTest)
#include "AddEventsDialogTest.moc"
