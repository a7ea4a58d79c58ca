/*
 * Tests the Time Setting dialog over a pseudo terminal whose device side the test plays itself,
 * and then against a simulator started for the test. The dialog takes its PC time from a function
 * passed to it, so a test can freeze the clock, move it by hand or let it run from a chosen
 * moment. Replies are written to the line and the fields are watched; buttons and keys are
 * pressed, and the bytes, the status text and the dialog's result are checked. The settings must
 * name the device path before a dialog is made, because the port is opened in the constructor.
 */
#include "PtyPair.h"
#include "RecordingMessageBoxes.h"
#include "SimulatorProcess.h"
#include "TestEnvironment.h"

#include "adapters/settings/AppSettings.h"
#include "gui/device/TimeSettingDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Wednesday 30 December 2026, 10:20:30.
const QDateTime kWednesday(QDate(2026, 12, 30), QTime(10, 20, 30));

// Takes unsigned char because a value such as 0xFF does not fit a signed char inside braces. The
// cast then keeps the bit pattern for the byte array.
QByteArray bytes(std::initializer_list<unsigned char> values) {
    QByteArray result;
    for (unsigned char value : values)
        result.append(static_cast<char>(value));
    return result;
}

// The well-formed reply that the receive tests share. They expect it to set Friday 13:45:12, which
// differs from kWednesday in the weekday and in each part of the time, so a field left untouched
// shows.
const QByteArray kFridayReply = bytes({0x54, 0x21, 0x46, 0x21, 0x33, 0x44, 0x25, 0x31, 0x42, 0xFF});

} // namespace

// Each test gets fresh settings and a fresh line from init(). Dialogs are locals of the tests, so
// they are destroyed before cleanup() takes the line and the settings away from under them.
class TimeSettingDialogTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppSettings> m_settings;
    // The dialog opens the slave path of this pair, while the test reads and writes at the other
    // end as the device.
    std::unique_ptr<test::PtyPair> m_pty;
    test::RecordingMessageBoxes m_messages;

    // The clock function holds its own copy of now, so time stands still in these dialogs and a
    // field changes only through the test or a reply. Tests that move the clock build the dialog
    // themselves, with a function that refers to their variable.
    std::unique_ptr<TimeSettingDialog> makeDialog(QDateTime now = kWednesday) {
        return std::make_unique<TimeSettingDialog>(19200, *m_settings, m_messages, nullptr,
                                                   [now] { return now; });
    }

    // Writes the bytes as the device would and waits until the dialog had them.
    static bool deliver(test::PtyPair& pty, TimeSettingDialog& dialog, const QByteArray& data) {
        // The spy is set up before the write so that a quick arrival is not missed; the count is
        // looked at first because wait() would only notice a later signal. A true result means
        // that at least one piece arrived, not that all of it did, so callers may have to wait for
        // the fields.
        QSignalSpy delivered(&dialog.port(), &SerialLink::dataReceived);
        return pty.writeToSlave(data) && (delivered.count() > 0 || delivered.wait(5000));
    }

private Q_SLOTS:
    void init() {
        m_settings = std::make_unique<AppSettings>(m_dir.filePath(u"settings.ini"_s));
        m_pty = std::make_unique<test::PtyPair>();
        // A failure here makes Qt Test skip the test function, so no test runs without a line.
        QVERIFY(m_pty->isValid());
        m_settings->setSerialDevicePath(1, m_pty->slavePath());
        m_messages.shown.clear();
    }

    void cleanup() {
        m_pty.reset();
        m_settings.reset();
    }

    void opensWithTheWeekdaysAndTodaySelected() {
        auto dialog = makeDialog();
        QCOMPARE(dialog->windowTitle(), u"Time Setting"_s);
        QVERIFY(dialog->port().isOpen());
        QVERIFY(m_messages.shown.empty());
        // The list starts with Sunday at index 0, so Friday is index 5, which other tests rely on.
        // The leading blanks belong to the texts.
        const QStringList expected{u" Sunday"_s,   u" Monday"_s, u" Tuesday"_s, u" Wednesday"_s,
                                   u" Thursday"_s, u" Friday"_s, u" Saturday"_s};
        QStringList entries;
        for (int i = 0; i < dialog->weekdayList()->count(); ++i)
            entries.append(dialog->weekdayList()->itemText(i));
        QCOMPARE(entries, expected);
        QCOMPARE(dialog->weekdayList()->currentText(), u" Wednesday"_s);
        QCOMPARE(dialog->timePicker()->time(), QTime(10, 20, 30));
        QCOMPARE(dialog->timePicker()->displayFormat(), u"HH:mm:ss"_s);
        QCOMPARE(dialog->receiveButton()->text(), u"Receive"_s);
        QCOMPARE(dialog->sendButton()->text(), u"Send"_s);
        QCOMPARE(dialog->pcTimeButton()->text(), u"PC time"_s);
        QCOMPARE(dialog->cancelButton()->text(), u"Cancel"_s);
        QVERIFY(dialog->sendButton()->isDefault());

        // 3 January 2027 is a Sunday. QDate numbers Sunday as 7, while the list has it at 0, so
        // this is the day on which a plain copy of the number would go wrong.
        auto sunday = makeDialog(QDateTime(QDate(2027, 1, 3), QTime(0, 0)));
        QCOMPARE(sunday->weekdayList()->currentIndex(), 0);
    }

    void receiveAsksForTheClock() {
        auto dialog = makeDialog();
        QTest::mouseClick(dialog->receiveButton(), Qt::LeftButton);
        QCOMPARE(m_pty->readExactly(4, 5000), bytes({0x54, 0x21, 0x48, 0xFF}));
        // Unlike Send, Receive leaves the port open, since the answer is still to come.
        QVERIFY(dialog->port().isOpen());
    }

    // The reply, cut at each position, is parsed once when its 0xFF arrives.
    void aClockReplyInAnyChunksFillsTheFields_data() {
        QTest::addColumn<int>("cut");
        // Cut 0 delivers the reply in one piece, and cut 9 holds back nothing but the closing
        // 0xFF.
        for (int cut : {0, 1, 2, 5, 9})
            QTest::addRow("cut at %d", cut) << cut;
    }
    void aClockReplyInAnyChunksFillsTheFields() {
        QFETCH(int, cut);
        auto dialog = makeDialog();
        // Both spies start after the constructor has filled the fields, so they count only what
        // the reply does.
        QSignalSpy weekdayChanges(dialog->weekdayList(), &QComboBox::currentIndexChanged);
        QSignalSpy timeChanges(dialog->timePicker(), &QTimeEdit::timeChanged);
        if (cut > 0) {
            QVERIFY(deliver(*m_pty, *dialog, kFridayReply.left(cut)));
            // The first part alone must leave both fields as they were, even at cut 9, where just
            // the terminator is missing.
            QCOMPARE(dialog->weekdayList()->currentText(), u" Wednesday"_s);
            QCOMPARE(dialog->timePicker()->time(), QTime(10, 20, 30));
        }
        QVERIFY(deliver(*m_pty, *dialog, kFridayReply.mid(cut)));
        QTRY_COMPARE(dialog->weekdayList()->currentText(), u" Friday"_s);
        QCOMPARE(dialog->timePicker()->time(), QTime(13, 45, 12));
        // One signal each means that the reply was taken once, and that the time was set in one
        // step instead of hour, minute and second apart.
        QCOMPARE(weekdayChanges.count(), 1);
        QCOMPARE(timeChanges.count(), 1);
    }

    // The last two columns say what the fields show after the reply. Weekday and time are judged
    // separately: the letter H row changes only the time, and the hour 25 row changes only the
    // weekday.
    void repliesThatAreNoClockOrNoTimeLeaveFieldsAlone_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QTime>("time");
        QTest::newRow("acknowledgement")
            << bytes({0x54, 0x27, 0x42, 0xFF}) << u" Wednesday"_s << QTime(10, 20, 30);
        QTest::newRow("refusal shape")
            << bytes({0x54, 0x25, 0x46, 0x21, 0x33, 0x44, 0x25, 0x31, 0x42, 0xFF})
            << u" Wednesday"_s << QTime(10, 20, 30);
        QTest::newRow("letter H keeps the weekday")
            << bytes({0x54, 0x21, 0x48, 0x20, 0x37, 0x40, 0x25, 0x30, 0x49, 0xFF})
            << u" Wednesday"_s << QTime(7, 5, 9);
        QTest::newRow("hour 25 keeps the time")
            << bytes({0x54, 0x21, 0x41, 0x22, 0x35, 0x40, 0x20, 0x30, 0x40, 0xFF}) << u" Sunday"_s
            << QTime(10, 20, 30);
        // 60 is the first value past the valid seconds, so this row tests the very edge of the
        // range.
        QTest::newRow("second 60 keeps the time")
            << bytes({0x54, 0x21, 0x42, 0x21, 0x32, 0x40, 0x20, 0x36, 0x40, 0xFF}) << u" Monday"_s
            << QTime(10, 20, 30);
        // The start is right and the terminator is there, but the weekday must not be taken from a
        // reply that is too short for a time.
        QTest::newRow("complete but short")
            << bytes({0x54, 0x21, 0x46, 0x21, 0xFF}) << u" Wednesday"_s << QTime(10, 20, 30);
        QTest::newRow("terminator alone") << bytes({0xFF}) << u" Wednesday"_s << QTime(10, 20, 30);
    }
    void repliesThatAreNoClockOrNoTimeLeaveFieldsAlone() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, weekday);
        QFETCH(QTime, time);
        auto dialog = makeDialog();
        QVERIFY(deliver(*m_pty, *dialog, reply));
        QCOMPARE(dialog->weekdayList()->currentText(), weekday);
        QCOMPARE(dialog->timePicker()->time(), time);
        // The next reply starts afresh at the start of the buffer.
        QVERIFY(deliver(*m_pty, *dialog, kFridayReply));
        // Whatever came before, even a lone terminator, must be gone from the buffer, or this good
        // reply would be read with the wrong start.
        QTRY_COMPARE(dialog->timePicker()->time(), QTime(13, 45, 12));
        QCOMPARE(dialog->weekdayList()->currentText(), u" Friday"_s);
    }

    void sendPutsTheClockFrameOnTheLineAndCloses_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Send button") << false;
        QTest::newRow("Enter key") << true;
    }
    void sendPutsTheClockFrameOnTheLineAndCloses() {
        QFETCH(bool, byEnter);
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Sunday 23:59:59 differs from the frozen PC clock in both fields, so the frame shows
        // whether the fields or the clock were sent.
        dialog->weekdayList()->setCurrentIndex(0);
        dialog->timePicker()->setTime(QTime(23, 59, 59));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QSignalSpy status(dialog.get(), &TimeSettingDialog::statusMessage);
        // Enter goes to the dialog itself and has to find the default button, while the other row
        // clicks Send directly.
        if (byEnter)
            QTest::keyClick(dialog.get(), Qt::Key_Return);
        else
            QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The frame is read only after the port has closed: closing must not throw away what was
        // just written.
        QVERIFY(!dialog->port().isOpen());
        QCOMPARE(m_pty->readExactly(10, 5000),
                 bytes({0x54, 0x24, 0x41, 0x22, 0x33, 0x45, 0x29, 0x35, 0x49, 0xFF}));
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), u"Clock sent: Sunday 23:59:59"_s);
    }

    // A PC clock the test moves on by hand: 30 s pass in no time.
    void theFieldsRunWithThePcClockUntilAFieldIsChanged() {
        // The lambda below refers to this variable, so assigning to it moves the dialog's clock.
        QDateTime now = kWednesday;
        TimeSettingDialog dialog(19200, *m_settings, m_messages, nullptr, [&now] { return now; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.fieldsRunning());
        now = now.addSecs(5);
        // The dialog notices the new time only at its next refresh, so this waits for 10:20:30
        // plus 5 seconds.
        QTRY_COMPARE(dialog.timePicker()->time(), QTime(10, 20, 35));
        // Past midnight the weekday runs on too.
        now = QDateTime(QDate(2026, 12, 31), QTime(0, 0, 2));
        // The date changes together with the time, from Wednesday 30 to Thursday 31 December. The
        // time is then compared without waiting, as one refresh has to set both fields.
        QTRY_COMPARE(dialog.weekdayList()->currentText(), u" Thursday"_s);
        QCOMPARE(dialog.timePicker()->time(), QTime(0, 0, 2));
    }

    void sendSendsWhatTheFieldsShowAtThatMoment() {
        QDateTime now = kWednesday;
        TimeSettingDialog dialog(19200, *m_settings, m_messages, nullptr, [&now] { return now; });
        QSignalSpy status(&dialog, &TimeSettingDialog::statusMessage);
        now = now.addSecs(30); // the dialog stood open; no refresh ran yet
        // The fields were filled at 10:20:30 and no event loop has run since. Send must therefore
        // ask the clock again before it builds the frame: 10:20:30 plus 30 seconds is 10:21:00.
        QTest::mouseClick(dialog.sendButton(), Qt::LeftButton);
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), u"Clock sent: Wednesday 10:21:00"_s);
    }

    void theDevicesTimeRunsOnAfterReceive() {
        QDateTime now = kWednesday;
        TimeSettingDialog dialog(19200, *m_settings, m_messages, nullptr, [&now] { return now; });
        QSignalSpy status(&dialog, &TimeSettingDialog::statusMessage);
        QVERIFY(deliver(*m_pty, dialog, kFridayReply)); // Friday 13:45:12
        QTRY_COMPARE(dialog.timePicker()->time(), QTime(13, 45, 12));
        // The device's time was taken over while the PC clock stood at 10:20:30. Ten seconds on,
        // Send must add those ten to 13:45:12 and give 13:45:22, neither the old value nor the
        // PC's own time.
        now = now.addSecs(10);
        QTest::mouseClick(dialog.sendButton(), Qt::LeftButton);
        QCOMPARE(status.at(0).at(0).toString(), u"Clock sent: Friday 13:45:22"_s);
    }

    // Typing is the case in which the fields stop running. Each step goes through real key events,
    // because setting the time from code would not show whether Tab moves between hour, minute and
    // second.
    void typedDigitsWithTabBetweenThemAreTheValues() {
        QDateTime now = kWednesday;
        TimeSettingDialog dialog(19200, *m_settings, m_messages, nullptr, [&now] { return now; });
        dialog.show();
        // Key focus needs an active window; being exposed is not enough for the focus check below.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy status(&dialog, &TimeSettingDialog::statusMessage);
        QTimeEdit* picker = dialog.timePicker();
        // Tab from the weekday list into the picker, as a user comes to it.
        dialog.weekdayList()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(dialog.weekdayList(), Qt::Key_Tab);
        // The picker has to come right after the weekday list in the tab order.
        QCOMPARE(QApplication::focusWidget(), picker);
        QTest::keyClicks(picker, u"07"_s);
        // Inside the picker Tab moves on to the next part of the time and does not leave the
        // widget, so the following digits reach the minutes and then the seconds.
        QTest::keyClick(picker, Qt::Key_Tab);
        QTest::keyClicks(picker, u"05"_s);
        QTest::keyClick(picker, Qt::Key_Tab);
        QTest::keyClicks(picker, u"09"_s);
        QCOMPARE(picker->time(), QTime(7, 5, 9));
        QVERIFY(!dialog.fieldsRunning());
        // What the user typed stays, however long the dialog is open.
        now = now.addSecs(30);
        // Lets the event loop run, so that a refresh still active would have the chance to
        // overwrite the typed time. A comparison made at once would prove nothing.
        QTest::qWait(300);
        QCOMPARE(picker->time(), QTime(7, 5, 9));
        QTest::mouseClick(dialog.sendButton(), Qt::LeftButton);
        // The clock moved on by 30 seconds, but the typed 07:05:09 is sent unchanged. The weekday
        // was not touched and is still the one from the start.
        QCOMPARE(status.at(0).at(0).toString(), u"Clock sent: Wednesday 07:05:09"_s);
    }

    void cancelSendsNothing_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Esc key") << 1;
        QTest::newRow("close box") << 2;
    }
    // The three ways out have to end alike: one finished signal, Rejected, no status text, a
    // closed port and an empty line.
    void cancelSendsNothing() {
        QFETCH(int, way);
        auto dialog = makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QSignalSpy status(dialog.get(), &TimeSettingDialog::statusMessage);
        if (way == 0)
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(status.count(), 0);
        QVERIFY(!dialog->port().isOpen());
        // Writes reach the driver at once, so anything sent would be there now.
        QVERIFY(m_pty->readFromSlave(0).isEmpty());
    }

    void aPortThatDoesNotOpenIsReportedAndSendStillCloses() {
        // Replaces the working path from init() before the dialog is made.
        m_settings->setSerialDevicePath(1, m_dir.filePath(u"missing-tty"_s));
        auto dialog = makeDialog();
        // The fixed text goes into the message box, while the path that failed is found in the
        // dialog's own port status.
        QCOMPARE(m_messages.shown.size(), 1u);
        QCOMPARE(m_messages.shown[0].text, std::string("Serial Port Open Fail"));
        QVERIFY(dialog->portStatus()->text().contains(u"missing-tty"_s));
        QSignalSpy status(dialog.get(), &TimeSettingDialog::statusMessage);
        // Receive on a closed port must neither close the dialog nor add a status text, so the
        // single status counted below comes from Send.
        QTest::mouseClick(dialog->receiveButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        // Accepted only says that the user pressed Send; whether the clock went out is told by the
        // status text.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Never "sent" when nothing could go out.
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), u"Clock not sent: the serial port is not open"_s);
    }

    // PC time at either speed: the PC's weekday and time at its next whole
    // second reach the simulator, and the status names what was sent.
    void pcTimeSetsTheSimulatorsClockAtTheNextWholeSecond_data() {
        QTest::addColumn<int>("baud");
        QTest::newRow("9600") << 9600;
        QTest::newRow("19200") << 19200;
    }
    void pcTimeSetsTheSimulatorsClockAtTheNextWholeSecond() {
        QFETCH(int, baud);
        test::SimulatorProcess::Options options;
        options.fast = false;
        // The simulator and the dialog are given the same speed, or they would not understand each
        // other.
        options.baud = baud;
        test::SimulatorProcess simulator;
        QVERIFY(simulator.start(options));
        m_settings->setSerialDevicePath(1, simulator.devicePath());
        // A PC clock that runs from Wednesday 10:20:30.400.
        const QDateTime start(QDate(2026, 12, 30), QTime(10, 20, 30, 400));
        QElapsedTimer elapsed;
        elapsed.start();
        // The clock is the start time plus what the timer has measured. The timer is captured by
        // reference, so restarting it later also sets this clock back.
        TimeSettingDialog dialog(baud, *m_settings, m_messages, nullptr,
                                 [&] { return start.addMSecs(elapsed.elapsed()); });
        QVERIFY(dialog.port().isOpen());
        QSignalSpy status(&dialog, &TimeSettingDialog::statusMessage);
        QSignalSpy finished(&dialog, &QDialog::finished);
        // Starting the simulated clock anew removes the time spent on opening the dialog. From
        // 10:20:30.400 to the next whole second are 600 ms; the check below asks for 590, which
        // leaves 10 ms for a timer that fires a little early.
        elapsed.restart(); // the click comes at 10:20:30.400
        QTest::mouseClick(dialog.pcTimeButton(), Qt::LeftButton);
        // The click itself sends nothing: the dialog holds the frame back until the second begins,
        // and finishes only then.
        QVERIFY(dialog.exchange().isWaitingForPcSecond());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // It waited for the whole second that follows the click.
        QVERIFY(elapsed.elapsed() >= 590);
        QCOMPARE(status.count(), 1);
        // The time named is 10:20:31, the second that was waited for, not the 10:20:30 of the
        // click.
        QCOMPARE(status.at(0).at(0).toString(), u"Clock sent: Wednesday 10:20:31"_s);
        // On a failure the simulator's own lines are printed, since they show what it received
        // instead.
        QVERIFY2(simulator.waitForLine(u"clock set to Wednesday 10:20:31"_s),
                 qPrintable(simulator.lines().join(u'\n')));
    }

    // The whole round: set the simulator's clock with Send, read it back with Receive.
    void setsAndReadsTheSimulatorsClock() {
        test::SimulatorProcess simulator;
        QVERIFY(simulator.start());
        m_settings->setSerialDevicePath(1, simulator.devicePath());
        {
            // The block ends this dialog before the second one opens the same device. Index 5 is
            // Friday.
            auto dialog = makeDialog();
            QVERIFY(dialog->port().isOpen());
            dialog->weekdayList()->setCurrentIndex(5);
            dialog->timePicker()->setTime(QTime(13, 45, 12));
            QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        }
        QVERIFY2(simulator.waitForLine(u"clock set to Friday 13:45:12"_s),
                 qPrintable(simulator.lines().join(u'\n')));
        // This dialog starts at Wednesday 10:20:30 again, so a Friday in its list can only have
        // come from the device.
        auto dialog = makeDialog();
        QTest::mouseClick(dialog->receiveButton(), Qt::LeftButton);
        QTRY_COMPARE(dialog->weekdayList()->currentText(), u" Friday"_s);
        // The device's clock runs on: allow for the seconds the test took.
        QTRY_VERIFY(dialog->timePicker()->time() >= QTime(13, 45, 12));
        // The upper limit allows 8 seconds between setting the clock and reading it back.
        QVERIFY(dialog->timePicker()->time() <= QTime(13, 45, 20));
    }

    void aChunkedOrStrayReplyFromTheSimulator_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("read");
        QTest::newRow("chunked") << u"--fault=chunked"_s << true;
        QTest::newRow("stray bytes first") << u"--fault=stray"_s << false;
    }
    // In both rows the simulator does answer, so the second one passes only if the dialog ignores
    // bytes that really arrived.
    void aChunkedOrStrayReplyFromTheSimulator() {
        QFETCH(QString, fault);
        QFETCH(bool, read);
        test::SimulatorProcess simulator;
        QVERIFY(simulator.start({u"--fast"_s, fault}));
        m_settings->setSerialDevicePath(1, simulator.devicePath());
        // The fields start at midnight and stand still, so a changed time can only be the one
        // received.
        auto dialog = makeDialog(QDateTime(QDate(2026, 12, 30), QTime(0, 0, 0)));
        QSignalSpy delivered(&dialog->port(), &SerialLink::dataReceived);
        QTest::mouseClick(dialog->receiveButton(), Qt::LeftButton);
        QVERIFY(simulator.waitForLine(u"sent the clock"_s));
        // Wait for bytes to reach the dialog first; otherwise the check that nothing changed could
        // pass before there was anything to ignore.
        QTRY_VERIFY(delivered.count() > 0);
        if (read) {
            QTRY_VERIFY(dialog->timePicker()->time() != QTime(0, 0, 0));
            // More than one signal proves that the reply did come in pieces and was put together
            // again.
            QVERIFY(delivered.count() > 1);
        } else {
            // The stray bytes come first, so the reply does not start 0x54 0x21.
            QCOMPARE(dialog->timePicker()->time(), QTime(0, 0, 0));
        }
    }

    // Unplugging in the middle of an exchange: the port closes quietly and the
    // dialog still answers its buttons.
    void killingTheSimulatorMidExchangeLeavesTheDialogResponsive_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("thenSend");
        QTest::newRow("killed while silent, then Cancel") << u"--fault=silent"_s << false;
        QTest::newRow("hangs up mid reply, then Send") << u"--fault=hangup"_s << true;
    }
    // The line is lost in one of two ways: the test kills a simulator that never answers, or the
    // simulator hangs up by itself in the middle of its reply. What follows has to be the same for
    // both, up to the last button.
    void killingTheSimulatorMidExchangeLeavesTheDialogResponsive() {
        QFETCH(QString, fault);
        QFETCH(bool, thenSend);
        test::SimulatorProcess simulator;
        QVERIFY(simulator.start({u"--fast"_s, fault}));
        m_settings->setSerialDevicePath(1, simulator.devicePath());
        auto dialog = makeDialog();
        QSignalSpy lost(&dialog->port(), &SerialLink::lineLost);
        QTest::mouseClick(dialog->receiveButton(), Qt::LeftButton);
        if (fault.contains(u"silent"_s)) {
            // The kill waits until the simulator has seen the request, so the loss falls within
            // the exchange and not before it.
            QVERIFY(simulator.waitForLine(u"silent: ignored"_s));
            simulator.kill();
        }
        // The dialog learns of the loss only through its event loop, so this waits. The loss is
        // signalled once, and the reason appears in the port status instead of a message box.
        QTRY_VERIFY(!dialog->port().isOpen());
        QCOMPARE(lost.count(), 1);
        QVERIFY(dialog->portStatus()->text().contains(u"went away"_s));
        // Half a reply may have arrived by now, and it must not have touched either field.
        QCOMPARE(dialog->weekdayList()->currentText(), u" Wednesday"_s);
        QCOMPARE(dialog->timePicker()->time(), QTime(10, 20, 30));
        // Receive after the loss has to do nothing; the second count of lost further down shows
        // that the loss is not reported again.
        QTest::mouseClick(dialog->receiveButton(), Qt::LeftButton);
        // These spies start only now, so they count what the last button does and nothing from the
        // loss itself.
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QSignalSpy status(dialog.get(), &TimeSettingDialog::statusMessage);
        QTest::mouseClick(thenSend ? dialog->sendButton() : dialog->cancelButton(), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(lost.count(), 1);
        if (thenSend) {
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QCOMPARE(status.count(), 1);
            // The text differs from the one for a port that never opened, so the user learns that
            // the line was there and then failed.
            QCOMPARE(status.at(0).at(0).toString(), u"Clock not sent: the line went away"_s);
        } else {
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            QCOMPARE(status.count(), 0);
        }
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::TimeSettingDialogTest)
#include "TimeSettingDialogTest.moc"
