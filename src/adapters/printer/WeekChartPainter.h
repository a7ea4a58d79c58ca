#pragma once

#include "core/overview/MarkSlots.h"
#include "core/overview/OverviewScale.h"
#include "core/overview/WeekMarks.h"

#include <QColor>
#include <QPen>
#include <QRectF>

#include <utility>

class QFontMetricsF;
class QPainter;
class QPalette;

namespace qm530 {

// The colours of the week chart. Paper keeps the printed look; on screen they
// come from the widget's palette, with the marks moved just far enough from
// the background to stand out on it (a dark or high-contrast palette too).
struct ChartColours {
    QColor background;
    QColor text;
    QColor grid;
    QColor frame;
    QColor shownHeader;
    QColor melody;
    QColor voice;
    QColor acOn;
    QColor acOff;
    QColor channels;

    static ChartColours paper();
    static ChartColours fromPalette(const QPalette& palette);
    QColor of(MarkKind kind) const;
};

// Draws the week chart: seven weekday columns with their names, a time axis at
// the left, and one mark per event, on screen and on paper alike. A mark is a
// bar across its column at its minute, at least 2 px tall: Melody solid and
// Voice dashed in the left part; AC ON solid and AC OFF dotted in the middle; a
// square at the right end when the event switches channels on. Shape and place
// tell the kinds apart without their colours; where a band holds both sounds
// (or both AC kinds) each takes half of the part.
class WeekChartPainter final {
public:
    static constexpr qreal kAxisWidth = 44;
    static constexpr qreal kHeaderHeight = 20;
    static constexpr qreal kThinnestMark = 2;
    static constexpr qreal kThickestMark = 6;

    explicit WeekChartPainter(ChartColours colours = ChartColours::paper())
        : m_colours(std::move(colours)) {}

    const ChartColours& colours() const { return m_colours; }
    void setColours(ChartColours colours) { m_colours = std::move(colours); }

    // The plot area inside the whole chart rectangle: what the scale's area must be.
    static QRectF plotArea(const QRectF& chart);
    // How tall a mark is drawn at the scale's zoom.
    static qreal markThickness(const OverviewScale& scale);

    // Draws into chart; the scale's area must be plotArea(chart). shown is the
    // weekday the list shows (its header is marked).
    void paint(QPainter& painter, const QRectF& chart, const OverviewScale& scale,
               const WeekMarks& marks, Weekday shown) const;
    // Samples of each kind with their meanings, in as many rows as rect's width
    // needs, from rect's top.
    void paintLegend(QPainter& painter, const QRectF& rect) const;
    // The height paintLegend takes at that width, with the painter's font.
    static qreal legendHeight(const QFontMetricsF& metrics, qreal width);

private:
    void paintGrid(QPainter& painter, const QRectF& chart, const OverviewScale& scale,
                   Weekday shown) const;
    void paintMarks(QPainter& painter, const OverviewScale& scale, const WeekMarks& marks) const;
    QPen markPen(MarkKind kind, qreal thickness) const;

    ChartColours m_colours;
};

} // namespace qm530
