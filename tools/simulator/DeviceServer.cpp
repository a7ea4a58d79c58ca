#include "DeviceServer.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

namespace qm530::simulator {

namespace {

// Milliseconds until the next reply block is due or the next received block
// has come in; -1 when nothing waits.
int pollTimeout(const ReplyScheduler& scheduler, const IncomingLine& incoming) {
    std::optional<TimePoint> due = scheduler.nextDue();
    if (const auto arrival = incoming.nextArrival(); arrival && (!due || *arrival < *due))
        due = arrival;
    if (!due)
        return -1;
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(*due - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(0, wait.count()));
}

enum class LineState { Open, Gone };

// Writes what is due; a write that takes only part keeps the rest first in line.
LineState writeDue(SerialLine& line, ReplyScheduler& scheduler, bool& wouldBlock) {
    wouldBlock = false;
    while (auto block = scheduler.takeDue(std::chrono::steady_clock::now())) {
        if (block->hangUpAfter) {
            std::cout << "hung up the line in the middle of a reply (fault mode)" << std::endl;
            line.hangUp();
            return LineState::Gone;
        }
        const long written = line.write(block->bytes);
        if (written < 0)
            return LineState::Gone;
        if (static_cast<std::size_t>(written) < block->bytes.size()) {
            block->bytes.erase(block->bytes.begin(), block->bytes.begin() + written);
            scheduler.putBack(std::move(*block));
            wouldBlock = true;
            break;
        }
    }
    return LineState::Open;
}

} // namespace

DeviceServer::DeviceServer(SerialLine& line, DeviceModel& model, LineSpeed speed,
                           std::function<void()> onChange)
    : m_line(line)
    , m_model(model)
    , m_onChange(std::move(onChange))
    , m_scheduler(speed)
    , m_incoming(speed) {}

int DeviceServer::run(const volatile std::sig_atomic_t& stopSignal) {
    std::vector<std::uint8_t> buffer(16384);
    while (stopSignal == 0) {
        pollfd pfd{m_line.fd(), static_cast<short>(POLLIN | (m_wouldBlock ? POLLOUT : 0)), 0};
        const int wait = pollTimeout(m_scheduler, m_incoming);
        int ready = 0;
        if (m_farEndClosed) {
            // Nobody has the pty open: poll() would report POLLHUP at once,
            // so look again a little later.
            ::poll(nullptr, 0, wait < 0 ? kClosedPollMs : std::min(wait, kClosedPollMs));
            ready = ::poll(&pfd, 1, 0);
        } else {
            ready = ::poll(&pfd, 1, m_wouldBlock ? 50 : wait);
        }
        if (ready < 0 && errno != EINTR)
            return 1;
        const auto now = std::chrono::steady_clock::now();
        if (ready > 0 && (pfd.revents & POLLIN)) {
            const long count = m_line.read(buffer);
            if (count < 0) {
                std::cout << "the line is gone" << std::endl;
                return 0;
            }
            m_incoming.put(std::span(buffer).first(static_cast<std::size_t>(count)), now);
        }
        deliver(m_incoming.takeArrived(now), now);
        if (m_line.isPty() && ready >= 0)
            noteFarEnd(ready > 0 && (pfd.revents & POLLHUP) != 0);
        if (writeDue(m_line, m_scheduler, m_wouldBlock) == LineState::Gone)
            return 0;
    }
    return 0;
}

void DeviceServer::deliver(const std::vector<std::uint8_t>& bytes, TimePoint now) {
    if (bytes.empty())
        return;
    const DeviceOutcome outcome = m_model.receive(bytes, now);
    for (const std::string& entry : outcome.log)
        std::cout << entry << std::endl;
    for (const DeviceReply& reply : outcome.replies)
        m_scheduler.schedule(reply, now);
    if (outcome.changed && m_onChange)
        m_onChange();
}

void DeviceServer::noteFarEnd(bool closed) {
    if (closed == m_farEndClosed)
        return;
    m_farEndClosed = closed;
    if (!closed)
        return;
    const std::size_t lost = m_incoming.cut();
    if (const auto cutOff = m_model.lineClosed()) {
        std::cout << *cutOff;
        if (lost > 0)
            std::cout << " (" << lost << " bytes sent never arrived)";
        std::cout << std::endl;
    }
    if (const std::size_t unsent = m_scheduler.clear(); unsent > 0)
        std::cout << "the line closed: " << unsent << " bytes of an answer were not sent"
                  << std::endl;
}

} // namespace qm530::simulator
