#pragma once

#include "FrameReader.h"

namespace qm530::simulator {

// The device's weekday and time of day, running on from when it was set.
struct ClockTime {
    int weekday = 0; // 0 Sunday .. 6 Saturday, as the device letters 'A'..'G'
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const ClockTime&) const = default;
};

class DeviceClock final {
public:
    void set(const ClockTime& time, TimePoint at);
    ClockTime at(TimePoint when) const;

private:
    long long m_secondsOfWeek = 0; // at m_setAt
    TimePoint m_setAt{};
};

// "Sunday 23:59:59".
const char* weekdayName(int weekday);

} // namespace qm530::simulator
