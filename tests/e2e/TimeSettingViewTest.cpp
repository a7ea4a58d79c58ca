#include "CommandsWithView.h"
#include "RecordingMessageBoxes.h"
#include "SimulatorProcess.h"
#include "TestEnvironment.h"

#include "adapters/settings/AppSettings.h"
#include "core/editing/ScheduleState.h"
#include "gui/device/TimeSettingDialog.h"
#include "gui/port/SystemPorts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

// The Time setting command as a user meets it: the view opens the dialog with
// the Baudrate menu's speed, against the simulator.
class TimeSettingViewTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void receivesAndSetsTheSimulatorsClock() {
        test::SimulatorProcess simulator;
        QVERIFY(simulator.start({u"--baud"_s, u"9600"_s}));
        AppSettings settings(m_dir.filePath(u"settings.ini"_s));
        settings.setSerialDevicePath(1, simulator.devicePath());
        test::RecordingMessageBoxes messages;
        test::CommandsWithView window(messages, settings);
        window.commands().state().speed.choose(SerialSpeed::Choice::Baud9600);

        bool ran = false;
        QTimer::singleShot(0, &window.host(), [&] {
            auto* dialog = qobject_cast<TimeSettingDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ran = true;
            QCOMPARE(dialog->port().speed(), 9600u);
            QVERIFY(dialog->port().isOpen());
            // The simulator's clock started from the PC's; show something else first.
            const QDateTime before = QDateTime::currentDateTime();
            const int today = before.date().dayOfWeek() % 7;
            dialog->weekdayList()->setCurrentIndex((today + 3) % 7);
            dialog->timePicker()->setTime(before.time().addSecs(-3600));
            QTest::mouseClick(dialog->receiveButton(), Qt::LeftButton);
            QVERIFY(simulator.waitForLine(u"sent the clock"_s));
            QTRY_VERIFY(dialog->weekdayList()->currentIndex() != (today + 3) % 7);
            // Allow for a midnight between the two readings.
            const QDateTime after = QDateTime::currentDateTime();
            const int shown = dialog->weekdayList()->currentIndex();
            QVERIFY(shown == today || shown == after.date().dayOfWeek() % 7);
            const int drift = (dialog->timePicker()->time().secsTo(before.time()) + 86400) % 86400;
            QVERIFY2(drift <= 5 || drift >= 86400 - 5, qPrintable(QString::number(drift)));
            dialog->weekdayList()->setCurrentIndex(2);
            dialog->timePicker()->setTime(QTime(6, 30, 0));
            QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        });
        QSignalSpy status(&window.commands().context(), &CommandContext::statusMessage);
        openThroughTheMenuCommand(window.commands());
        QVERIFY(ran);
        QVERIFY(messages.shown.empty());
        // The device acknowledges nothing: the window says what was sent.
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), u"Clock sent: Tuesday 06:30:00"_s);
        QVERIFY2(simulator.waitForLine(u"clock set to Tuesday 06:30:00"_s),
                 qPrintable(simulator.lines().join(u'\n')));
    }

    // The simulator goes away while the dialog is open: Send says the clock was
    // not sent, and the port hint (its pty is gone too) does not replace that.
    void aClockNotSentStaysInTheStatusBar() {
        test::SimulatorProcess simulator;
        QVERIFY(simulator.start({u"--baud"_s, u"19200"_s}));
        AppSettings settings(m_dir.filePath(u"settings.ini"_s));
        settings.setSerialDevicePath(1, simulator.devicePath());
        test::RecordingMessageBoxes messages;
        test::CommandsWithView window(messages, settings);

        bool ran = false;
        QTimer::singleShot(0, &window.host(), [&] {
            auto* dialog = qobject_cast<TimeSettingDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            simulator.kill();
            QTRY_VERIFY(dialog->portStatus()->isVisible());
            ran = true;
            QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        });
        QSignalSpy status(&window.commands().context(), &CommandContext::statusMessage);
        openThroughTheMenuCommand(window.commands());
        QVERIFY(ran);
        // The hint would have had something to say, unless a test running
        // beside this one was given the pty's number in the meantime.
        if (devicePathHint(simulator.devicePath()).isEmpty())
            QSKIP("another process took the pty's number: the hint had nothing to say");
        QCOMPARE(status.count(), 1);
        QVERIFY2(status.at(0).at(0).toString().startsWith(u"Clock not sent: "_s),
                 qPrintable(status.at(0).at(0).toString()));
    }

private:
    // Opens the dialog through the command that the menu, toolbar and F2 run.
    static void openThroughTheMenuCommand(ScheduleCommands& controller) {
        // A dialog left open by a failed check would block; close it then.
        QTimer::singleShot(15000, &controller, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        controller.device().timeSetting();
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::TimeSettingViewTest)
#include "TimeSettingViewTest.moc"
