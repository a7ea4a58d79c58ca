// Download and Upload end to end: the real dialogs on the offscreen platform,
// the real serial port over a pty, and the device simulator at the far end.
#include "TransferTestSupport.h"

#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"
#include "adapters/settings/AppSettings.h"
#include "gui/device/DownloadDialog.h"
#include "gui/device/UploadDialog.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <string>
#include <variant>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Timer intervals at a twentieth: a response tick every 50 ms. The simulator
// answers at once (--fast), well inside the eleven ticks.
constexpr double kTimerScale = 0.05;
// Milliseconds, and not scaled like the dialogs' timers: it only bounds how long a failing test
// hangs.
constexpr int kWait = 20000;

// Keeps order and duplicates, so comparing with a list also catches a box too many or one in the
// wrong place.
QStringList textsOf(const test::RecordingMessageBoxes& boxes) {
    QStringList texts;
    for (const UserMessage& message : boxes.shown)
        texts << QString::fromStdString(message.text);
    return texts;
}

} // namespace

// Each test first starts a simulator, which points port 1 of the settings at its pty, and then
// builds a dialog on those settings, the week and the recording boxes. What is checked is the
// boxes' texts, the dialog's result, and the tables on either side of the line.
class TestTransferE2E final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppSettings> m_settings;
    test::RecordingMessageBoxes m_messages;

    // Starts the simulator and points port 1 at it.
    std::unique_ptr<test::SimulatorProcess>
    startSimulator(test::SimulatorProcess::Options options) {
        // Returns null when the process doesn't start, which callers check with QVERIFY. The port
        // must be set before a dialog is shown, as the dialogs are given the settings and no path.
        auto simulator = std::make_unique<test::SimulatorProcess>();
        if (!simulator->start(options))
            return nullptr;
        m_settings->setSerialDevicePath(1, simulator->devicePath());
        return simulator;
    }

    // Runs a Download or an Upload of the boxes to its end; the dialog's result.
    template <class Dialog, class Tables>
    int runToEnd(Tables& tables, std::initializer_list<DeviceBox> boxes) {
        // Gives -1 when the dialog never shows or isn't finished within kWait, a value that
        // neither Accepted (1) nor Rejected (0) can be mistaken for.
        Dialog dialog(tables, 19200, *m_settings, m_messages, nullptr, kTimerScale);
        QSignalSpy finished(&dialog, &QDialog::finished);
        if (!test::showDialog(dialog))
            return -1;
        test::clickBoxesThenOk(dialog, boxes);
        if (!QTest::qWaitFor([&] { return finished.count() > 0; }, kWait))
            return -1;
        return dialog.result();
    }
    // Tables is deduced as const WeekTables here and as WeekTables for upload(), so one body
    // serves a dialog that reads the week and one that fills it.
    int download(const WeekTables& tables, std::initializer_list<DeviceBox> boxes) {
        return runToEnd<DownloadDialog>(tables, boxes);
    }
    int upload(WeekTables& tables, std::initializer_list<DeviceBox> boxes) {
        return runToEnd<UploadDialog>(tables, boxes);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The directory lives on
    // between them, so tests use file names of their own; the settings object and the recorded
    // boxes start afresh.
    void init() {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<AppSettings>(m_dir.filePath(u"settings.ini"_s));
        m_messages.shown.clear();
    }

    void weekGoesDownAndComesBackUnchanged() {
        const QString dump = m_dir.filePath(u"week.txt"_s);
        test::SimulatorProcess::Options options;
        options.dumpFile = dump;
        auto simulator = startSimulator(options);
        QVERIFY(simulator);
        const auto week = test::sampleWeek();

        QCOMPARE(download(*week, {DeviceBox::Weekly}), int(QDialog::Accepted));
        QCOMPARE(textsOf(m_messages), QStringList{u"Downloading complete"_s});
        QCOMPARE(m_messages.shown.front().title, "QM530");
        QCOMPARE(m_messages.shown.front().icon, UserMessage::Icon::Information);

        // Into an empty program.
        m_messages.shown.clear();
        auto received = std::make_unique<WeekTables>();
        QCOMPARE(upload(*received, {DeviceBox::Weekly}), int(QDialog::Accepted));
        QCOMPARE(textsOf(m_messages), QStringList{u"Uploading complete"_s});
        for (Weekday day : kAllWeekdays) {
            const auto name = weekdayName(day);
            QVERIFY2(test::eventsOf(received->weekday(day)) == test::eventsOf(week->weekday(day)),
                     name.data());
        }
        QCOMPARE(received->current(), Weekday::Sunday); // read last
        // Two empty weeks would pass the loop above as well; this makes sure that a large table
        // really made the trip.
        QVERIFY(test::eventsOf(received->weekday(Weekday::Wednesday)).size() > 200);
    }

    void allClearEmptiesEveryDeviceTable() {
        // The device starts with an event in each of its eight tables.
        ScheduleEvent tenOClock;
        tenOClock.Time = "           10:00";
        tenOClock.MelodyVoice = "Melody";
        tenOClock.Selection = "5";
        tenOClock.ch1 = "1";
        tenOClock.ch2 = tenOClock.ch3 = tenOClock.ch4 = "0";
        test::DeviceWeek full;
        // Each of the tables gets the same one-event list, so any table the clear skips keeps its
        // 10:00 and shows up by letter.
        full.fill({tenOClock});
        const QString load = m_dir.filePath(u"full.txt"_s);
        const QString dump = m_dir.filePath(u"cleared.txt"_s);
        QVERIFY(test::writeSimulatorTables(load, full));
        test::SimulatorProcess::Options options;
        options.loadFile = load;
        options.dumpFile = dump;
        auto simulator = startSimulator(options);
        QVERIFY(simulator);
        // Shows that the tables are full to begin with; otherwise empty ones at the end would
        // prove nothing.
        QTRY_VERIFY(test::readSimulatorDump(dump) == full); // written just after it names its pty

        const auto week = test::sampleWeek(); // ALL Clear sends none of it
        // Monday is ticked too and has events in the sample week, yet its table must also end up
        // empty.
        QCOMPARE(download(*week, {DeviceBox::Monday, DeviceBox::AllClear}), int(QDialog::Accepted));

        QCOMPARE(textsOf(m_messages), QStringList{u"Downloading complete"_s});
        const auto cleared = test::readSimulatorDump(dump);
        QVERIFY(cleared);
        for (std::size_t table = 0; table < cleared->size(); ++table)
            QVERIFY2((*cleared)[table].empty(), qPrintable(QString(QChar('A' + int(table)))));
    }

    // A device table holding a slot the program never writes: the Upload
    // leaves it out and its closing message says so.
    void uploadSaysHowManySlotsItLeftOut() {
        const QString load = m_dir.filePath(u"odd.txt"_s);
        {
            // The block closes the file, which flushes it before the simulator loads it.
            QFile file(load);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Two rows go in: a slot given as six raw values, and an ordinary event. One is left
            // out, so the count below is 1.
            file.write("[B]\n00:07 raw 24 30 40 20 30 40\n07:59 Melody 300 ON 1000\n");
        }
        test::SimulatorProcess::Options options;
        options.loadFile = load;
        auto simulator = startSimulator(options);
        QVERIFY(simulator);
        auto received = std::make_unique<WeekTables>();
        QCOMPARE(upload(*received, {DeviceBox::Monday}), int(QDialog::Accepted));
        QCOMPARE(textsOf(m_messages),
                 QStringList{u"Uploading complete\n\n1 slot holds neither a sound nor an AC "
                             "switch and was left out."_s});
        QCOMPARE(received->weekday(Weekday::Monday).count(), 1);
        QCOMPARE(received->weekday(Weekday::Monday).row(1).Time, "           07:59");
    }

    void faultModesShowTheirMessages_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("isUpload");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("result"); // -1: the dialog waits for Cancel

        // The dialog's result tells how it closed and not whether the transfer worked: a silent
        // device still ends in Accepted.
        const int ok = QDialog::Accepted;
        // The one row that leaves the dialog open after its message, so the test has to cancel it.
        QTest::newRow("download, refused")
            << u"refuse"_s << false << QStringList{u"Failed"_s} << -1;
        QTest::newRow("download, silent")
            << u"silent"_s << false << QStringList{u"Make no Response"_s} << ok;
        QTest::newRow("download, stray bytes before the acknowledgement")
            << u"stray"_s << false << QStringList{u"Make no Response"_s} << ok;
        QTest::newRow("download, hang-up in the reply")
            << u"hangup"_s << false << QStringList{u"Make no Response"_s} << ok;
        // Pieces are no fault to the dialog: it must join them into one reply.
        QTest::newRow("download, reply in pieces")
            << u"chunked"_s << false << QStringList{u"Downloading complete"_s} << ok;
        QTest::newRow("upload, silent")
            << u"silent"_s << true << QStringList{u"Communication error"_s} << ok;
        // One box ticked, two messages in order: the weekday's error first, then the closing
        // message, which comes even though Monday stays as it was.
        QTest::newRow("upload, damaged image")
            << u"damaged-image"_s << true << QStringList{u"Line Error"_s, u"Uploading complete"_s}
            << ok;
        QTest::newRow("upload, short image")
            << u"short-image"_s << true << QStringList{u"Line Error"_s, u"Uploading complete"_s}
            << ok;
        QTest::newRow("upload, stray bytes before the image")
            << u"stray"_s << true << QStringList{u"Line Error"_s, u"Uploading complete"_s} << ok;
        QTest::newRow("upload, hang-up in the image")
            << u"hangup"_s << true << QStringList{u"Communication error"_s} << ok;
    }

    void faultModesShowTheirMessages() {
        QFETCH(QString, fault);
        QFETCH(bool, isUpload);
        QFETCH(QStringList, messages);
        QFETCH(int, result);
        test::SimulatorProcess::Options options;
        options.fault = fault;
        auto simulator = startSimulator(options);
        QVERIFY(simulator);
        auto week = test::sampleWeek();
        // A copy taken before the dialog gets the week by reference, as the yardstick for the last
        // check.
        const auto mondayBefore = test::eventsOf(week->weekday(Weekday::Monday));

        std::unique_ptr<QDialog> dialog;
        if (isUpload) {
            auto upload = std::make_unique<UploadDialog>(*week, 19200, *m_settings, m_messages,
                                                         nullptr, kTimerScale);
            QVERIFY(test::showDialog(*upload));
            test::clickBoxesThenOk(*upload, {DeviceBox::Monday});
            dialog = std::move(upload);
        } else {
            auto download = std::make_unique<DownloadDialog>(*week, 19200, *m_settings, m_messages,
                                                             nullptr, kTimerScale);
            QVERIFY(test::showDialog(*download));
            test::clickBoxesThenOk(*download, {DeviceBox::Monday});
            dialog = std::move(download);
        }
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QTRY_COMPARE_WITH_TIMEOUT(textsOf(m_messages), messages, kWait);
        if (result < 0) {
            QVERIFY(dialog->isVisible());
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            // Escape rejects the dialog, so the row's -1 turns into the result that the shared
            // checks below expect.
            result = QDialog::Rejected;
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWait);
        QCOMPARE(dialog->result(), result);
        // A failed read leaves the weekday as it was.
        QCOMPARE(test::eventsOf(week->weekday(Weekday::Monday)), mondayBefore);
    }

    // The device goes away in the middle of an exchange, at either speed: the
    // port closes, the dialog says why and the exchange ends at once with its
    // message instead of waiting out its eleven response ticks.
    void aDeviceThatGoesAwayEndsTheExchangeAtOnce_data() {
        QTest::addColumn<bool>("isUpload");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QString>("message");
        // Both directions run at both speeds, since the speed sets how long the frame takes and so
        // when the device is killed.
        for (int baud : {9600, 19200}) {
            QTest::addRow("download at %d", baud) << false << baud << u"Make no Response"_s;
            QTest::addRow("upload at %d", baud) << true << baud << u"Communication error"_s;
        }
    }
    void aDeviceThatGoesAwayEndsTheExchangeAtOnce() {
        QFETCH(bool, isUpload);
        QFETCH(int, baud);
        QFETCH(QString, message);
        test::SimulatorProcess::Options options;
        options.fast = false; // the image takes seconds on the line
        options.baud = baud;
        // The silent fault keeps back the acknowledgement, so the Download is still waiting when
        // the device goes. An Upload needs no fault: it is cut off during its first image.
        if (!isUpload)
            options.fault = u"silent"_s;
        auto simulator = startSimulator(options);
        QVERIFY(simulator);
        auto week = test::sampleWeek();
        const auto mondayBefore = test::eventsOf(week->weekday(Weekday::Monday));
        // Real one-second ticks: the time-out would come eleven seconds after Send.
        std::unique_ptr<QDialog> dialog;
        QLabel* portStatus = nullptr;
        if (isUpload) {
            auto upload = std::make_unique<UploadDialog>(*week, baud, *m_settings, m_messages);
            QVERIFY(test::showDialog(*upload));
            // Tuesday is still to come when the device goes, so the single message expected later
            // also shows that the rest isn't tried.
            test::clickBoxesThenOk(*upload, {DeviceBox::Monday, DeviceBox::Tuesday});
            // Fetched before the move, since a QDialog pointer has no portStatus(). The label
            // stays valid because the move hands over the same dialog.
            portStatus = upload->portStatus();
            dialog = std::move(upload);
        } else {
            auto download = std::make_unique<DownloadDialog>(*week, baud, *m_settings, m_messages);
            QVERIFY(test::showDialog(*download));
            test::clickBoxesThenOk(*download, {DeviceBox::Monday, DeviceBox::Tuesday});
            portStatus = download->portStatus();
            dialog = std::move(download);
        }
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        // The device sees a schedule frame once all of it has come down the
        // line: 8644 bytes of 10 bits.
        const int frameMs = 8644 * 10 * 1000 / baud;
        QVERIFY(simulator->waitForLine(isUpload ? u"sent table"_s : u"silent: ignored"_s,
                                       frameMs + 5000));
        // The exchange must still be open at this point, or the message below would have some
        // other cause than the kill.
        QVERIFY(m_messages.shown.empty());
        simulator->kill();
        // For a Download at 19200 the frame is in after about 4.5 s, so these 3 s end at about 7.5
        // s, ahead of the eleven-second time-out.
        QTRY_COMPARE_WITH_TIMEOUT(textsOf(m_messages), QStringList{message}, 3000);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(portStatus->text().contains(simulator->devicePath()));
        QVERIFY(portStatus->text().contains(u"went away"_s));
        QCOMPARE(test::eventsOf(week->weekday(Weekday::Monday)), mondayBefore);
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::TestTransferE2E)
#include "TransferEndToEndTest.moc"
