// The Upload dialog as a shell: its controls, the cancel countdown on its
// label, and that a message opened inside a response tick holds the exchange
// until the user closes it. The exchange's rules are tested in virtual time.
#include "TransferTestSupport.h"

#include "TestEnvironment.h"
#include "adapters/settings/AppSettings.h"
#include "core/protocol/DeviceFrames.h"
#include "gui/device/UploadDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// Lets the data table below carry a DeviceBox column. The macro specialises a Qt template, so it
// has to stand at global scope, outside qm530.
Q_DECLARE_METATYPE(qm530::DeviceBox)

namespace qm530 {

namespace {
// Shrinks the dialog's timers. Scale 0.2 gives countdown ticks of 200 ms, so 0.05 gives 50 ms.
constexpr double kTimerScale = 0.05;

// Records each message; while it is "open", runs whileOpen, which may spin a
// nested event loop as a real modal box does.
class ModalMessageBoxes final : public MessageBoxes {
public:
    void show(const UserMessage& message, QWidget*) override {
        // Recorded before whileOpen runs, so code inside the nested event loop already sees this
        // message in shown.
        shown.push_back(message.text);
        if (whileOpen)
            whileOpen(message);
    }
    std::vector<std::string> shown;
    // Empty by default; show then returns at once, like a box closed immediately.
    std::function<void(const UserMessage&)> whileOpen;
};

// Builds the device's answer to a read request: "T!", the letter of the request, the raw image and
// a closing 0xFF. For 'B' that is "T!B", then the image, so the reply is four bytes longer than
// the image.
QByteArray imageReply(char letter, const ImageBytes& image) {
    QByteArray reply("T!");
    reply += letter;
    // The explicit length matters: without it the copy would stop at the first zero byte of the
    // image.
    reply += QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
    reply += char(0xFF);
    return reply;
}

QByteArray bytesOf(const ShortFrame& frame) {
    return QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()));
}
} // namespace

class TestUploadDialog final : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run, so settings.ini outlives a single test; init therefore sets
    // the port path again.
    QTemporaryDir m_dir;
    std::unique_ptr<AppSettings> m_settings;
    ModalMessageBoxes m_messages;
    std::unique_ptr<WeekTables> m_week;

    // The dialog works directly on the fixture's week and reports to m_messages. It tries the
    // serial port while being built, so the port path must be in the settings before this call.
    std::unique_ptr<UploadDialog> makeDialog(double timerScale = kTimerScale) {
        return std::make_unique<UploadDialog>(*m_week, 19200, *m_settings, m_messages, nullptr,
                                              timerScale);
    }

private Q_SLOTS:
    void init() {
        m_settings = std::make_unique<AppSettings>(m_dir.filePath(u"settings.ini"_s));
        // Nothing exists at this path, so opening the port fails unless a test puts a real line in
        // its place.
        m_settings->setSerialDevicePath(1, m_dir.filePath(u"no-such-port"_s));
        // Drops the old texts and also whileOpen, whose lambda may hold references to locals of a
        // finished test.
        m_messages = ModalMessageBoxes();
        m_week = test::sampleWeek();
    }

    // The ids do not follow the order of the days: Monday is 1010, Wednesday 1016, Sunday 1009.
    // The three leading spaces belong to the expected text.
    void boxesCarryTheirIdsAndTexts_data() {
        QTest::addColumn<DeviceBox>("box");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("Monday") << DeviceBox::Monday << 1010 << u"   Monday"_s;
        QTest::newRow("Tuesday") << DeviceBox::Tuesday << 1011 << u"   Tuesday"_s;
        QTest::newRow("Wednesday") << DeviceBox::Wednesday << 1016 << u"   Wednesday"_s;
        QTest::newRow("Thursday") << DeviceBox::Thursday << 1017 << u"   Thursday"_s;
        QTest::newRow("Friday") << DeviceBox::Friday << 1014 << u"   Friday"_s;
        QTest::newRow("Saturday") << DeviceBox::Saturday << 1015 << u"   Saturday"_s;
        QTest::newRow("Sunday") << DeviceBox::Sunday << 1009 << u"   Sunday"_s;
        QTest::newRow("Weekly") << DeviceBox::Weekly << 1008 << u"   Weekly"_s;
    }

    void boxesCarryTheirIdsAndTexts() {
        QFETCH(DeviceBox, box);
        QFETCH(int, id);
        QFETCH(QString, text);
        const auto dialog = makeDialog();
        PictureButton* button = dialog->box(box);
        QVERIFY(button);
        // A missing property reads as 0, which matches none of the ids in the table.
        QCOMPARE(button->property("controlId").toInt(), id);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->kind(), PictureButton::Kind::CheckBox);
        // The outer parentheses keep the preprocessor from taking the commas in the braces as
        // macro argument separators.
        QCOMPARE(button->pictureIds(), (PictureButton::PictureIds{154, 156, 158}));
    }

    void otherControls() {
        const auto dialog = makeDialog();
        QCOMPARE(dialog->windowTitle(), u"Upload"_s);
        // There is no box for AllClear here, so box() answers null for it.
        QVERIFY(!dialog->box(DeviceBox::AllClear));
        QCOMPARE(dialog->okButton()->text(), u"Receive"_s);
        QVERIFY(dialog->okButton()->isDefault());
        QCOMPARE(dialog->cancelButton()->text(), u"Cancel"_s);
        QProgressBar* progress = dialog->progressBar();
        QCOMPARE(progress->property("controlId").toInt(), 1018);
        QCOMPARE(progress->orientation(), Qt::Vertical);
        QCOMPARE(progress->maximum(), 60);
        QLabel* countdown = dialog->countdownLabel();
        QCOMPARE(countdown->property("controlId").toInt(), 1032);
        QCOMPARE(countdown->text(), u"wait please.."_s);
        // isHidden also works on a dialog not yet shown; isVisible would be false here whether or
        // not the label itself was hidden.
        QVERIFY(countdown->isHidden());
        QCOMPARE(progress->parentWidget()->property("title").toString(), u"Status"_s);
        QCOMPARE(dialog->box(DeviceBox::Weekly)->parentWidget()->property("title").toString(),
                 u"Select the Day"_s);
        QCOMPARE(m_messages.shown, std::vector<std::string>{"Serial Port Open Fail"});
    }

    void cancelWithATickedBoxCountsDownOnTheLabel() {
        const auto dialog = makeDialog(0.2); // ticks of 200 ms: each text stays a while
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QVERIFY(test::showDialog(*dialog));
        // A ticked box is what makes Cancel count down; with none ticked the dialog closes at
        // once, as the Escape test shows.
        QTest::mouseClick(dialog->box(DeviceBox::Monday), Qt::LeftButton, {}, test::kOnBoxPicture);

        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QLabel* countdown = dialog->countdownLabel();
        QVERIFY(countdown->isVisible());
        QCOMPARE(countdown->text(), u"wait please.."_s);
        QCOMPARE(finished.count(), 0);
        QTRY_COMPARE(countdown->text(), u"wait please.. 9sec"_s);
        // The close box asks the same and is refused while the countdown runs.
        dialog->close();
        QVERIFY(dialog->isVisible());
        // From 9sec down to 0sec takes nine more ticks, about 1.8 s at 200 ms, so ten seconds
        // leaves room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(countdown->text(), u"wait please.. 0sec"_s);
    }

    void escapeWithNoBoxTickedClosesAtOnce() {
        const auto dialog = makeDialog();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QVERIFY(test::showDialog(*dialog));
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(dialog->countdownLabel()->isHidden());
    }

    // Monday's image is damaged. While "Line Error" is open (a nested event
    // loop, long enough for several response ticks) the exchange must not move
    // on: Tuesday is requested only after the message is closed.
    void lineErrorHoldsTheExchangeUntilClosed() {
        // Declared before the dialog so that it is destroyed after it, and the port's other end
        // outlives the dialog.
        test::PtyPair line;
        QVERIFY(line.isValid());
        m_settings->setSerialDevicePath(1, line.slavePath());
        const auto dialog = makeDialog();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QVERIFY(test::showDialog(*dialog));

        QByteArray writtenWhileOpen;
        m_messages.whileOpen = [&](const UserMessage& message) {
            // "Uploading complete" comes through here too and must return at once.
            if (message.text != "Line Error")
                return;
            // 25 progress ticks span two and a half response ticks.
            const int until = dialog->progressBar()->value() + 25;
            // qWaitFor runs the event loop, so the dialog's timers go on ticking behind the open
            // message. The bar's maximum is 60, so the target is reachable if the bar stands at 35
            // or less when the message opens. A failed QVERIFY leaves just this lambda, not the
            // test.
            QVERIFY(QTest::qWaitFor([&] {
                writtenWhileOpen += line.readFromSlave(0);
                return dialog->progressBar()->value() >= until;
            }));
        };
        const auto mondayBefore = test::eventsOf(m_week->weekday(Weekday::Monday));
        test::clickBoxesThenOk(*dialog, {DeviceBox::Monday, DeviceBox::Tuesday});

        QCOMPARE(test::readWhileRunning(line, 4), bytesOf(readRequest('B')));
        ImageBytes damaged = emptyImage();
        // One stray byte in slot 700 of an otherwise empty image is enough for "Line Error".
        damaged[700 * kSlotSize + 4] = 0x41;
        QVERIFY(line.writeToSlave(imageReply('B', damaged)));

        QCOMPARE(test::readWhileRunning(line, 4), bytesOf(readRequest('C')));
        QCOMPARE(m_messages.shown, std::vector<std::string>{"Line Error"});
        // Bytes sent too early were drained into this buffer, so a premature request for Tuesday
        // would show up here and be missing from the read above.
        QVERIFY(writtenWhileOpen.isEmpty());

        TransferImage tuesday;
        // Saturday's events go out as Tuesday's reply, so the check at the end can tell a received
        // day from one left as it was.
        tuesday.loadWeekday(test::sampleWeek()->weekday(Weekday::Saturday));
        QVERIFY(line.writeToSlave(imageReply('C', tuesday.image())));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(m_messages.shown, (std::vector<std::string>{"Line Error", "Uploading complete"}));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(dialog->replacedAnyWeekday());
        QCOMPARE(test::eventsOf(m_week->weekday(Weekday::Monday)), mondayBefore);
        QCOMPARE(test::eventsOf(m_week->weekday(Weekday::Tuesday)),
                 test::eventsOf(test::sampleWeek()->weekday(Weekday::Saturday)));
        // The week now shows the day that was received last without an error.
        QCOMPARE(m_week->current(), Weekday::Tuesday);
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::TestUploadDialog)
#include "UploadDialogTest.moc"
