/*
 * Formats a clock's time of day and weekday as text.
 */
#include "core/exchange/DeviceClock.h"

#include <cstdio>

namespace qm530 {

std::string timeText(const ClockTime& time) {
    // Three ints of up to 11 characters, two colons and the terminator need 36 bytes, so
    // out-of-range values fit too.
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

std::string clockText(const DeviceClock& clock) {
    return std::string(weekdayName(clock.weekday)) + " " + timeText(clock.time);
}

} // namespace qm530
