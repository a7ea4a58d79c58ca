#pragma once

#include "DeviceModel.h"
#include "LineSpeed.h"

#include <chrono>
#include <deque>
#include <optional>

namespace qm530::simulator {

// Emulates the line's speed, which a pty does not have, for what the device
// sends: the answer's bytes leave at the rate the line allows (10 bits per
// byte), one after the other. Fast mode keeps only the pauses that a fault
// mode asks for.
class ReplyScheduler final {
public:
    // Bytes written at a time when pacing, about 33 ms of line at 19200.
    static constexpr std::size_t kBlockSize = 64;

    struct Block {
        std::vector<std::uint8_t> bytes;
        TimePoint due{};
        bool hangUpAfter = false;
    };

    explicit ReplyScheduler(LineSpeed speed)
        : m_speed(speed) {}

    std::chrono::nanoseconds lineTime(std::size_t bytes) const { return m_speed.timeOf(bytes); }
    void schedule(const DeviceReply& reply, TimePoint now);
    // The next block once it is due.
    std::optional<TimePoint> nextDue() const;
    std::optional<Block> takeDue(TimePoint now);
    // Puts back what a write could not take, to go first.
    void putBack(Block block) { m_blocks.push_front(std::move(block)); }
    // Forgets everything not sent yet (nobody listens any more); the bytes dropped.
    std::size_t clear();

private:
    LineSpeed m_speed;
    TimePoint m_lineFreeAt{};
    std::deque<Block> m_blocks;
};

} // namespace qm530::simulator
