#pragma once

#include "core/common/UserMessage.h"
#include "core/exchange/DeviceClock.h"

#include <cstdint>
#include <span>

namespace qm530 {

// What the clock exchange does to its window (or command line) and port. Called
// from the driver's own event handlers, on one thread.
class ClockShell {
public:
    virtual ~ClockShell() = default;

    // Hands bytes to the serial port in one write.
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    // Returns once everything written has left the line; false when it did not
    // (closed port, time-out).
    virtual bool waitUntilWritten() = 0;
    // Starts a repeating timer, or restarts it with the new interval when it runs.
    virtual void startTimer(int id, int milliseconds) = 0;
    virtual void stopTimer(int id) = 0;
    virtual PcTime pcTime() = 0;
    // A complete clock reply arrived.
    virtual void showReply(const ClockReply& reply) = 0;
    // Modal in a window: returns when the user has closed the message.
    virtual void showMessage(const UserMessage& message) = 0;
    // The exchange is over; it does nothing more afterwards.
    virtual void finish(const ClockOutcome& outcome) = 0;
};

} // namespace qm530
