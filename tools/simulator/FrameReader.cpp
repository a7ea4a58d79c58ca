#include "FrameReader.h"

#include "WireFormat.h"

namespace qm530::simulator {

std::vector<ReceivedFrame> FrameReader::feed(std::span<const std::uint8_t> bytes) {
    std::vector<ReceivedFrame> frames;
    for (const std::uint8_t byte : bytes) {
        if (byte == wire::kStart) {
            m_current = ReceivedFrame{};
            m_current->bytes.reserve(wire::kScheduleFrameLength);
        }
        if (!m_current)
            continue;
        if (m_current->bytes.size() < kMaxFrame)
            m_current->bytes.push_back(byte);
        ++m_current->length;
        if (byte == wire::kEnd) {
            frames.push_back(std::move(*m_current));
            m_current.reset();
        }
    }
    return frames;
}

std::optional<std::size_t> FrameReader::abandon() {
    if (!m_current)
        return std::nullopt;
    const std::size_t length = m_current->length;
    m_current.reset();
    return length;
}

} // namespace qm530::simulator
