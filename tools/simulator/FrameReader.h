#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm530::simulator {

using TimePoint = std::chrono::steady_clock::time_point;

// One frame as it came off the line: from its 0x54 up to and including 0xFF.
struct ReceivedFrame {
    std::vector<std::uint8_t> bytes;
    // Longer frames than kMaxFrame keep only their first bytes; length counts all.
    std::size_t length = 0;
};

// Cuts the received byte stream into frames, whatever chunks it comes in.
// Bytes outside a frame are dropped; a 0x54 inside a frame starts over, since
// no command, letter or tagged data byte has that value.
class FrameReader final {
public:
    // Bounds what one runaway frame (no 0xFF) can hold.
    static constexpr std::size_t kMaxFrame = 16384;

    std::vector<ReceivedFrame> feed(std::span<const std::uint8_t> bytes);
    bool inFrame() const { return m_current.has_value(); }
    // Drops the frame in progress (the line closed under it): how many of its
    // bytes had come, or nullopt when none was in progress.
    std::optional<std::size_t> abandon();

private:
    std::optional<ReceivedFrame> m_current;
};

} // namespace qm530::simulator
