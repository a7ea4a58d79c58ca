#include "FrameReader.h"

#include "protocol/DeviceFrames.h"

namespace qm530::simulator {

std::vector<ReceivedFrame> FrameReader::feed(std::span<const std::uint8_t> bytes, TimePoint now) {
    std::vector<ReceivedFrame> frames;
    for (const std::uint8_t byte : bytes) {
        if (byte == kFrameStart) {
            m_current = ReceivedFrame{{}, 0, now};
            m_current->bytes.reserve(kScheduleFrameSize);
        }
        if (!m_current)
            continue;
        if (m_current->bytes.size() < kMaxFrame)
            m_current->bytes.push_back(byte);
        ++m_current->length;
        if (byte == kFrameEnd) {
            frames.push_back(std::move(*m_current));
            m_current.reset();
        }
    }
    return frames;
}

} // namespace qm530::simulator
