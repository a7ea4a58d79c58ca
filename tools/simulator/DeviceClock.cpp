/*
 * Keeps a weekly clock without a timer: it stores the second of the week at which it was set and
 * works out the present time from the time elapsed since. Weeks start on Sunday at 00:00:00.
 */
#include "DeviceClock.h"

#include <array>

namespace qm530::simulator {

namespace {
constexpr long long kDay = 24 * 60 * 60;
constexpr long long kWeek = 7 * kDay;
} // namespace

void DeviceClock::set(const ClockTime& time, TimePoint at) {
    m_secondsOfWeek = time.weekday * kDay + time.hour * 3600LL + time.minute * 60LL + time.second;
    m_setAt = at;
}

ClockTime DeviceClock::at(TimePoint when) const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(when - m_setAt).count();
    // Saturday 23:59:59 is second 604799; one second later the remainder is 0, Sunday 00:00:00.
    // Adding kWeek keeps the result positive for a moment before the clock was set.
    const long long now = ((m_secondsOfWeek + elapsed) % kWeek + kWeek) % kWeek;
    const long long ofDay = now % kDay;
    return ClockTime{static_cast<int>(now / kDay), static_cast<int>(ofDay / 3600),
                     static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60)};
}

const char* weekdayName(int weekday) {
    static constexpr std::array<const char*, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
    return weekday >= 0 && weekday < 7 ? kNames[static_cast<std::size_t>(weekday)] : "?";
}

} // namespace qm530::simulator
