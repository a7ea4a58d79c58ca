#include "ReplyScheduler.h"

#include <algorithm>

namespace qm530::simulator {

std::chrono::nanoseconds ReplyScheduler::lineTime(std::size_t bytes) const {
    if (m_fast)
        return std::chrono::nanoseconds{0};
    constexpr long long kBitsPerByte = 10; // start, 8 data, stop
    return std::chrono::nanoseconds{static_cast<long long>(bytes) * kBitsPerByte * 1'000'000'000LL /
                                    m_baud};
}

void ReplyScheduler::schedule(const DeviceReply& reply, TimePoint now) {
    TimePoint at =
        std::max({now, m_lineFreeAt, reply.requestStarted + lineTime(reply.requestLength)});
    for (const ReplyPiece& piece : reply.pieces) {
        at += piece.pauseBefore;
        const std::size_t blockSize =
            m_fast ? std::max<std::size_t>(piece.bytes.size(), 1) : kBlockSize;
        for (std::size_t offset = 0; offset < piece.bytes.size(); offset += blockSize) {
            const std::size_t end = std::min(piece.bytes.size(), offset + blockSize);
            // A block is there once its last bit has arrived.
            at += lineTime(end - offset);
            m_blocks.push_back({{piece.bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                 piece.bytes.begin() + static_cast<std::ptrdiff_t>(end)},
                                at,
                                false});
        }
    }
    if (reply.hangUpAfter)
        m_blocks.push_back({{}, at, true});
    m_lineFreeAt = at;
}

std::optional<TimePoint> ReplyScheduler::nextDue() const {
    if (m_blocks.empty())
        return std::nullopt;
    return m_blocks.front().due;
}

std::optional<ReplyScheduler::Block> ReplyScheduler::takeDue(TimePoint now) {
    if (m_blocks.empty() || m_blocks.front().due > now)
        return std::nullopt;
    Block block = std::move(m_blocks.front());
    m_blocks.pop_front();
    return block;
}

} // namespace qm530::simulator
