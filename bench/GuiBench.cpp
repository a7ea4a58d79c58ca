// The main window on the offscreen platform, with full days of 1440 events:
// each step is timed to the list repainted.
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "editing/ScheduleState.h"
#include "mainwindow/MainWindow.h"
#include "schedule/ScheduleView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace qm530;
using namespace qm530::test;

namespace {

std::vector<ScheduleEvent> fullDay(const std::string& sound) {
    std::vector<ScheduleEvent> events;
    for (int minute = 0; minute < ScheduleTable::kMaxEvents; ++minute) {
        char hhmm[8];
        std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", minute / 60, minute % 60);
        events.push_back(tableEvent(hhmm, sound, std::to_string(minute % 999 + 1),
                                    minute % 2 ? "ON" : "OFF", minute % 3 ? "1000" : "0001"));
    }
    return events;
}

void repaint(ScheduleView& view) {
    view.viewport()->repaint();
}

void BM_WeekdaySwitchFullDay(benchmark::State& bench) {
    MainWindowHarness window;
    window.setWeekday(Weekday::Tuesday, fullDay("Voice"));
    window.setWeekday(Weekday::Monday, fullDay("Melody"));
    bool toTuesday = true;
    for (auto _ : bench) {
        window.controller().showWeekday(toTuesday ? Weekday::Tuesday : Weekday::Monday);
        repaint(window.view());
        toTuesday = !toTuesday;
    }
    if (window.rowCount() != ScheduleTable::kMaxEvents)
        bench.SkipWithError("the switch lost rows");
}

void BM_HeaderClickRebuildFullDay(benchmark::State& bench) {
    MainWindowHarness window;
    const std::vector<ScheduleEvent> day = fullDay("Melody");
    for (auto _ : bench) {
        bench.PauseTiming();
        window.setWeekday(Weekday::Monday, {day.rbegin(), day.rend()}); // latest minute first
        bench.ResumeTiming();
        window.controller().rebuildByTime();
        repaint(window.view());
    }
    if (window.rowCount() != ScheduleTable::kMaxEvents)
        bench.SkipWithError("the rebuild lost rows");
}

void BM_PasteFullDay(benchmark::State& bench) {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, fullDay("Melody"));
    window.controller().selectAll();
    window.controller().copy();
    window.setWeekday(Weekday::Tuesday, fullDay("Voice"));
    window.controller().showWeekday(Weekday::Tuesday);
    for (auto _ : bench) {
        window.controller().paste(); // 1440 rows onto a full day: every minute fuses
        repaint(window.view());
    }
    if (window.controller().state().clip.count() != ScheduleTable::kMaxEvents ||
        window.rowCount() != ScheduleTable::kMaxEvents)
        bench.SkipWithError("the paste lost rows");
}

void BM_StartUpToShownWindow(benchmark::State& bench) {
    RecordingMessageBoxes messages;
    QTemporaryDir dir;
    AppSettings settings(dir.filePath(QStringLiteral("settings.ini")));
    for (auto _ : bench) {
        auto app = std::make_unique<TimerApplication>(messages, settings);
        if (!app->start()) {
            bench.SkipWithError("start-up failed");
            break;
        }
        QCoreApplication::processEvents();
        app->mainWindow().repaint();
        bench.PauseTiming();
        app.reset();
        QCoreApplication::processEvents();
        bench.ResumeTiming();
    }
    // A start-up that could not load its template would be quicker and wrong.
    if (!messages.shown.empty())
        bench.SkipWithError(messages.shown.front().text.c_str());
}

BENCHMARK(BM_WeekdaySwitchFullDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaderClickRebuildFullDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteFullDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    TestEnvironment environment;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
