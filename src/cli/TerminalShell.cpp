#include "cli/TerminalShell.h"

#include "core/protocol/DeviceFrames.h"
#include "core/protocol/DeviceMessages.h"

#include <algorithm>

namespace qm530::cli {

namespace {
std::optional<Weekday> weekdayOfBox(DeviceBox box) {
    const int index = static_cast<int>(box);
    if (index < 7)
        return kAllWeekdays[static_cast<std::size_t>(index)];
    return std::nullopt;
}
} // namespace

TerminalShell::TerminalShell(SerialLink& link, ProgressReporter& progress)
    : m_link(link)
    , m_progress(progress) {
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        // The exchanges race the line time: coarse timers drift by up to 5 %.
        m_timers[i].setTimerType(Qt::PreciseTimer);
        connect(&m_timers[i], &QTimer::timeout, this, [this, id] {
            if (!m_result && !m_stopped && m_tick)
                m_tick(id);
        });
    }
    connect(&m_link, &SerialLink::dataReceived, this, &TerminalShell::received);
    connect(&m_link, &SerialLink::lineLost, this, [this] {
        m_lineLost = true;
        // The exchange ends at once, with the message it shows for a silent device.
        if (m_lineLostHandler && !m_result && !m_stopped)
            m_lineLostHandler();
        stop();
    });
}

TerminalShell::~TerminalShell() {
    stopAllTimers();
}

void TerminalShell::attach(TickHandler tick, DataHandler data, LineLostHandler lineLost) {
    m_tick = std::move(tick);
    m_data = std::move(data);
    m_lineLostHandler = std::move(lineLost);
}

void TerminalShell::run() {
    if (m_result || m_stopped)
        return;
    m_running = true;
    m_loop.exec();
    m_running = false;
    m_progress.finish();
}

void TerminalShell::stop() {
    m_stopped = true;
    stopAllTimers();
    if (m_running)
        m_loop.quit();
}

void TerminalShell::write(std::span<const std::uint8_t> bytes) {
    ++m_framesWritten;
    m_sending = bytes.size() == kScheduleFrameSize;
    m_bytesIn = 0;
    if (m_sending)
        m_sentAt.start();
    m_progress.begin(partLabel(), m_sending ? "sent" : "received", kScheduleFrameSize);
    m_link.write(bytes);
}

void TerminalShell::startTimer(int id, int milliseconds) {
    if (id >= 1 && id <= static_cast<int>(m_timers.size()))
        m_timers[static_cast<std::size_t>(id - 1)].start(milliseconds);
}

void TerminalShell::stopTimer(int id) {
    if (id >= 1 && id <= static_cast<int>(m_timers.size()))
        m_timers[static_cast<std::size_t>(id - 1)].stop();
}

void TerminalShell::setProgress(int) {
    // The exchange's own bar counts ticks; the terminal shows bytes instead.
    // The port sends at the line speed, so the time since the frame was handed
    // over tells how much of it is on the line.
    if (!m_sending || !m_sentAt.isValid())
        return;
    const qint64 speed = std::max<qint64>(m_link.speed(), 1);
    const qint64 bytes = m_sentAt.elapsed() * speed / (SerialLink::kBitsPerByte * 1000);
    m_progress.advance(static_cast<std::size_t>(bytes));
}

void TerminalShell::setBoxPicture(DeviceBox box, BoxPicture picture) {
    if (picture != BoxPicture::TransferMark)
        return;
    if (box == DeviceBox::AllClear) {
        m_allClear = true;
        m_inFlight.reset();
        return;
    }
    m_inFlight = weekdayOfBox(box);
    if (m_inFlight)
        m_started.push_back(*m_inFlight);
}

void TerminalShell::showMessage(const UserMessage& message) {
    m_messages.push_back({message, m_inFlight});
    // A refused schedule leaves the exchange waiting for Cancel.
    if (message == failedMessage())
        stop();
}

void TerminalShell::endDialog(DialogResult result) {
    m_result = result;
    if (m_sending)
        m_progress.advance(kScheduleFrameSize);
    stopAllTimers();
    if (m_running)
        m_loop.quit();
}

void TerminalShell::stopAllTimers() {
    for (QTimer& timer : m_timers)
        timer.stop();
}

void TerminalShell::received(std::span<const std::uint8_t> chunk) {
    if (!m_sending) {
        m_bytesIn += chunk.size();
        m_progress.advance(m_bytesIn);
    } else {
        // The acknowledgement: the frame has left the line.
        m_progress.advance(kScheduleFrameSize);
    }
    if (m_data && !m_result && !m_stopped)
        m_data(chunk);
}

std::string TerminalShell::partLabel() const {
    if (m_allClear)
        return std::string("ALL Clear ") + static_cast<char>('A' + (m_framesWritten - 1) % 8);
    if (m_inFlight)
        return std::string(weekdayName(*m_inFlight));
    return "device";
}

} // namespace qm530::cli
