#include "IncomingLine.h"

#include <algorithm>

namespace qm530::simulator {

TimePoint IncomingLine::arrivalOf(std::size_t index) const {
    return m_headStarted + m_speed.timeOf(index + 1);
}

void IncomingLine::put(std::span<const std::uint8_t> bytes, TimePoint now) {
    if (bytes.empty())
        return;
    // An idle line starts carrying the new bytes at once; a busy one after the
    // bytes it still carries.
    if (m_pending.empty())
        m_headStarted = now;
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> IncomingLine::takeArrived(TimePoint now) {
    if (m_pending.empty() || now < arrivalOf(0))
        return {};
    std::size_t count = m_pending.size();
    if (!m_speed.fast) {
        const auto perByte = m_speed.timeOf(1);
        const auto elapsed = now - m_headStarted;
        count = std::min(count, static_cast<std::size_t>(elapsed / perByte));
    }
    std::vector<std::uint8_t> arrived(m_pending.begin(),
                                      m_pending.begin() + static_cast<std::ptrdiff_t>(count));
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(count));
    m_headStarted += m_speed.timeOf(count);
    return arrived;
}

std::optional<TimePoint> IncomingLine::nextArrival() const {
    if (m_pending.empty())
        return std::nullopt;
    return arrivalOf(std::min(m_pending.size(), kBlockSize) - 1);
}

std::size_t IncomingLine::cut() {
    const std::size_t dropped = m_pending.size();
    m_pending.clear();
    return dropped;
}

} // namespace qm530::simulator
