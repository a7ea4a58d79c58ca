// Copy Weekday To against Paste, in the same run: copying Monday into six full
// weekdays should cost no more than six pastes of a full day ("ratio" <= 6).
#include "AgainstReference.h"
#include "FullDays.h"
#include "core/editing/Clipboard.h"
#include "core/editing/ScheduleState.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/TableListSync.h"
#include "core/week/WeekdayCopy.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace qm530;

namespace {

// Two separate states start with the same seven full weekdays, so the copy and the paste each work
// on their own data and neither changes what the other measures.
void BM_CopyMondayToSixFullDaysAgainstPaste(benchmark::State& state) {
    auto week = std::make_unique<ScheduleState>();
    auto pasting = std::make_unique<ScheduleState>();
    for (const Weekday day : kAllWeekdays) {
        qm530::bench::fillFullDay(week->tables.weekday(day), weekdayNumber(day));
        qm530::bench::fillFullDay(pasting->tables.weekday(day), weekdayNumber(day));
    }
    reloadShownWeekday(week->tables, week->list);
    reloadShownWeekday(pasting->tables, pasting->list);
    // The selection holds zero-based list rows, so it is sized only after the reload has filled
    // the list.
    RowSelection all(static_cast<std::size_t>(pasting->list.size()));
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    // The clip is taken before the switch to Tuesday, so the pastes bring in another day's rows;
    // the second reload makes the list follow the new current weekday.
    copySelection(pasting->list, all, pasting->clip);
    pasting->tables.setCurrent(Weekday::Tuesday);
    reloadShownWeekday(pasting->tables, pasting->list);

    const std::vector<Weekday> others(kAllWeekdays.begin() + 1, kAllWeekdays.end());
    // Neither state is reset between passes, so later passes merge or paste over rows that earlier
    // ones left.
    bench::againstReference(
        state, "paste",
        [&] {
            return bench::millisecondsOf([&] { benchmark::DoNotOptimize(pasteClip(*pasting)); });
        },
        [&] {
            return bench::millisecondsOf(
                [&] { benchmark::DoNotOptimize(copyWeekdayTo(*week, others, CopyMode::Merge)); });
        });
    // Every day began full, so a merge must leave each count at exactly kMaxEvents.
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
