#include "protocol/ReplyBuffer.h"

#include <algorithm>

namespace qm530 {

namespace {
constexpr std::uint8_t kTerminator = 0xFF;
} // namespace

bool ReplyBuffer::append(std::span<const std::uint8_t> chunk) {
    for (std::uint8_t byte : chunk) {
        m_bytes[m_write] = byte;
        m_write = (m_write + 1) % kCapacity;
    }
    m_bytes[m_write] = 0;
    if (!isComplete())
        return false;
    m_write = 0;
    return true;
}

std::span<const std::uint8_t> ReplyBuffer::text() const {
    // m_bytes[kCapacity] is never written, so a zero is always found.
    const auto* begin = m_bytes.data();
    const auto* zero = std::find(begin, begin + kCapacity, std::uint8_t{0});
    return {begin, static_cast<std::size_t>(zero - begin)};
}

bool ReplyBuffer::isComplete() const {
    const auto reply = text();
    return std::find(reply.begin(), reply.end(), kTerminator) != reply.end();
}

void ReplyBuffer::reset() {
    m_bytes[0] = 0;
    m_write = 0;
}

} // namespace qm530
