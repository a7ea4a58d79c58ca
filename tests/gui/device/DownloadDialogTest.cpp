// The Download dialog as a shell: its controls, and that clicks, timers, the
// port and the boxes' pictures reach the exchange and back. The exchange's
// rules themselves are tested in virtual time elsewhere.
#include "TransferTestSupport.h"

#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"
#include "adapters/settings/AppSettings.h"
#include "core/protocol/DeviceFrames.h"
#include "gui/device/DownloadDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

// Lets the enum be a column type in the test data. The macro has to stand outside any namespace,
// hence the full name.
Q_DECLARE_METATYPE(qm530::DeviceBox)

namespace qm530 {

namespace {
// Handed to each dialog made here. It has to stay small enough for the no-response run to end
// within the five seconds that QTRY_COMPARE waits.
constexpr double kTimerScale = 0.05;
using Pictures = PictureButton::PictureIds;
// A box that can still be chosen has all three pictures. After Send, a ticked box that waits its
// turn has only 156, and the one whose frame is in flight has only 155.
const Pictures kSelectable{154, 156, 158};
const Pictures kCheckMark{156};
const Pictures kTransferMark{155};

// Copies the bytes, so the result stays valid after a temporary frame passed in is gone. Both
// overloads exist so that frames of either type compare directly with what the port delivered.
QByteArray bytesOf(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}
QByteArray bytesOf(const ShortFrame& frame) {
    return QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()));
}
} // namespace

// The directory, the week and the message recorder live as long as the test object and are shared
// by its tests; init() renews the settings and empties the recorder before each one. Every dialog
// is a local of its test, so none outlives the settings it was given.
class TestDownloadDialog final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppSettings> m_settings;
    test::RecordingMessageBoxes m_messages;
    std::unique_ptr<WeekTables> m_week = test::sampleWeek();

    // The dialog opens its port while it is being constructed, so a test that needs another device
    // path must set it before calling this.
    std::unique_ptr<DownloadDialog> makeDialog() {
        return std::make_unique<DownloadDialog>(*m_week, 19200, *m_settings, m_messages, nullptr,
                                                kTimerScale);
    }

private Q_SLOTS:
    // Runs before each test function and each data row. The path names a file that does not exist,
    // so by default a dialog starts with one recorded message about the failed open, and message
    // counts in the tests include it.
    void init() {
        m_settings = std::make_unique<AppSettings>(m_dir.filePath(u"settings.ini"_s));
        m_settings->setSerialDevicePath(1, m_dir.filePath(u"no-such-port"_s));
        m_messages.shown.clear();
    }

    void boxesCarryTheirIdsAndTexts_data() {
        QTest::addColumn<DeviceBox>("box");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        // The ids do not follow the order of the days: Wednesday has 1013 and Friday 1011. The
        // blanks in front of some texts are part of what is compared.
        QTest::newRow("Monday") << DeviceBox::Monday << 1009 << u"Monday"_s;
        QTest::newRow("Tuesday") << DeviceBox::Tuesday << 1010 << u"Tuesday"_s;
        QTest::newRow("Wednesday") << DeviceBox::Wednesday << 1013 << u"   Wednesday"_s;
        QTest::newRow("Thursday") << DeviceBox::Thursday << 1012 << u"Thursday"_s;
        QTest::newRow("Friday") << DeviceBox::Friday << 1011 << u"Friday"_s;
        QTest::newRow("Saturday") << DeviceBox::Saturday << 1014 << u"Saturday"_s;
        QTest::newRow("Sunday") << DeviceBox::Sunday << 1008 << u"Sunday"_s;
        QTest::newRow("Weekly") << DeviceBox::Weekly << 1007 << u"Weekly"_s;
        QTest::newRow("ALL Clear") << DeviceBox::AllClear << 1015 << u" ALL Clear"_s;
    }

    void boxesCarryTheirIdsAndTexts() {
        QFETCH(DeviceBox, box);
        QFETCH(int, id);
        QFETCH(QString, text);
        const auto dialog = makeDialog();
        PictureButton* button = dialog->box(box);
        QVERIFY(button);
        // A missing property converts to 0, so a box without an id fails here too.
        QCOMPARE(button->property("controlId").toInt(), id);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->kind(), PictureButton::Kind::CheckBox);
        QCOMPARE(button->pictureIds(), kSelectable);
        QVERIFY(button->isEnabled());
    }

    void otherControls() {
        const auto dialog = makeDialog();
        QCOMPARE(dialog->windowTitle(), u"Download"_s);
        QCOMPARE(dialog->okButton()->text(), u"Send"_s);
        QVERIFY(dialog->okButton()->isDefault());
        QCOMPARE(dialog->okButton()->property("controlId").toInt(), 1);
        QCOMPARE(dialog->cancelButton()->text(), u"Cancel"_s);
        QCOMPARE(dialog->cancelButton()->property("controlId").toInt(), 2);
        // Coarse ticks may come early, into the margin before "Make no Response".
        QCOMPARE(dialog->timerType(kResponseTimer), Qt::PreciseTimer);
        QProgressBar* progress = dialog->progressBar();
        QCOMPARE(progress->property("controlId").toInt(), 1019);
        QCOMPARE(progress->orientation(), Qt::Vertical);
        QCOMPARE(progress->minimum(), 0);
        QCOMPARE(progress->maximum(), 55);
        QCOMPARE(progress->value(), 0);
        QStringList groups;
        // findChildren returns the groups in the order they were added to the dialog, so the
        // comparison fixes their order as well as their titles.
        for (const QGroupBox* group : dialog->findChildren<QGroupBox*>())
            groups << group->title();
        QCOMPARE(groups, (QStringList{u"Select the Day"_s, u"Status"_s}));
        // The title is read as a property because parentWidget() returns a plain QWidget, which
        // has no title().
        QCOMPARE(dialog->box(DeviceBox::Monday)->parentWidget()->property("title").toString(),
                 u"Select the Day"_s);
        QCOMPARE(progress->parentWidget()->property("title").toString(), u"Status"_s);
    }

    void clicksReachTheExchangeAndItsRulesReachTheBoxes() {
        const auto dialog = makeDialog();
        QVERIFY(test::showDialog(*dialog));
        // The position is given because mouseClick would otherwise press the centre of the widget,
        // not the picture.
        const auto click = [&](DeviceBox box) {
            QTest::mouseClick(dialog->box(box), Qt::LeftButton, {}, test::kOnBoxPicture);
        };
        // Weekly ticks all seven days. Taking Tuesday out again leaves six, so Weekly must lose
        // its own tick. ALL Clear then unticks the remaining days and keeps only itself ticked.
        click(DeviceBox::Weekly);
        for (Weekday day : kAllWeekdays)
            QVERIFY(dialog->box(boxOf(day))->isChecked());
        click(DeviceBox::Tuesday);
        QVERIFY(!dialog->box(DeviceBox::Weekly)->isChecked());
        click(DeviceBox::AllClear);
        for (Weekday day : kAllWeekdays)
            QVERIFY(!dialog->box(boxOf(day))->isChecked());
        QVERIFY(dialog->box(DeviceBox::AllClear)->isChecked());
        // The box and the exchange each hold the tick, and both are asked so that the two cannot
        // drift apart.
        QVERIFY(dialog->exchange().isChecked(DeviceBox::AllClear));
    }

    void portThatDoesNotOpenIsReportedAndSendEndsInNoResponse() {
        const auto dialog = makeDialog();
        // The message is already there before the dialog is shown, since the open was tried in the
        // constructor.
        QCOMPARE(m_messages.shown.size(), 1u);
        QCOMPARE(m_messages.shown.front().text, "Serial Port Open Fail");
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QVERIFY(test::showDialog(*dialog));
        // The reason beside the fixed message text.
        QVERIFY(dialog->portStatus()->isVisible());
        QCOMPARE(dialog->portStatus()->text(),
                 u"%1 does not exist."_s.arg(m_dir.filePath(u"no-such-port"_s)));

        test::clickBoxesThenOk(*dialog, {DeviceBox::Monday});
        QVERIFY(dialog->isTimerRunning(kResponseTimer));
        QVERIFY(dialog->isTimerRunning(kProgressTimer));
        QVERIFY(!dialog->box(DeviceBox::Monday)->isEnabled());

        // Nothing can answer, so the dialog ends by itself. It still ends as Accepted with a full
        // bar, just as after a complete download; only the message tells the two apart.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(m_messages.shown.size(), 2u);
        QCOMPARE(m_messages.shown.back().text, "Make no Response");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->progressBar()->value(), 55);
        QVERIFY(!dialog->isTimerRunning(kResponseTimer));
    }

    void escapeWhileSendingEndsWithCancel() {
        const auto dialog = makeDialog();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QVERIFY(test::showDialog(*dialog));
        test::clickBoxesThenOk(*dialog, {DeviceBox::Monday});

        QTest::keyClick(dialog.get(), Qt::Key_Escape);

        // No waiting: the dialog has to end within the key press. Both timers must be stopped as
        // well, or the response timer could still report a missing answer after the cancel.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->isTimerRunning(kResponseTimer));
        QVERIFY(!dialog->isTimerRunning(kProgressTimer));
        QCOMPARE(m_messages.shown.size(), 1u); // only the open failure
    }

    // The test plays the device on a pty: each frame goes out whole through the
    // port, the boxes show what is in flight, and each acknowledgement lets the
    // next weekday go.
    void framesGoOutThroughThePortOneAcknowledgementAtATime() {
        // Replaces the path from init() before the dialog is made, so this one opens its port and
        // starts without a message.
        test::PtyPair line;
        QVERIFY(line.isValid());
        m_settings->setSerialDevicePath(1, line.slavePath());
        const auto dialog = makeDialog();
        QVERIFY(m_messages.shown.empty());
        QVERIFY(dialog->port().isOpen());
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QVERIFY(test::showDialog(*dialog));
        QVERIFY(dialog->portStatus()->isHidden());

        // Friday is clicked first, yet Monday's frame is expected first: the order of sending is
        // that of the week, not of the clicks.
        test::clickBoxesThenOk(*dialog, {DeviceBox::Friday, DeviceBox::Monday});
        TransferImage monday;
        monday.loadWeekday(m_week->weekday(Weekday::Monday));
        // The expected frame is built from the same week the dialog was given, with the letter B
        // for Monday and F for Friday.
        QCOMPARE(test::readWhileRunning(line, kScheduleFrameSize),
                 bytesOf(scheduleFrame('B', monday.image())));
        QCOMPARE(dialog->box(DeviceBox::Monday)->pictureIds(), kTransferMark);
        QCOMPARE(dialog->box(DeviceBox::Friday)->pictureIds(), kCheckMark);
        QCOMPARE(dialog->box(DeviceBox::Tuesday)->pictureIds(), kSelectable);
        QVERIFY(!dialog->box(DeviceBox::Tuesday)->isEnabled());

        // Friday's frame is read only after this answer, and the answer carries the letter of the
        // frame it confirms.
        QVERIFY(line.writeToSlave(bytesOf(acknowledgement('B'))));
        TransferImage friday;
        friday.loadWeekday(m_week->weekday(Weekday::Friday));
        QCOMPARE(test::readWhileRunning(line, kScheduleFrameSize),
                 bytesOf(scheduleFrame('F', friday.image())));
        QCOMPARE(dialog->box(DeviceBox::Friday)->pictureIds(), kTransferMark);
        // One weekday is still unconfirmed here, so the closing message must not have appeared
        // yet.
        QVERIFY(m_messages.shown.empty());

        QVERIFY(line.writeToSlave(bytesOf(acknowledgement('F'))));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(m_messages.shown.size(), 1u);
        QCOMPARE(m_messages.shown.front().text, "Downloading complete");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->progressBar()->value(), 55);
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::TestDownloadDialog)
#include "DownloadDialogTest.moc"
