// The view's Download and Upload commands with the real dialogs (modal, real
// timers) against the simulator: what the view does before and after them.
#include "TransferTestSupport.h"

#include "CommandsWithView.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedFileChooser.h"
#include "TestEnvironment.h"
#include "adapters/settings/AppSettings.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"
#include "gui/device/DownloadDialog.h"
#include "gui/device/UploadDialog.h"
#include "gui/files/ScheduleFileCommands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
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

        bool driven = false;
        whenOpen<DownloadDialog>(
            [](DownloadDialog& dialog) {
                test::clickBoxesThenOk(dialog, {DeviceBox::Monday});
                return true;
            },
            driven);
        m_window->commands().device().download();
        QVERIFY(driven);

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

        bool driven = false;
        whenOpen<UploadDialog>(
            [](UploadDialog& dialog) {
                test::clickBoxesThenOk(dialog, {DeviceBox::Tuesday, DeviceBox::Saturday});
                return true;
            },
            driven);
        m_window->commands().device().upload();
        QVERIFY(driven);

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

        bool driven = false;
        whenOpen<UploadDialog>(
            [](UploadDialog& dialog) {
                test::clickBoxesThenOk(dialog, {DeviceBox::Wednesday});
                return true;
            },
            driven);
        m_window->commands().device().upload();
        QVERIFY(driven);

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

        bool driven = false;
        whenOpen<UploadDialog>(
            [](UploadDialog& dialog) {
                test::clickBoxesThenOk(dialog, {DeviceBox::Monday});
                return true;
            },
            driven);
        m_window->commands().device().upload();
        QVERIFY(driven);

        QCOMPARE(state().tables.current(), Weekday::Monday);
        const auto sunday = test::eventsOf(state().tables.weekday(Weekday::Sunday));
        QCOMPARE(sunday.size(), 2u);
        QCOMPARE(sunday.at(1).Time, std::string(11, ' ') + "15:33");
        QCOMPARE(sunday.at(1).Selection, std::string("5"));
    }

    // Verify: the weekdays sent are read back into tables of their own and
    // compared; the week in the window is not touched.
    void verifyReadsTheSentWeekdaysBack() {
        QVERIFY(startSimulator());
        showSampleWeek(Weekday::Monday);
        m_settings->setVerifyAfterDownload(true);
        const auto before = test::eventsOf(state().tables.weekday(Weekday::Monday));

        bool driven = false;
        whenOpen<DownloadDialog>(
            [](DownloadDialog& dialog) {
                if (!dialog.verifyWanted())
                    return false; // the box shows the kept setting
                test::clickBoxesThenOk(dialog, {DeviceBox::Monday, DeviceBox::Tuesday});
                return true;
            },
            driven);
        m_window->commands().device().download();
        QVERIFY(driven);

        QStringList texts;
        for (const UserMessage& message : m_messages.shown)
            texts.append(QString::fromStdString(message.text));
        QCOMPARE(texts, (QStringList{u"Downloading complete"_s,
                                     u"Verified: Monday, Tuesday match the device."_s}));
        QCOMPARE(test::eventsOf(state().tables.weekday(Weekday::Monday)), before);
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
};

} // namespace qm530

QM530_TEST_MAIN(qm530::TestTransferViaView)
#include "TransferViewTest.moc"
