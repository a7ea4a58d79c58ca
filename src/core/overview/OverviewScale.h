#pragma once

#include "core/overview/WeekMarks.h"
#include "core/schedule/Weekday.h"

#include <optional>
#include <vector>

namespace qm530 {

// Where the week overview puts things: seven equal columns, Monday at the left,
// and a time axis that shows span minutes from firstMinute down the plot area.
// Zooming narrows the span from the whole day to one hour.
class OverviewScale final {
public:
    static constexpr int kMinutesPerDay = 1440;
    static constexpr int kSmallestSpan = 60;

    void setArea(double left, double top, double width, double height);
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }

    int span() const { return m_span; }
    double firstMinute() const { return m_first; }
    // Clamped to 60..1440 minutes; the first minute moves in so the span fits the day.
    void setSpan(int minutes);
    void setFirstMinute(double minute);
    // A new span that keeps the minute under y where it is.
    void zoomAround(double y, int minutes);

    double minuteHeight() const { return m_height / m_span; }
    // The top of the minute's band.
    double yOfMinute(double minute) const { return m_top + (minute - m_first) * minuteHeight(); }
    std::optional<int> minuteAtY(double y) const;

    // The minutes between two time labels: the shortest of 5, 10, 15, 30 minutes
    // and 1, 2, 3, 4, 6, 12 hours that leaves each label room pixels; 24 hours
    // when none does.
    int labelStep(double room) const;
    // The labelled minutes inside the shown span, first to last; at least one.
    std::vector<int> labelMinutes(double room) const;

    double columnWidth() const { return m_width / 7; }
    double columnLeft(Weekday day) const {
        return m_left + (weekdayNumber(day) - 1) * columnWidth();
    }
    std::optional<Weekday> dayAtX(double x) const;

    // The mark of the day's column nearest to (x, y), if one lies within
    // tolerance pixels of y (or inside its minute's band).
    std::optional<EventMark> markAt(const WeekMarks& marks, double x, double y,
                                    double tolerance) const;

private:
    void clampFirst();

    double m_left = 0, m_top = 0, m_width = 700, m_height = 1440;
    int m_span = kMinutesPerDay;
    double m_first = 0;
};

} // namespace qm530
