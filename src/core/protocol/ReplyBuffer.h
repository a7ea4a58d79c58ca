#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qm530 {

// Collects the bytes of one reply from any number of chunks. Each chunk goes in
// at the write position, which wraps at the buffer's end; the reply is the
// bytes from the start up to the write position. It is kept as bytes with a
// length, not as a zero-terminated text: device data bytes are never zero, but
// line noise can be, and a zero must not hide what comes after it.
class ReplyBuffer final {
public:
    static constexpr std::size_t kCapacity = 65536;

    // Returns true when the reply now holds 0xFF: it is complete, and the write
    // position returns to the start so that the next reply begins there.
    bool append(std::span<const std::uint8_t> chunk);
    // The reply so far (or the complete one). Valid until the next append.
    std::span<const std::uint8_t> text() const;
    // True when the reply holds 0xFF.
    bool isComplete() const;
    // Empties the reply and rewinds.
    void reset();

private:
    std::array<std::uint8_t, kCapacity> m_bytes{};
    std::size_t m_write = 0;  // where the next byte goes
    std::size_t m_length = 0; // the reply's length: m_write, or the whole reply once complete
};

} // namespace qm530
