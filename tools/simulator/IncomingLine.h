#pragma once

#include "FrameReader.h"
#include "LineSpeed.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace qm530::simulator {

// What the program sends, as the device would receive it: a pty hands over a
// whole write at once, so the bytes wait here until the emulated line has
// carried them. When the program closes its port, whatever is still "on the
// line" never arrives, as on a real line.
class IncomingLine final {
public:
    // Bytes handed on at a time while pacing, about 33 ms of line at 19200.
    static constexpr std::size_t kBlockSize = 64;

    explicit IncomingLine(LineSpeed speed)
        : m_speed(speed) {}

    // Bytes the pty delivered at now; they follow whatever is still on the line.
    void put(std::span<const std::uint8_t> bytes, TimePoint now);
    // The bytes that have fully arrived by now, in order.
    std::vector<std::uint8_t> takeArrived(TimePoint now);
    // When the next block (or the last byte, if fewer wait) will have arrived.
    std::optional<TimePoint> nextArrival() const;
    // The line went dead: what has not arrived (take the arrived bytes first)
    // never will; how many bytes are dropped.
    std::size_t cut();
    bool empty() const { return m_pending.empty(); }

private:
    TimePoint arrivalOf(std::size_t index) const;

    LineSpeed m_speed;
    std::deque<std::uint8_t> m_pending;
    // When the first pending byte started on the line.
    TimePoint m_headStarted{};
};

} // namespace qm530::simulator
