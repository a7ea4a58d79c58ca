#pragma once

// Measures an operation against its reference in the same run: the two run in
// turn, alternating which goes first, so both meet the same machine load. Each
// callable does its own set-up and returns the milliseconds of its timed part,
// or a negative value on error. The iteration time is the measured one's; the
// counters give the reference's median and the ratio's median and spread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace qm530::bench {

// Milliseconds that f takes.
template <typename F> double millisecondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

template <typename Reference, typename Measured>
void againstReference(benchmark::State& state, const std::string& referenceName,
                      Reference reference, Measured measured) {
    std::vector<double> references, ratios;
    bool referenceFirst = true;
    for (auto _ : state) {
        double referenceMs = 0, measuredMs = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == referenceFirst)
                referenceMs = reference();
            else
                measuredMs = measured();
        }
        referenceFirst = !referenceFirst;
        if (referenceMs <= 0 || measuredMs < 0) {
            state.SkipWithError("an operation failed");
            return;
        }
        state.SetIterationTime(measuredMs / 1000);
        references.push_back(referenceMs);
        ratios.push_back(measuredMs / referenceMs);
    }
    if (ratios.empty())
        return;
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    state.counters[referenceName + "_ms"] = median(references);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}

} // namespace qm530::bench
