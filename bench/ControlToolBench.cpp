// Wall time of qm530ctl sending a full week with and without --verify, as a
// user runs it: the real program against the simulator emulating 19200 bit/s.
// The read-back costs one more pass over the line, so send --verify should take
// at most about twice as long as send alone (the target is 2.05x), and both
// are reported against the line time of seven images.
#include "SimulatorProcess.h"
#include "TransferTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;

namespace {

constexpr int kBaud = 19200;
constexpr double kLineSeconds = 7.0 * 8644 * 10 / kBaud;
constexpr double kTargetRatio = 2.05;

// Seconds until qm530ctl ended with exit 0, or a negative value.
double timeTool(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(QM530CTL_PATH), arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

// The sample week as the simulator's tables text.
bool writeDeviceFile(const QString& path) {
    return test::writeSimulatorTables(path, test::deviceWeekOf(*test::sampleWeek()));
}

void BM_SendWeekWithAndWithoutVerify(benchmark::State& state) {
    QTemporaryDir dir;
    const QString deviceFile = dir.filePath(u"device.txt"_s);
    const QString week = dir.filePath(u"week.mdb"_s);
    // The schedule file, read from a simulator without line time.
    test::SimulatorProcess source;
    if (!writeDeviceFile(deviceFile) || !source.start({u"--fast"_s, u"--load"_s, deviceFile}) ||
        timeTool({u"--port"_s, source.devicePath(), u"receive"_s, week}) < 0) {
        state.SkipWithError("cannot make the schedule file");
        return;
    }
    test::SimulatorProcess::Options options;
    options.fast = false;
    options.baud = kBaud;
    test::SimulatorProcess device;
    if (!device.start(options)) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    const QStringList send{u"--port"_s, device.devicePath(), u"send"_s, week};
    for (auto _ : state) {
        const double alone = timeTool(send);
        const double verified = timeTool(send + QStringList{u"--verify"_s});
        if (alone < 0 || verified < 0) {
            state.SkipWithError("a send did not complete");
            return;
        }
        state.SetIterationTime(alone + verified);
        state.counters["line_s"] = kLineSeconds;
        state.counters["send_s"] = alone;
        state.counters["verify_s"] = verified;
        state.counters["send_per_line"] = alone / kLineSeconds;
        state.counters["verify_per_line"] = verified / kLineSeconds;
        state.counters["verify_per_send"] = verified / alone;
        if (verified / alone > kTargetRatio)
            state.SkipWithError("send --verify takes more than 2.05 times a send alone");
    }
}
BENCHMARK(BM_SendWeekWithAndWithoutVerify)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
