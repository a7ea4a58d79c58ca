// The view's Download and Upload commands with the real dialogs (modal, real
// timers) against the simulator: what the view does before and after them.
#include "TransferTestSupport.h"

#include "CommandsWithView.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedFileChooser.h"
#include "TestEnvironment.h"
#include "adapters/settings/AppSettings.h"
#include "core/editing/ScheduleState.h"
#include "core/protocol/DeviceFrames.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/TableListSync.h"
#include "gui/device/DownloadDialog.h"
#include "gui/device/UploadDialog.h"
#include "gui/files/ScheduleFileCommands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <variant>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

constexpr int kWait = 20000;

// Runs drive on the dialog the command opens, from inside its modal loop.
// drive returns false when something it waited for never happened.
template <class Dialog> void whenOpen(std::function<bool(Dialog&)> drive, bool& driven) {
    QTimer::singleShot(0, [drive = std::move(drive), &driven] {
        Dialog* dialog = nullptr;
        const bool up = QTest::qWaitFor(
            [&] { return (dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())); },
            kWait);
        driven = up && drive(*dialog);
        // Whatever happened, leave no dialog behind to block the test.
        if (dialog && dialog->isVisible() && !driven)
            dialog->done(QDialog::Rejected);
    });
}

// Ticks the boxes and sends the dialog that the command opens; true when it was driven.
template <class Dialog>
bool tickThenOk(const std::vector<DeviceBox>& boxes, const std::function<void()>& command) {
    bool driven = false;
    whenOpen<Dialog>(
        [boxes](Dialog& dialog) {
            test::clickBoxesThenOk(dialog, boxes);
            return true;
        },
        driven);
    command();
    return driven;
}

QStringList textsOf(const std::vector<UserMessage>& messages) {
    QStringList texts;
    for (const UserMessage& message : messages)
        texts.append(QString::fromStdString(message.text));
    return texts;
}

QByteArray bytesOf(std::span<const std::uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Plays the device on the master side of a pty: keeps each schedule frame's
// image and acknowledges it, and answers a read request with the image it
// keeps, unless told to change one on its way back.
class ScriptedDevice final : public QObject {
public:
    explicit ScriptedDevice(test::PtyPair& line)
        : m_line(line) {
        connect(&m_poll, &QTimer::timeout, this, &ScriptedDevice::poll);
        m_poll.start(5);
    }

    void tellTheTruth() {
        m_addedEvent.clear();
        m_cut.clear();
    }
    // The read-back of this table holds one more event, at this minute.
    void addEventOnReadBack(char letter, std::size_t minute) { m_addedEvent[letter] = minute; }
    // The read-back of this table stops half way.
    void cutReadBack(char letter) { m_cut[letter] = true; }

private:
    void poll() {
        m_input += m_line.readFromSlave(0);
        while (m_input.size() >= 4) {
            const char command = m_input.at(1);
            const char letter = m_input.at(2);
            if (command == '#') {
                if (m_input.size() < qsizetype(kScheduleFrameSize))
                    return;
                ImageBytes image{};
                std::copy_n(m_input.constData() + kImageReplyLead, image.size(),
                            reinterpret_cast<char*>(image.data()));
                m_tables[letter] = image;
                m_input.remove(0, qsizetype(kScheduleFrameSize));
                m_line.writeToSlave(bytesOf(acknowledgement(letter)));
            } else if (command == '!') {
                m_input.remove(0, 4);
                answerRead(letter);
            } else {
                m_input.clear();
            }
        }
    }

    void answerRead(char letter) {
        ImageBytes image = m_tables.count(letter) ? m_tables[letter] : emptyImage();
        if (const auto added = m_addedEvent.find(letter); added != m_addedEvent.end())
            orSlotBits(image, added->second, SlotBits{0x3, 0x8, 42, true});
        QByteArray reply("\x54\x21", 2);
        reply.append(letter);
        reply.append(bytesOf(image));
        if (m_cut.count(letter))
            reply.truncate(reply.size() / 2);
        reply.append(char(0xFF));
        m_line.writeToSlave(reply);
    }

    test::PtyPair& m_line;
    QTimer m_poll;
    QByteArray m_input;
    std::map<char, ImageBytes> m_tables;
    std::map<char, std::size_t> m_addedEvent;
    std::map<char, bool> m_cut;
};

// Records each message with the window it was shown over.
class ParentRecordingBoxes final : public MessageBoxes {
public:
    void show(const UserMessage& message, QWidget* parent) override {
        shown.push_back(message);
        parents.push_back(parent);
    }
    std::vector<UserMessage> shown;
    std::vector<QWidget*> parents;
};

} // namespace

class TestTransferViaView final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppSettings> m_settings;
    test::RecordingMessageBoxes m_messages;
    std::unique_ptr<test::CommandsWithView> m_window;
    std::unique_ptr<test::SimulatorProcess> m_simulator;
    QString m_dump;

    ScheduleState& state() { return m_window->commands().state(); }

    // The view showing the given weekday of the sample week.
    void showSampleWeek(Weekday shown) {
        const auto week = test::sampleWeek();
        for (Weekday day : kAllWeekdays)
            state().tables.weekday(day) = week->weekday(day);
        state().tables.setCurrent(shown);
        reloadShownWeekday(state().tables, state().list);
    }

    // The simulator holding the sample week.
    bool startSimulatorWithSampleWeek() {
        const QString load = m_dir.filePath(u"week.txt"_s);
        return test::writeSimulatorTables(load, test::deviceWeekOf(*test::sampleWeek())) &&
               startSimulator(load);
    }

    bool startSimulator(const QString& load = {}) {
        test::SimulatorProcess::Options options;
        options.loadFile = load;
        options.dumpFile = m_dump;
        m_simulator = std::make_unique<test::SimulatorProcess>();
        if (!m_simulator->start(options))
            return false;
        m_settings->setSerialDevicePath(1, m_simulator->devicePath());
        return true;
    }

private Q_SLOTS:
    void init() {
        m_settings = std::make_unique<AppSettings>(m_dir.filePath(u"settings.ini"_s));
        m_messages.shown.clear();
        m_window = std::make_unique<test::CommandsWithView>(m_messages, *m_settings);
        m_dump = m_dir.filePath(u"device.txt"_s);
    }

    void cleanup() {
        m_window.reset();
        m_simulator.reset();
    }

    // The list's edits that were not committed yet go to the device.
    void downloadCommitsTheListFirst() {
        QVERIFY(startSimulator());
        showSampleWeek(Weekday::Monday);
        QCOMPARE(state().list.size(), 3);
        state().list.erase(0); // not committed

        QVERIFY(tickThenOk<DownloadDialog>({DeviceBox::Monday},
                                           [&] { m_window->commands().device().download(); }));

        QCOMPARE(m_messages.shown.size(), 1u);
        QCOMPARE(m_messages.shown.front().text, "Downloading complete");
        QCOMPARE(state().tables.weekday(Weekday::Monday).count(), 2);
        const auto onDevice = test::readSimulatorDump(m_dump);
        QVERIFY(onDevice);
        QCOMPARE((*onDevice)[std::size_t('B' - 'A')].size(), 2u);
        QCOMPARE((*onDevice)[std::size_t('B' - 'A')],
                 test::eventsOf(state().tables.weekday(Weekday::Monday)));
    }

    void uploadEndingWithOkShowsTheWeekdayReadLast() {
        QVERIFY(startSimulatorWithSampleWeek());
        state().tables.setCurrent(Weekday::Monday);
        state().list.clear(); // an empty program

        QVERIFY(tickThenOk<UploadDialog>({DeviceBox::Tuesday, DeviceBox::Saturday},
                                         [&] { m_window->commands().device().upload(); }));

        QCOMPARE(m_messages.shown.size(), 1u);
        QCOMPARE(m_messages.shown.front().text, "Uploading complete");
        QCOMPARE(state().tables.current(), Weekday::Saturday);
        QCOMPARE(state().list.size(), test::sampleWeek()->weekday(Weekday::Saturday).count());
    }

    // Cancel while the last ticked weekday is in flight closes at once; Monday
    // was replaced before, so the view reloads and shows it.
    void uploadCancelledAfterAReplacedWeekdayReloads() {
        QVERIFY(startSimulatorWithSampleWeek());
        state().tables.setCurrent(Weekday::Wednesday);
        state().list.clear(); // stands for edits that were not committed

        bool driven = false;
        whenOpen<UploadDialog>(
            [](UploadDialog& dialog) {
                test::clickBoxesThenOk(dialog, {DeviceBox::Monday, DeviceBox::Tuesday});
                if (!QTest::qWaitFor([&] { return dialog.replacedAnyWeekday(); }, kWait))
                    return false;
                QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
                return true;
            },
            driven);
        m_window->commands().device().upload();
        QVERIFY(driven);

        QVERIFY(m_messages.shown.empty());
        QCOMPARE(state().tables.current(), Weekday::Monday);
        QCOMPARE(state().list.size(), test::sampleWeek()->weekday(Weekday::Monday).count());
    }

    void uploadCancelledBeforeAnythingWasReadKeepsTheList() {
        QVERIFY(startSimulatorWithSampleWeek());
        showSampleWeek(Weekday::Friday);
        state().list.clear(); // not committed; a reload would bring the row back

        bool driven = false;
        whenOpen<UploadDialog>(
            [](UploadDialog& dialog) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                return true;
            },
            driven);
        m_window->commands().device().upload();
        QVERIFY(driven);

        QCOMPARE(state().list.size(), 0);
        QCOMPARE(state().tables.current(), Weekday::Friday);
        QCOMPARE(state().tables.weekday(Weekday::Friday).count(), 0); // committed first
    }

    // An empty weekday read into an empty one changes no table: the list shows
    // it, but the week is not modified and there is nothing to undo.
    void uploadOfAnEmptyWeekdayIsNoStep() {
        QVERIFY(startSimulator()); // a device with nothing on it
        showSampleWeek(Weekday::Monday);
        state().tables.weekday(Weekday::Wednesday).setCount(0);
        ScheduleDocument& document = m_window->commands().document();

        QVERIFY(tickThenOk<UploadDialog>({DeviceBox::Wednesday},
                                         [&] { m_window->commands().device().upload(); }));

        QCOMPARE(m_messages.shown.size(), 1u);
        QCOMPARE(m_messages.shown.front().text, "Uploading complete");
        QCOMPARE(state().tables.current(), Weekday::Wednesday);
        QCOMPARE(state().list.size(), 0);
        QVERIFY(!document.history().canUndo());
        QVERIFY(!document.isModified());
    }

    // Upload replaces another weekday and shows it: the shown weekday's edits
    // were committed before, so the inserted row is still in its table.
    void uploadCommitsTheListFirst() {
        QVERIFY(startSimulatorWithSampleWeek());
        showSampleWeek(Weekday::Sunday);
        ListRow inserted;
        inserted.cell(ListColumn::AmPm) = "PM";
        inserted.cell(ListColumn::Time) = "03:33";
        inserted.cell(ListColumn::MelodyVoice) = "Melody";
        inserted.cell(ListColumn::Selection) = "5";
        state().list.append(inserted); // not committed

        QVERIFY(tickThenOk<UploadDialog>({DeviceBox::Monday},
                                         [&] { m_window->commands().device().upload(); }));

        QCOMPARE(state().tables.current(), Weekday::Monday);
        const auto sunday = test::eventsOf(state().tables.weekday(Weekday::Sunday));
        QCOMPARE(sunday.size(), 2u);
        QCOMPARE(sunday.at(1).Time, std::string(11, ' ') + "15:33");
        QCOMPARE(sunday.at(1).Selection, std::string("5"));
    }

    // Download with Verify against the simulator: one flow, one result. The
    // read-back's own boxes ("Downloading complete", "Line Error") never show;
    // the verdict names each weekday that could not be read back, and its
    // headline is the status line. The week in the window is not touched.
    void verifyEndsInOneVerdict_data() {
        QTest::addColumn<int>("baud");
        QTest::addColumn<bool>("lineTime");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("verdict");
        QTest::addRow("match at 9600")
            << 9600 << true << QString() << u"Sent and verified: Monday matches the device."_s;
        QTest::addRow("match at 19200")
            << 19200 << true << QString() << u"Sent and verified: Monday matches the device."_s;
        const QString unread = u"Sent, but Monday could not be read back.\n"
                               u"Monday could not be read back: its image arrived damaged or "
                               u"cut short (Line Error)."_s;
        QTest::addRow("damaged read-back at 9600") << 9600 << false << u"damaged-image"_s << unread;
        QTest::addRow("cut read-back at 19200") << 19200 << false << u"short-image"_s << unread;
    }

    void verifyEndsInOneVerdict() {
        QFETCH(int, baud);
        QFETCH(bool, lineTime);
        QFETCH(QString, fault);
        QFETCH(QString, verdict);
        test::SimulatorProcess::Options options;
        options.fast = !lineTime;
        options.baud = baud;
        options.fault = fault;
        options.dumpFile = m_dump;
        m_simulator = std::make_unique<test::SimulatorProcess>();
        QVERIFY(m_simulator->start(options));
        m_settings->setSerialDevicePath(1, m_simulator->devicePath());
        state().speed.choose(baud == 9600 ? SerialSpeed::Choice::Baud9600
                                          : SerialSpeed::Choice::Baud19200);
        showSampleWeek(Weekday::Monday);
        m_settings->setVerifyAfterDownload(true);
        const auto before = test::eventsOf(state().tables.weekday(Weekday::Monday));
        QSignalSpy status(&m_window->commands().context(), &CommandContext::statusMessage);

        bool driven = false;
        whenOpen<DownloadDialog>(
            [](DownloadDialog& dialog) {
                if (!dialog.verifyWanted())
                    return false; // the box shows the kept setting
                test::clickBoxesThenOk(dialog, {DeviceBox::Monday});
                return true;
            },
            driven);
        m_window->commands().device().download();
        QVERIFY(driven);

        QCOMPARE(textsOf(m_messages.shown), QStringList{verdict});
        QVERIFY(m_messages.shown.front().icon ==
                (fault.isEmpty() ? UserMessage::Icon::Information : UserMessage::Icon::Warning));
        QVERIFY(status.count() >= 2);
        QCOMPARE(status.first().at(0).toString(), QString()); // no earlier verdict meanwhile
        QCOMPARE(status.last().at(0).toString(), verdict.section(u'\n', 0, 0));
        QCOMPARE(test::eventsOf(state().tables.weekday(Weekday::Monday)), before);
        QVERIFY(m_simulator->hasLine(u"sent table B"_s));
    }

    // A device played on a pty that reads back a changed Tuesday, then a cut
    // Monday, then the truth: each run ends in its own verdict, and none of
    // an earlier run stays in the status bar.
    void eachRunEndsInItsOwnVerdict() {
        test::PtyPair line;
        QVERIFY(line.isValid());
        m_settings->setSerialDevicePath(1, line.slavePath());
        ScriptedDevice device(line);
        showSampleWeek(Weekday::Monday);
        m_settings->setVerifyAfterDownload(true);
        QSignalSpy status(&m_window->commands().context(), &CommandContext::statusMessage);

        struct Run {
            std::function<void(ScriptedDevice&)> fault;
            QString verdict;
        };
        const std::vector<Run> runs{
            {[](ScriptedDevice& d) { d.addEventOnReadBack('C', 100); },
             u"Sent, but Tuesday differs from the device.\n"
             u"Tuesday differs at 01:40 (1 minute).\n"
             u"Monday matches the device."_s},
            {[](ScriptedDevice& d) { d.cutReadBack('B'); },
             u"Sent, but Monday could not be read back.\n"
             u"Monday could not be read back: its image arrived damaged or cut short (Line "
             u"Error).\n"
             u"Tuesday matches the device."_s},
            {[](ScriptedDevice&) {}, u"Sent and verified: Monday, Tuesday match the device."_s},
        };
        for (const Run& run : runs) {
            device.tellTheTruth();
            run.fault(device);
            m_messages.shown.clear();
            status.clear();
            QVERIFY(tickThenOk<DownloadDialog>({DeviceBox::Monday, DeviceBox::Tuesday},
                                               [&] { m_window->commands().device().download(); }));
            QCOMPARE(textsOf(m_messages.shown), QStringList{run.verdict});
            QVERIFY(status.count() >= 2);
            QCOMPARE(status.first().at(0).toString(), QString());
            QCOMPARE(status.last().at(0).toString(), run.verdict.section(u'\n', 0, 0));
        }
    }

    // Without Verify the Download says "Downloading complete" as before.
    void withoutVerifyTheDownloadSaysItIsComplete() {
        QVERIFY(startSimulator());
        showSampleWeek(Weekday::Monday);
        m_settings->setVerifyAfterDownload(false);
        QVERIFY(tickThenOk<DownloadDialog>({DeviceBox::Monday},
                                           [&] { m_window->commands().device().download(); }));
        QCOMPARE(textsOf(m_messages.shown), QStringList{u"Downloading complete"_s});
    }

    // Back up device: the seven weekdays go into a new dated file through
    // qm530ctl; the week in the window and the file in use stay.
    void backUpDeviceWritesANewFileAndLeavesTheWeek() {
        QVERIFY(startSimulatorWithSampleWeek());
        state().tables.setCurrent(Weekday::Monday);
        state().list.clear();
        qputenv("PATH", QByteArray(QM530CTL_DIR) + ':' + qgetenv("PATH"));
        QTemporaryDir backups;
        test::ScriptedFileChooser chooser;
        chooser.folderChosen = backups.path();
        m_window->commands().documents().fileCommands().setFileChooser(chooser);

        m_window->commands().device().backUpDevice();

        QCOMPARE(m_messages.shown.size(), 1u);
        QVERIFY2(m_messages.shown.front().icon == UserMessage::Icon::Information,
                 m_messages.shown.front().text.c_str());
        const QStringList made = QDir(backups.path()).entryList({u"qm530-backup-*.mdb"_s});
        QCOMPARE(made.size(), 1);
        QCOMPARE(m_settings->backupFolder(), backups.path());
        QCOMPARE(state().tables.weekday(Weekday::Monday).count(), 0); // untouched here
        QVERIFY(m_window->commands().documents().fileCommands().userFileInUse().isEmpty());
    }

    // While the backup runs its progress shows at once, over the window, and
    // the window's device commands are refused with a message over that
    // progress window; no dialog of theirs opens. The result comes after it.
    void backUpDeviceHoldsTheDeviceCommandsWhileItRuns() {
        QVERIFY(startSimulatorWithSampleWeek());
        qputenv("PATH", QByteArray(QM530CTL_DIR) + ':' + qgetenv("PATH"));
        QTemporaryDir backups;
        test::ScriptedFileChooser chooser;
        chooser.folderChosen = backups.path();
        ParentRecordingBoxes boxes;
        test::CommandsWithView window(boxes, *m_settings);
        window.commands().documents().fileCommands().setFileChooser(chooser);
        DeviceCommands& device = window.commands().device();

        bool progressShownAtOnce = false;
        QWidget* progress = nullptr;
        QStringList openedMeanwhile;
        QTimer::singleShot(0, &window.host(), [&] {
            progress = QApplication::activeModalWidget();
            progressShownAtOnce =
                device.isBackingUp() && qobject_cast<QProgressDialog*>(progress) &&
                progress->isVisible() && progress->windowModality() != Qt::NonModal;
            // Anything that opens now is a device dialog that should not have.
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && modal != progress) {
                    openedMeanwhile << QString::fromLatin1(modal->metaObject()->className());
                    modal->close();
                }
            });
            closer.start(10);
            device.download();
            device.upload();
            device.timeSetting();
        });
        device.backUpDevice();

        QVERIFY(progressShownAtOnce);
        QVERIFY(openedMeanwhile.isEmpty());
        QCOMPARE(boxes.shown.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i) {
            QVERIFY2(QString::fromStdString(boxes.shown[i].text)
                         .contains(u"waits: the device is being backed up"_s),
                     boxes.shown[i].text.c_str());
            QCOMPARE(boxes.parents[i], progress);
        }
        QVERIFY(QString::fromStdString(boxes.shown[0].text).startsWith(u"Download"_s));
        QVERIFY2(boxes.shown[3].icon == UserMessage::Icon::Information,
                 boxes.shown[3].text.c_str());
        QCOMPARE(boxes.parents[3], &window.host());
        QVERIFY(!device.isBackingUp());
        QCOMPARE(QDir(backups.path()).entryList({u"qm530-backup-*.mdb"_s}).size(), 1);
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::TestTransferViaView)
#include "TransferViewTest.moc"
