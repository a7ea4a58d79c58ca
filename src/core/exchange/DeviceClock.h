#pragma once

#include "core/schedule/Weekday.h"

#include <optional>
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

// "07:05:09"; values out of range are shown as they are.
std::string timeText(const ClockTime& time);
// "Wednesday 07:05:09".
std::string clockText(const DeviceClock& clock);

} // namespace qm530
