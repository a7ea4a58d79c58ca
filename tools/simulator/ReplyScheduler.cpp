#include "ReplyScheduler.h"

#include <algorithm>

namespace qm530::simulator {

void ReplyScheduler::schedule(const DeviceReply& reply, TimePoint now) {
    TimePoint at = std::max(now, m_lineFreeAt);
    for (const ReplyPiece& piece : reply.pieces) {
        at += piece.pauseBefore;
        const std::size_t blockSize =
            m_speed.fast ? std::max<std::size_t>(piece.bytes.size(), 1) : kBlockSize;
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

std::size_t ReplyScheduler::clear() {
    std::size_t bytes = 0;
    for (const Block& block : m_blocks)
        bytes += block.bytes.size();
    m_blocks.clear();
    return bytes;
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
