#pragma once

#include "DeviceModel.h"

#include <chrono>
#include <deque>
#include <optional>

namespace qm530::simulator {

// Emulates the line's speed, which a pty does not have: an answer waits until
// its request would have finished arriving, and the answer's bytes leave at
// the rate the line allows (10 bits per byte). Fast mode keeps only the
// pauses that a fault mode asks for.
class ReplyScheduler final {
public:
    // Bytes written at a time when pacing, about 33 ms of line at 19200.
    static constexpr std::size_t kBlockSize = 64;

    struct Block {
        std::vector<std::uint8_t> bytes;
        TimePoint due{};
        bool hangUpAfter = false;
    };

    ReplyScheduler(int baud, bool fast)
        : m_baud(baud)
        , m_fast(fast) {}

    std::chrono::nanoseconds lineTime(std::size_t bytes) const;
    void schedule(const DeviceReply& reply, TimePoint now);
    // The next block once it is due.
    std::optional<TimePoint> nextDue() const;
    std::optional<Block> takeDue(TimePoint now);
    // Puts back what a write could not take, to go first.
    void putBack(Block block) { m_blocks.push_front(std::move(block)); }

private:
    int m_baud;
    bool m_fast;
    TimePoint m_lineFreeAt{};
    std::deque<Block> m_blocks;
};

} // namespace qm530::simulator
