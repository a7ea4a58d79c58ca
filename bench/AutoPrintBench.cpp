#include "core/autosetup/AutoSetupOk.h"
#include "core/print/PrintLayout.h"
#include "core/schedule/DisplayText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace qm530;

namespace {

// OK of Auto Setup over a weekday that already holds an event every minute:
// generate, encode the weekday, merge and write back 1440 rows.
void BM_AutoSetupOkFullDay(benchmark::State& state) {
    auto tables = std::make_unique<WeekTables>();
    AutoSetupForm form;
    form.weekdayPosition = 1;
    form.startTime = "00:00";
    form.endTime = "24:00";
    form.interval = "1";
    form.soundPosition = 1;
    form.selection = "12";
    runAutoSetupOk(form, *tables);
    form.soundPosition = 2;
    for (auto _ : state) {
        const AutoSetupOkResult result = runAutoSetupOk(form, *tables);
        benchmark::DoNotOptimize(result.written);
    }
}
BENCHMARK(BM_AutoSetupOkFullDay)->Unit(benchmark::kMicrosecond);

// All pages of a full weekday (1440 rows, 27 pages) composed as text lines.
void BM_PrintLayoutFullDay(benchmark::State& state) {
    ListRows rows;
    for (int m = 0; m < 1440; ++m) {
        char time[24];
        std::snprintf(time, sizeof time, "           %02d:%02d", m / 60, m % 60);
        rows.append(displayRowFromEvent({time, "Melody", "12", "ON", "1", "0", "0", "1"}, m + 1));
    }
    const PrintLayout layout(rows, Weekday::Monday, rows.size());
    for (auto _ : state) {
        std::size_t lines = 0;
        for (int p = 0; p < layout.pageCount(); ++p)
            lines += layout.page(p, {2024, 3, 5, 9, 7, 3}).size();
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_PrintLayoutFullDay)->Unit(benchmark::kMicrosecond);

} // namespace
