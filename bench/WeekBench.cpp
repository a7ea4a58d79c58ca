// Copy Weekday To against Paste, in the same run: copying Monday into six full
// weekdays should cost no more than six pastes of a full day ("ratio" <= 6).
#include "AgainstReference.h"
#include "editing/Clipboard.h"
#include "editing/ScheduleState.h"
#include "protocol/TransferImage.h"
#include "schedule/TableListSync.h"
#include "week/WeekdayCopy.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace qm530;

namespace {

void fillFullDay(ScheduleTable& table, int seed) {
    for (int minute = 0; minute < ScheduleTable::kMaxEvents; ++minute) {
        char time[32];
        std::snprintf(time, sizeof time, "           %02d:%02d", minute / 60, minute % 60);
        table.row(minute + 1) = {time,
                                 (minute + seed) % 2 ? "Melody" : "Voice",
                                 std::to_string((minute + seed) % 999 + 1),
                                 minute % 3 ? "ON" : "OFF",
                                 "1",
                                 "0",
                                 minute % 2 ? "1" : "0",
                                 "0"};
    }
    table.setCount(ScheduleTable::kMaxEvents);
}

void BM_CopyMondayToSixFullDaysAgainstPaste(benchmark::State& state) {
    auto week = std::make_unique<ScheduleState>();
    auto pasting = std::make_unique<ScheduleState>();
    for (const Weekday day : kAllWeekdays) {
        fillFullDay(week->tables.weekday(day), weekdayNumber(day));
        fillFullDay(pasting->tables.weekday(day), weekdayNumber(day));
    }
    reloadShownWeekday(week->tables, week->list);
    reloadShownWeekday(pasting->tables, pasting->list);
    RowSelection all(static_cast<std::size_t>(pasting->list.size()));
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    copySelection(pasting->list, all, pasting->clip);
    pasting->tables.setCurrent(Weekday::Tuesday);
    reloadShownWeekday(pasting->tables, pasting->list);

    const std::vector<Weekday> others(kAllWeekdays.begin() + 1, kAllWeekdays.end());
    bench::againstReference(
        state, "paste",
        [&] {
            return bench::millisecondsOf([&] { benchmark::DoNotOptimize(pasteClip(*pasting)); });
        },
        [&] {
            return bench::millisecondsOf(
                [&] { benchmark::DoNotOptimize(copyWeekdayTo(*week, others, CopyMode::Merge)); });
        });
    for (const Weekday day : kAllWeekdays) {
        if (week->tables.weekday(day).count() != ScheduleTable::kMaxEvents)
            state.SkipWithError("the copy lost events");
    }
    if (pasting->list.size() != ScheduleTable::kMaxEvents)
        state.SkipWithError("the paste lost events");
}

BENCHMARK(BM_CopyMondayToSixFullDaysAgainstPaste)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

} // namespace
