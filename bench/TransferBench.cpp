// Wall time of a full-week Download and a full-week Upload through the real
// dialogs, the real serial port and the simulator emulating 19200 bit/s, with
// the dialogs' real timers. The line time of seven images is the floor; each
// weekday then waits for the next response tick, so the ratio stays near 1.1.
#include "TransferTestSupport.h"

#include "RecordingMessageBoxes.h"
#include "adapters/settings/AppSettings.h"
#include "gui/device/DownloadDialog.h"
#include "gui/device/UploadDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;

namespace {

constexpr int kBaud = 19200;
constexpr double kLineSeconds = 7.0 * 8644 * 10 / kBaud;
constexpr int kLongestRun = 120000;

struct Bench {
    QTemporaryDir dir;
    AppSettings settings{dir.filePath(u"settings.ini"_s)};
    test::RecordingMessageBoxes messages;

    std::unique_ptr<test::SimulatorProcess> startSimulator(const QString& loadFile = {}) {
        test::SimulatorProcess::Options options;
        options.fast = false;
        options.baud = kBaud;
        options.loadFile = loadFile;
        auto simulator = std::make_unique<test::SimulatorProcess>();
        if (!simulator->start(options))
            return nullptr;
        settings.setSerialDevicePath(1, simulator->devicePath());
        return simulator;
    }

    // Ticks Weekly, presses the default button and returns the seconds until
    // the dialog has closed, or a negative value when it did not close in time
    // or said anything but the completion.
    template <class Dialog> double runWeek(Dialog& dialog, const char* completion) {
        messages.shown.clear();
        QSignalSpy finished(&dialog, &QDialog::finished);
        if (!test::showDialog(dialog))
            return -1;
        QTest::mouseClick(dialog.box(DeviceBox::Weekly), Qt::LeftButton, {}, test::kOnBoxPicture);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return finished.count() > 0; }, kLongestRun))
            return -1;
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (messages.shown.size() != 1 || messages.shown.front().text != completion)
            return -1;
        return seconds;
    }
};

void report(benchmark::State& state, double seconds) {
    if (seconds < 0) {
        state.SkipWithError("the transfer did not complete");
        return;
    }
    state.SetIterationTime(seconds);
    state.counters["line_s"] = kLineSeconds;
    state.counters["ratio"] = seconds / kLineSeconds;
}

void BM_FullWeekDownload(benchmark::State& state) {
    Bench bench;
    const auto simulator = bench.startSimulator();
    const auto week = test::sampleWeek();
    for (auto _ : state) {
        DownloadDialog dialog(*week, kBaud, bench.settings, bench.messages);
        report(state, simulator ? bench.runWeek(dialog, "Downloading complete") : -1);
    }
}

void BM_FullWeekUpload(benchmark::State& state) {
    Bench bench;
    const auto week = test::sampleWeek();
    const QString load = bench.dir.filePath(u"week.txt"_s);
    if (!test::writeSimulatorTables(load, test::deviceWeekOf(*week))) {
        state.SkipWithError("cannot write the simulator's tables");
        return;
    }
    const auto simulator = bench.startSimulator(load);
    for (auto _ : state) {
        auto received = std::make_unique<WeekTables>();
        UploadDialog dialog(*received, kBaud, bench.settings, bench.messages);
        double seconds = simulator ? bench.runWeek(dialog, "Uploading complete") : -1;
        for (Weekday day : kAllWeekdays)
            if (test::eventsOf(received->weekday(day)) != test::eventsOf(week->weekday(day)))
                seconds = -1;
        report(state, seconds);
    }
}

BENCHMARK(BM_FullWeekDownload)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullWeekUpload)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    // The dialogs need a window system; none is needed to look at them here.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
