/*
 * Times the rebuild by time and the paste on a full day in the editing core, without any widgets.
 * Each is measured alone and against a reference that encodes the day into an image and decodes it
 * back. Both operations change the list they work on, so it is refilled before every round,
 * outside the timing. Checks on the rows catch an operation that was quick because it did nothing.
 */
#include "AgainstReference.h"
#include "core/editing/Clipboard.h"
#include "core/editing/MergeReport.h"
#include "core/editing/ScheduleState.h"
#include "core/editing/TimeOrderRebuild.h"
#include "core/protocol/DecodeTransferImage.h"
#include "core/schedule/TableListSync.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>

using namespace qm530;

namespace {

// A list row at a minute of the day, in the list's 12-hour form.
ListRow rowAtMinute(int minuteOfDay, const std::string& sound, const std::string& channel) {
    const int hour = minuteOfDay / 60;
    const int minute = minuteOfDay % 60;
    // Only hours above 12 are reduced: minute 785 (13:05) becomes "PM 01:05" and noon stays "PM
    // 12:00". Midnight is shown as "AM 00:00".
    const int shownHour = hour > 12 ? hour - 12 : hour;
    ListRow row;
    row.cell(ListColumn::AmPm) = hour >= 12 ? "PM" : "AM";
    row.cell(ListColumn::Time) = (shownHour < 10 ? "0" : "") + std::to_string(shownHour) + ":" +
                                 (minute < 10 ? "0" : "") + std::to_string(minute);
    row.cell(ListColumn::MelodyVoice) = sound;
    row.cell(ListColumn::Selection) = std::to_string(minuteOfDay % 999 + 1);
    row.cell(ListColumn::AC) = minuteOfDay % 2 ? "ON" : "OFF";
    // "ch1" switches on the first channel and any other text the fourth; the remaining channel
    // cells keep their initial value.
    row.cell(channel == "ch1" ? ListColumn::Ch1 : ListColumn::Ch4) = "ON";
    return row;
}

// A full day, entered latest minute first so that the rebuild has to reorder it.
void fillFullDay(ListRows& list, const std::string& sound, const std::string& channel) {
    list.clear();
    for (int minute = ScheduleTable::kMaxEvents - 1; minute >= 0; --minute)
        list.append(rowAtMinute(minute, sound, channel));
    // The rows were appended in falling order of time, so they are numbered once the list is
    // complete.
    list.renumber();
}

// A full day of Voice events copied into the clip, Tuesday shown: each paste
// then fuses a full day into a full day.
std::unique_ptr<ScheduleState> fullDayInTheClipShowingTuesday() {
    auto state = std::make_unique<ScheduleState>();
    fillFullDay(state->list, "Voice", "ch4");
    RowSelection everyRow(static_cast<std::size_t>(state->list.size()));
    // The selection names rows from 0, so 0 to 1439 covers the whole list.
    std::iota(everyRow.begin(), everyRow.end(), 0);
    copySelection(state->list, everyRow, state->clip);
    // The list still holds the copied Voice rows at this point. Callers refill it with other
    // events before each paste.
    state->tables.setCurrent(Weekday::Tuesday);
    return state;
}

void BM_RebuildByTimeFullDay(benchmark::State& bench) {
    auto state = std::make_unique<ScheduleState>();
    for (auto _ : bench) {
        bench.PauseTiming();
        // A rebuilt list is in order already, so each round starts again from the reversed day.
        fillFullDay(state->list, "Melody", "ch1");
        bench.ResumeTiming();
        benchmark::DoNotOptimize(rebuildByTime(*state));
    }
    if (state->list.size() != ScheduleTable::kMaxEvents)
        bench.SkipWithError("the rebuild lost rows");
}
BENCHMARK(BM_RebuildByTimeFullDay)->Unit(benchmark::kMicrosecond);

void BM_PasteFullDayOntoFullDay(benchmark::State& bench) {
    auto state = fullDayInTheClipShowingTuesday();
    for (auto _ : bench) {
        bench.PauseTiming();
        fillFullDay(state->list, "Melody", "ch1");
        bench.ResumeTiming();
        benchmark::DoNotOptimize(pasteClip(*state));
    }
    // The count would be 1440 without any paste too. The first row's sound tells more: the list
    // was filled with Melody, so Voice in the table can only come from the clip.
    if (state->list.size() != ScheduleTable::kMaxEvents ||
        state->tables.currentTable().row(1).MelodyVoice != "Voice")
        bench.SkipWithError("the paste did not fuse the two days");
}
BENCHMARK(BM_PasteFullDayOntoFullDay)->Unit(benchmark::kMicrosecond);

// The image pass that a rebuild has to make: a full day, latest minute first,
// encoded into a cleared image and decoded back into the weekday.
class ImagePass final {
public:
    ImagePass() {
        fillFullDay(m_state->list, "Melody", "ch1");
        commitList(m_state->list, m_state->tables);
        // The day is kept in its entry order, as the decoding writes over the current table.
        m_day = m_state->tables.currentTable();
    }
    double operator()() {
        // Puts the unsorted day back before the clock starts, so each pass encodes the same input.
        m_state->tables.currentTable() = m_day;
        TransferImage& image = m_state->transferImage;
        WeekTables& tables = m_state->tables;
        bool decoded = false;
        const double ms = qm530::bench::millisecondsOf([&] {
            image.clear();
            image.loadWeekday(tables.currentTable());
            // The decoder's result tests false on success, hence the negation. The letter of the
            // current weekday sends the events back into the table they came from.
            decoded = !decodeTransferImage(image.image(), deviceLetter(tables.current()), tables);
        });
        // A failed or incomplete pass returns -1, which makes againstReference end the run with an
        // error and not count a time that is too short.
        return decoded && tables.currentTable().count() == ScheduleTable::kMaxEvents ? ms : -1;
    }

private:
    std::unique_ptr<ScheduleState> m_state = std::make_unique<ScheduleState>();
    ScheduleTable m_day;
};

void BM_RebuildAgainstImagePass(benchmark::State& bench) {
    ImagePass imagePass;
    auto state = std::make_unique<ScheduleState>();
    // The pass owns its state through a unique_ptr and cannot be copied, while againstReference
    // takes its callables by value; std::ref hands over a reference.
    qm530::bench::againstReference(bench, "image_pass", std::ref(imagePass), [&] {
        // The refill comes before the clock starts, so only the rebuild is compared with the image
        // pass.
        fillFullDay(state->list, "Melody", "ch1");
        bool rebuilt = false;
        const double ms = qm530::bench::millisecondsOf([&] { rebuilt = !rebuildByTime(*state); });
        return rebuilt && state->list.size() == ScheduleTable::kMaxEvents ? ms : -1;
    });
}
BENCHMARK(BM_RebuildAgainstImagePass)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1);

void BM_PasteAgainstImagePass(benchmark::State& bench) {
    ImagePass imagePass;
    auto state = fullDayInTheClipShowingTuesday();
    qm530::bench::againstReference(bench, "image_pass", std::ref(imagePass), [&] {
        fillFullDay(state->list, "Melody", "ch1");
        bool pasted = false;
        // As with the rebuild, an empty result means success.
        const double ms = qm530::bench::millisecondsOf([&] { pasted = !pasteClip(*state); });
        return pasted && state->tables.currentTable().row(1).MelodyVoice == "Voice" ? ms : -1;
    });
}
BENCHMARK(BM_PasteAgainstImagePass)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1);

// The same paste with the merge report the gui shows: every minute merges.
// Compare with BM_PasteFullDayOntoFullDay of the same run.
void BM_PasteFullDayOntoFullDayWithReport(benchmark::State& bench) {
    auto state = fullDayInTheClipShowingTuesday();
    MergeReport report;
    for (auto _ : bench) {
        bench.PauseTiming();
        fillFullDay(state->list, "Melody", "ch1");
        bench.ResumeTiming();
        benchmark::DoNotOptimize(pasteClip(*state, &report));
    }
    // One report serves all rounds, yet exactly 1440 fusions are expected: those of the last
    // paste, not a sum over the rounds.
    if (report.fusions.size() != static_cast<std::size_t>(ScheduleTable::kMaxEvents))
        bench.SkipWithError("the report missed merged minutes");
}
BENCHMARK(BM_PasteFullDayOntoFullDayWithReport)->Unit(benchmark::kMicrosecond);

} // namespace
