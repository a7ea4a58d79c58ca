/*
 * Converts between schedule positions (weekday, minute of the day) and pixels in the plot area.
 * The calls that change the span or the first minute end in clampFirst, so the shown stretch stays
 * inside the day. The lookups only read that state and return nothing for points outside the area.
 */
#include "core/overview/OverviewScale.h"

#include <algorithm>
#include <cmath>

namespace qm530 {

void OverviewScale::setArea(double left, double top, double width, double height) {
    m_left = left;
    m_top = top;
    // One pixel at least, since minuteAtY and dayAtX divide by values derived from these sizes.
    m_width = std::max(width, 1.0);
    m_height = std::max(height, 1.0);
}

void OverviewScale::setSpan(int minutes) {
    m_span = std::clamp(minutes, kSmallestSpan, kMinutesPerDay);
    clampFirst();
}

void OverviewScale::setFirstMinute(double minute) {
    m_first = minute;
    clampFirst();
}

void OverviewScale::clampFirst() {
    // A span of 60 lets the first minute reach 1380; a span of 1440 leaves only 0.
    m_first = std::clamp(m_first, 0.0, static_cast<double>(kMinutesPerDay - m_span));
}

void OverviewScale::zoomAround(double y, int minutes) {
    const double fraction = std::clamp((y - m_top) / m_height, 0.0, 1.0);
    // With the whole day shown and y halfway down, minute 720 is pinned; a new span of 60 then
    // starts at 720 - 30 = 690. Near either end of the day the clamp wins and the pinned minute
    // moves.
    const double pinned = m_first + fraction * m_span;
    m_span = std::clamp(minutes, kSmallestSpan, kMinutesPerDay);
    m_first = pinned - fraction * m_span;
    clampFirst();
}

std::optional<int> OverviewScale::minuteAtY(double y) const {
    if (y < m_top || y >= m_top + m_height)
        return std::nullopt;
    const int minute = static_cast<int>(std::floor(m_first + (y - m_top) / minuteHeight()));
    // Rounding just above the bottom edge could otherwise give 1440, which is no minute of the
    // day.
    return std::clamp(minute, 0, kMinutesPerDay - 1);
}

int OverviewScale::labelStep(double room) const {
    for (const int step : {5, 10, 15, 30, 60, 120, 180, 240, 360, 720}) {
        // At one pixel a minute, a room of 40 skips 5 to 30 and picks 60.
        if (step * minuteHeight() >= room)
            return step;
    }
    return kMinutesPerDay;
}

std::vector<int> OverviewScale::labelMinutes(double room) const {
    const int step = labelStep(room);
    const double last = m_first + m_span;
    std::vector<int> minutes;
    // Starts at the first multiple of step not before the first minute: 690 with step 60 gives
    // 720. The end counts too, so a whole day can carry a label at 1440.
    for (int minute = static_cast<int>(std::ceil(m_first / step)) * step; minute <= last;
         minute += step)
        minutes.push_back(minute);
    // A short span between two steps still says where it is.
    if (minutes.empty())
        minutes.push_back(static_cast<int>(std::ceil(m_first)));
    return minutes;
}

std::optional<Weekday> OverviewScale::dayAtX(double x) const {
    if (x < m_left || x >= m_left + m_width)
        return std::nullopt;
    // The clamp guards against rounding at the right edge; column 0 becomes weekday number 1.
    const int column = std::clamp(static_cast<int>((x - m_left) / columnWidth()), 0, 6);
    return weekdayFromNumber(column + 1);
}

std::optional<EventMark> OverviewScale::markAt(const WeekMarks& marks, double x, double y,
                                               double tolerance) const {
    const std::optional<Weekday> day = dayAtX(x);
    if (!day || y < m_top || y >= m_top + m_height)
        return std::nullopt;
    std::optional<EventMark> best;
    double bestDistance = 0;
    for (const EventMark& mark : marks.of(*day)) {
        const double bandTop = yOfMinute(mark.minute);
        const double bandBottom = bandTop + minuteHeight();
        const double distance = y < bandTop ? bandTop - y : (y > bandBottom ? y - bandBottom : 0);
        // The strict comparison keeps the earlier mark in the list when two are equally near.
        if (distance <= tolerance && (!best || distance < bestDistance)) {
            best = mark;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace qm530
