#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qm530 {

// Collects the bytes of one reply from any number of chunks. Each chunk goes in
// at the write position (which wraps at the buffer's end) and is followed by a
// zero byte; the reply text runs from the start to the first zero byte. Device
// data bytes are never zero, so the text is the whole reply so far.
class ReplyBuffer final {
public:
    static constexpr std::size_t kCapacity = 65536;

    // Returns true when the text now holds 0xFF: the reply is complete, and the
    // write position returns to the start so that the next reply begins there.
    bool append(std::span<const std::uint8_t> chunk);
    // The content from the start up to the first zero byte. Valid until the next append.
    std::span<const std::uint8_t> text() const;
    // True when the text holds 0xFF.
    bool isComplete() const;
    // Empties the text and rewinds.
    void reset();

private:
    std::array<std::uint8_t, kCapacity + 1>
        m_bytes{}; // one spare zero ends the text at any position
    std::size_t m_write = 0;
};

} // namespace qm530
