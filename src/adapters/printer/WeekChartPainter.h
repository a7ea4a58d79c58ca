#pragma once

#include "core/overview/OverviewScale.h"
#include "core/overview/WeekMarks.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace qm530 {

// Draws the week chart: seven weekday columns with their names, an hour axis at
// the left, and one mark per event, on screen and on paper alike. A mark is a
// line across its column at its minute: blue for Melody, green for Voice in the
// left part; red for AC ON, grey for AC OFF in the right part; a black square at
// the right end when the event switches channels on.
class WeekChartPainter final {
public:
    static constexpr qreal kAxisWidth = 44;
    static constexpr qreal kHeaderHeight = 20;

    static QColor melodyColor() { return {0x1f, 0x5f, 0xd0}; }
    static QColor voiceColor() { return {0x1a, 0x9a, 0x3a}; }
    static QColor acOnColor() { return {0xd0, 0x30, 0x20}; }
    static QColor acOffColor() { return {0x80, 0x80, 0x80}; }

    // The plot area inside the whole chart rectangle: what the scale's area must be.
    static QRectF plotArea(const QRectF& chart);

    // Draws into chart; the scale's area must be plotArea(chart). shown is the
    // weekday the list shows (its header is marked).
    void paint(QPainter& painter, const QRectF& chart, const OverviewScale& scale,
               const WeekMarks& marks, Weekday shown) const;
    // A row of samples with their meanings, within rect.
    void paintLegend(QPainter& painter, const QRectF& rect) const;

private:
    void paintGrid(QPainter& painter, const QRectF& chart, const OverviewScale& scale,
                   Weekday shown) const;
    void paintMarks(QPainter& painter, const OverviewScale& scale, const WeekMarks& marks) const;
};

} // namespace qm530
