/*
 * Gathers reply bytes chunk by chunk until a 0xFF turns up among them.
 */
#include "core/protocol/ReplyBuffer.h"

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
    m_length = m_write;
    if (!isComplete())
        return false;
    // Only the write position rewinds: m_length stays, so text() still gives the whole reply, with
    // anything that followed 0xFF in its chunk.
    m_write = 0;
    return true;
}

std::span<const std::uint8_t> ReplyBuffer::text() const {
    return {m_bytes.data(), m_length};
}

bool ReplyBuffer::isComplete() const {
    const auto reply = text();
    return std::find(reply.begin(), reply.end(), kTerminator) != reply.end();
}

void ReplyBuffer::reset() {
    m_write = 0;
    m_length = 0;
}

} // namespace qm530
