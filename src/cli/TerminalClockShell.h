#pragma once

#include "adapters/serial/SerialLink.h"
#include "core/exchange/ClockExchange.h"
#include "core/exchange/ClockShell.h"

#include <QDateTime>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace qm530::cli {

// The clock exchange's window, for a terminal: the serial link, the exchange's
// two timers and the PC's clock; replies and the outcome are kept for the
// command instead of shown. run() spins the event loop until the exchange
// finishes or, for a read, a clock reply has come.
class TerminalClockShell final : public QObject, public ClockShell {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminalClockShell)

public:
    static constexpr int kDrainMilliseconds = 2000;
    using PcClock = std::function<QDateTime()>;

    TerminalClockShell(SerialLink& link, PcClock pcClock);
    ~TerminalClockShell() override;

    // The exchange this shell serves: its ticks, received chunks and a lost line.
    void attach(ClockExchange& exchange);
    void run();

    const std::optional<ClockReply>& reply() const { return m_reply; }
    const std::optional<ClockOutcome>& outcome() const { return m_outcome; }
    const std::vector<UserMessage>& messages() const { return m_messages; }

    // ClockShell
    void write(std::span<const std::uint8_t> bytes) override;
    bool waitUntilWritten() override;
    void startTimer(int id, int milliseconds) override;
    void stopTimer(int id) override;
    PcTime pcTime() override;
    void showReply(const ClockReply& reply) override;
    void showMessage(const UserMessage& message) override;
    void finish(const ClockOutcome& outcome) override;

private:
    void quit();

    SerialLink& m_link;
    PcClock m_pcClock;
    std::array<QTimer, 2> m_timers;
    QEventLoop m_loop;
    ClockExchange* m_exchange = nullptr;
    std::optional<ClockReply> m_reply;
    std::optional<ClockOutcome> m_outcome;
    std::vector<UserMessage> m_messages;
    bool m_running = false;
};

// The PC's local clock in the exchange's form.
PcTime pcTimeOf(const QDateTime& time);

} // namespace qm530::cli
