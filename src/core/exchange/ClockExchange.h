#pragma once

#include "core/exchange/ClockShell.h"
#include "core/protocol/ReplyBuffer.h"

#include <cstdint>
#include <optional>
#include <span>

namespace qm530 {

// Reads and sets the device's clock. A read request is answered by a clock
// reply, which may come in any number of chunks; a clock frame gets no answer
// at all, so "sent" is the most that can be said of it. Driven by the driver's
// handlers (a dialog, or the command line); everything visible goes through
// the shell.
class ClockExchange final {
public:
    static constexpr int kReplyTimer = 1;  // every 1000 ms while a read waits, with a reply limit
    static constexpr int kPcTimeTimer = 2; // once, at the PC's next whole second
    static constexpr int kReplyInterval = 1000;
    static constexpr int kNoReplyLimit = 0;

    // replyLimitTicks: at that reply-timer tick a read that got no clock reply
    // ends the exchange with NoReply. kNoReplyLimit waits as long as the driver
    // runs, as the dialog does (the user reads the fields and closes it).
    explicit ClockExchange(ClockShell& shell, int replyLimitTicks = kNoReplyLimit);

    // After the driver tried to open the port: "Serial Port Open Fail" when it did not.
    void start(bool portOpened);
    // Receive: asks for the device's clock. Every complete clock reply goes to
    // showReply, asked for or not.
    void requestClock();
    // Send: writes the clock frame, waits until it has left the line and ends.
    void send(const DeviceClock& clock);
    // Sends the PC's weekday and time at its next whole second (at once when it
    // is on one).
    void sendPcTime();
    // Ends with Cancelled; nothing is sent.
    void cancel();
    // Returns false for a timer id that is not the exchange's.
    bool tick(int id);
    // A chunk from the serial port.
    void receive(std::span<const std::uint8_t> chunk);
    // The port closed under the exchange: what waits for the line ends at once.
    void lineLost();

    bool isWaitingForReply() const { return m_waitingForReply; }
    bool isWaitingForPcSecond() const { return m_waitingForPcSecond; }
    const std::optional<ClockOutcome>& outcome() const { return m_outcome; }

private:
    void sendPcTimeNow();
    void replyTick();
    void finish(ClockOutcome::Kind kind, std::string text,
                std::optional<DeviceClock> clock = std::nullopt);

    ClockShell& m_shell;
    int m_replyLimitTicks = kNoReplyLimit;
    ReplyBuffer m_reply;
    bool m_portOpen = false;
    bool m_lineLost = false;
    bool m_waitingForReply = false;
    bool m_waitingForPcSecond = false;
    int m_replyTicks = 0;
    std::optional<ClockOutcome> m_outcome;
};

} // namespace qm530
