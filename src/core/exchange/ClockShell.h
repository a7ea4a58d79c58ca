#pragma once

#include "common/UserMessage.h"
#include "schedule/Weekday.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace qm530 {

// A time of day, 24-hour form.
struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool isValid() const {
        return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
               second <= 59;
    }
    bool operator==(const ClockTime&) const = default;
};

// The weekday and time of a clock: what the device reports, what is sent to it.
struct DeviceClock {
    Weekday weekday = Weekday::Monday;
    ClockTime time;

    bool operator==(const DeviceClock&) const = default;
};

// What a clock reply shows: either part is missing when the reply names no
// weekday (the clock letter, say) or its digits make no time of day.
struct ClockReply {
    std::optional<Weekday> weekday;
    std::optional<ClockTime> time;

    bool operator==(const ClockReply&) const = default;
};

// The PC's local clock, to the millisecond.
struct PcTime {
    Weekday weekday = Weekday::Monday;
    int millisecondOfDay = 0; // 0 .. 86'399'999
};

// How a clock exchange ended.
struct ClockOutcome {
    enum class Kind {
        Sent,      // the clock frame has left the port (the device never acknowledges it)
        NotSent,   // the port is not open, the line went away, or the time is no time of day
        NoReply,   // only with a reply limit: no clock reply in time, or the line went away
        Cancelled, // nothing sent
    };

    Kind kind = Kind::Cancelled;
    std::string text; // "Clock sent: Wednesday 07:05:09", or why not; empty after Cancel
    std::optional<DeviceClock> clock; // what was sent (Sent only)

    bool operator==(const ClockOutcome&) const = default;
};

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
