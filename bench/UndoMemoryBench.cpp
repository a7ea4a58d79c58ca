// What the undo history costs in memory: 100 steps that each change a full
// day (Delete of all 1440 rows, then Paste of them back, in turn) through the
// main window, the heap they add per step next to the heap of one weekday's
// rows. Target: 100 such steps add at most 15 MB. Runs in bench_gui.
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "gui/commands/EditCommands.h"
#include "gui/commands/ScheduleCommands.h"
#include "gui/commands/ScheduleDocument.h"

#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>

using namespace qm530;
using namespace qm530::test;

namespace {

constexpr int kSteps = 100;

double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

std::vector<ScheduleEvent> fullDay() {
    std::vector<ScheduleEvent> events;
    for (int minute = 0; minute < ScheduleTable::kMaxEvents; ++minute) {
        char hhmm[8];
        std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", minute / 60, minute % 60);
        events.push_back(tableEvent(hhmm, minute % 2 ? "Melody" : "Voice",
                                    std::to_string(minute % 999 + 1), minute % 3 ? "ON" : "",
                                    "1010"));
    }
    return events;
}

void BM_UndoHistoryOfFullDaySteps(benchmark::State& bench) {
    MainWindowHarness window;
    ScheduleCommands& commands = window.commands();
    EditCommands& edit = commands.edit();
    const std::vector<ScheduleEvent> day = fullDay();

    const double beforeTable = heapInUse();
    auto oneWeekday = std::make_unique<ScheduleTable>();
    for (std::size_t i = 0; i < day.size(); ++i)
        oneWeekday->row(static_cast<int>(i) + 1) = day[i];
    oneWeekday->setCount(static_cast<int>(day.size()));
    const double weekdayBytes = heapInUse() - beforeTable;
    oneWeekday.reset();

    double perStep = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        window.setWeekday(Weekday::Monday, day);
        commands.document().history().clear();
        edit.selectAll();
        edit.copy();
        bench.ResumeTiming();
        const double before = heapInUse();
        for (int step = 0; step < kSteps; ++step) {
            if (step % 2 == 0) {
                edit.selectAll();
                edit.deleteEvents();
            } else {
                edit.paste();
            }
        }
        perStep = (heapInUse() - before) / kSteps;
        if (commands.document().history().count() != kSteps) {
            bench.SkipWithError("a step was not kept");
            return;
        }
    }
    bench.counters["steps"] = kSteps;
    bench.counters["added_MB"] = perStep * kSteps / 1e6;
    bench.counters["per_step_KB"] = perStep / 1e3;
    bench.counters["weekday_rows_KB"] = weekdayBytes / 1e3;
}

} // namespace

BENCHMARK(BM_UndoHistoryOfFullDaySteps)->Unit(benchmark::kMillisecond)->Iterations(3);
