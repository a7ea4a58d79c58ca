#pragma once

#include <chrono>
#include <cstddef>

namespace qm530::simulator {

// How long bytes take on the emulated line: 10 bits each (start, 8 data,
// stop); nothing in fast mode.
struct LineSpeed {
    int baud = 19200;
    bool fast = false;

    std::chrono::nanoseconds timeOf(std::size_t bytes) const {
        if (fast)
            return std::chrono::nanoseconds{0};
        constexpr long long kBitsPerByte = 10;
        return std::chrono::nanoseconds{static_cast<long long>(bytes) * kBitsPerByte *
                                        1'000'000'000LL / baud};
    }
};

} // namespace qm530::simulator
