/*
 * Bridges a clock exchange to Qt: timer ticks, received bytes and a lost line go into the
 * exchange, and what it answers through the ClockShell calls is stored here for the caller.
 * attach() must come before run(), which blocks in a local event loop until a reply, an outcome or
 * a lost line quits it.
 */
#include "cli/TerminalClockShell.h"

namespace qm530::cli {

PcTime pcTimeOf(const QDateTime& time) {
    // Qt counts Monday 1 .. Sunday 7, as the editor does.
    return PcTime{*weekdayFromNumber(time.date().dayOfWeek()), time.time().msecsSinceStartOfDay()};
}

TerminalClockShell::TerminalClockShell(SerialLink& link, PcClock pcClock)
    : m_link(link)
    , m_pcClock(std::move(pcClock)) {
    for (QTimer& timer : m_timers)
        timer.setTimerType(Qt::PreciseTimer); // the PC-time timer aims at a whole second
}

TerminalClockShell::~TerminalClockShell() {
    for (QTimer& timer : m_timers)
        timer.stop();
}

// Call once: a second call would connect the signals again, and one timeout would then tick twice.
void TerminalClockShell::attach(ClockExchange& exchange) {
    m_exchange = &exchange;
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        // Timer ids start at 1, so id 1 is m_timers[0]; startTimer and stopTimer subtract the 1
        // again and ignore other ids.
        const int id = static_cast<int>(i) + 1;
        connect(&m_timers[i], &QTimer::timeout, this, [this, id] { m_exchange->tick(id); });
    }
    connect(&m_link, &SerialLink::dataReceived, this,
            [this](std::span<const std::uint8_t> chunk) { m_exchange->receive(chunk); });
    connect(&m_link, &SerialLink::lineLost, this, [this] {
        // The exchange hears of the loss first, so an outcome it reports is stored before the loop
        // ends.
        m_exchange->lineLost();
        quit();
    });
}

void TerminalClockShell::run() {
    // A result that came before the loop started could not quit it, since quit() acts only while
    // m_running is set; without this check exec() would wait for an end already past.
    if (m_outcome || m_reply)
        return;
    m_running = true;
    m_loop.exec();
    m_running = false;
}

void TerminalClockShell::quit() {
    if (m_running)
        m_loop.quit();
}

void TerminalClockShell::write(std::span<const std::uint8_t> bytes) {
    m_link.write(bytes);
}

bool TerminalClockShell::waitUntilWritten() {
    return m_link.waitUntilWritten(kDrainMilliseconds);
}

void TerminalClockShell::startTimer(int id, int milliseconds) {
    if (id >= 1 && id <= static_cast<int>(m_timers.size()))
        m_timers[static_cast<std::size_t>(id - 1)].start(milliseconds);
}

void TerminalClockShell::stopTimer(int id) {
    if (id >= 1 && id <= static_cast<int>(m_timers.size()))
        m_timers[static_cast<std::size_t>(id - 1)].stop();
}

PcTime TerminalClockShell::pcTime() {
    return pcTimeOf(m_pcClock());
}

void TerminalClockShell::showReply(const ClockReply& reply) {
    m_reply = reply;
    quit();
}

void TerminalClockShell::showMessage(const UserMessage& message) {
    m_messages.push_back(message);
}

void TerminalClockShell::finish(const ClockOutcome& outcome) {
    m_outcome = outcome;
    quit();
}

} // namespace qm530::cli
