/*
 * Draws the week chart and its legend with a QPainter, taking positions from the OverviewScale and
 * colours from ChartColours. The chart is built from back to front: background, grid, then the
 * marks, clipped to the plot. Marks are first gathered into one batch per kind, because one pen
 * holds for a whole drawLines call. The legend and its height come from the same layout function,
 * and markPen serves both chart and legend, so the line samples match the marks.
 */
#include "adapters/printer/WeekChartPainter.h"

#include "adapters/printer/ReadableColours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Takes minutes since midnight: 545 gives 545 / 60 = 9 and 545 % 60 = 5, so "09:05".
QString timeText(int minute) {
    return u"%1:%2"_s.arg(minute / 60, 2, 10, QChar(u'0')).arg(minute % 60, 2, 10, QChar(u'0'));
}

struct LegendItem {
    MarkKind kind;
    const char16_t* text;
};

constexpr std::array<LegendItem, 5> kLegend{{
    {kMelodyMark, u"Melody"},
    {kVoiceMark, u"Voice"},
    {kAcOnMark, u"AC ON"},
    {kAcOffMark, u"AC OFF"},
    {kChannelsMark, u"switches channels"},
}};

// Where each legend item goes: left to right, wrapping to a new row where the
// next item would pass the right edge.
template <typename Place>
qreal layOutLegend(const QFontMetricsF& metrics, const QRectF& rect, Place place) {
    // Spacing follows the font height, so the legend scales with the font. The rectangle's own
    // height is not read; the height really used is returned.
    const qreal sample = metrics.height();
    const qreal rowHeight = std::ceil(metrics.height() * 1.4);
    qreal x = rect.left();
    qreal y = rect.top();
    for (const LegendItem& item : kLegend) {
        const QString text = QString::fromUtf16(item.text);
        // Room for the sample, a gap and the text. With a font height of 10 and a text 40 wide the
        // item takes 25 + 40 = 65, and the next one starts 15 further on.
        const qreal width = sample * 2.5 + metrics.horizontalAdvance(text);
        // An item already at the left edge stays there even when it is too wide: wrapping it would
        // only leave an empty row.
        if (x > rect.left() && x + width > rect.right()) {
            x = rect.left();
            y += rowHeight;
        }
        place(item.kind, text, QRectF(x, y, width, rowHeight));
        x += width + sample * 1.5;
    }
    // y is the top of the last row, so that row's height is still to be added.
    return y + rowHeight - rect.top();
}

} // namespace

ChartColours ChartColours::paper() {
    return {.background = Qt::white,
            .text = Qt::black,
            .grid = QColor(0xe0, 0xe0, 0xe0),
            .frame = Qt::black,
            .shownHeader = QColor(0xdd, 0xe8, 0xf8),
            .melody = QColor(0x1f, 0x5f, 0xd0),
            .voice = QColor(0x1a, 0x9a, 0x3a),
            .acOn = QColor(0xd0, 0x30, 0x20),
            .acOff = QColor(0x80, 0x80, 0x80),
            .channels = Qt::black};
}

ChartColours ChartColours::fromPalette(const QPalette& palette) {
    const ChartColours ink = paper();
    ChartColours colours;
    colours.background = palette.color(QPalette::Base);
    // Text comes right after the background because the grid, frame, header and channel colours
    // below are derived from it.
    colours.text = readableOn(colours.background, palette.color(QPalette::Text));
    colours.grid = mixed(colours.background, colours.text, 0.18);
    colours.frame =
        readableOn(colours.background, mixed(colours.background, colours.text, 0.6), kMarkContrast);
    colours.shownHeader = toQColor(tintKeepingText(toRgb(colours.background),
                                                   toRgb(palette.color(QPalette::Highlight)),
                                                   toRgb(colours.text), kTextContrast, 0.4));
    // Starts from the printed colour. The lambda reads the background by reference, so that must
    // be set before the first call.
    const auto mark = [&colours](const QColor& printed) {
        return readableOn(colours.background, printed, kMarkContrast);
    };
    colours.melody = mark(ink.melody);
    colours.voice = mark(ink.voice);
    colours.acOn = mark(ink.acOn);
    colours.acOff = mark(ink.acOff);
    colours.channels = colours.text;
    return colours;
}

QColor ChartColours::of(MarkKind kind) const {
    switch (kind) {
    case kMelodyMark:
        return melody;
    case kVoiceMark:
        return voice;
    case kAcOnMark:
        return acOn;
    case kAcOffMark:
        return acOff;
    case kChannelsMark:
        return channels;
    }
    // A value that matches none of the cases gets the text colour.
    return text;
}

QRectF WeekChartPainter::plotArea(const QRectF& chart) {
    // A chart of 800 by 500 at the origin leaves a plot from (44, 20) to (800, 500).
    return chart.adjusted(kAxisWidth, kHeaderHeight, 0, 0);
}

// A minute height of 0.4 rounds to 0 and is raised to 2, 3.4 gives 3, and 9 is cut to 6.
qreal WeekChartPainter::markThickness(const OverviewScale& scale) {
    // Whole pixels, so a band covers whole pixel rows on screen.
    return std::clamp<qreal>(std::round(scale.minuteHeight()), kThinnestMark, kThickestMark);
}

void WeekChartPainter::paint(QPainter& painter, const QRectF& chart, const OverviewScale& scale,
                             const WeekMarks& marks, Weekday shown) const {
    painter.save();
    painter.fillRect(chart, m_colours.background);
    paintGrid(painter, chart, scale, shown);
    // Set only after the grid, whose labels and headers lie outside the plot. It cuts off marks
    // that reach past the plot's edge, and restore() lifts it again.
    painter.setClipRect(plotArea(chart));
    paintMarks(painter, scale, marks);
    painter.restore();
}

void WeekChartPainter::paintGrid(QPainter& painter, const QRectF& chart, const OverviewScale& scale,
                                 Weekday shown) const {
    const QRectF plot = plotArea(chart);
    // Measured for the painter's own device, as the same font has a different size in device units
    // on paper and on screen.
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Time lines and their labels, as dense as the labels leave room for.
    painter.save();
    // Leaves half a text height above the plot, so a label centred on the top line is not cut.
    painter.setClipRect(chart.adjusted(0, kHeaderHeight - metrics.height() / 2, 0, 0));
    for (const int minute : scale.labelMinutes(metrics.height() * 1.5)) {
        const qreal y = scale.yOfMinute(minute);
        painter.setPen(m_colours.grid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // The line that closes the day is drawn, but there is no minute of the day to name beside
        // it.
        if (minute >= OverviewScale::kMinutesPerDay)
            continue;
        painter.setPen(m_colours.text);
        painter.drawText(
            QRectF(chart.left(), y - metrics.height() / 2, kAxisWidth - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, timeText(minute));
    }
    painter.restore();
    // Column headers; the shown weekday's is shaded.
    const bool shortNames = metrics.horizontalAdvance(u"Wednesday"_s) > scale.columnWidth() - 4;
    for (const Weekday day : kAllWeekdays) {
        const QRectF header(scale.columnLeft(day), chart.top(), scale.columnWidth(), kHeaderHeight);
        if (day == shown)
            painter.fillRect(header, m_colours.shownHeader);
        painter.setPen(m_colours.text);
        // Narrow columns take the short names: "Wed" rather than "ednesd".
        QString name = QString::fromLatin1(weekdayName(day).data(),
                                           static_cast<qsizetype>(weekdayName(day).size()));
        // The one test on "Wednesday" decides for the whole row, so short and full names are not
        // mixed.
        if (shortNames)
            name.truncate(3);
        painter.drawText(header, Qt::AlignCenter, name);
        painter.setPen(m_colours.frame);
        // Monday's left edge is the plot's left edge, which the frame below draws anyway.
        if (day != Weekday::Monday)
            painter.drawLine(QPointF(header.left(), chart.top()),
                             QPointF(header.left(), plot.bottom()));
    }
    painter.setPen(m_colours.frame);
    // drawRect also fills with the painter's current brush, so the painter must arrive without one
    // or the grid would be covered.
    painter.drawRect(plot);
}

QPen WeekChartPainter::markPen(MarkKind kind, qreal thickness) const {
    // Flat caps end each dash where the pattern says. Square caps would add half a pen width at
    // both ends and shrink the gaps from 1.5 to 0.5.
    QPen pen(m_colours.of(kind), thickness, Qt::SolidLine, Qt::FlatCap);
    // In lengths of the pen's width: dashes for Voice, dots for AC OFF.
    if (kind == kVoiceMark)
        pen.setDashPattern({3, 1.5});
    else if (kind == kAcOffMark)
        pen.setDashPattern({1, 1.5});
    return pen;
}

void WeekChartPainter::paintMarks(QPainter& painter, const OverviewScale& scale,
                                  const WeekMarks& marks) const {
    // One drawLines call per kind: 10,080 marks stay one frame's work.
    QVarLengthArray<QLineF, 1440> melody, voice, acOn, acOff;
    QVarLengthArray<QRectF, 1440> channels;
    const qreal width = scale.columnWidth();
    const qreal thickness = markThickness(scale);
    // A tenth of the column, at most 4, but not smaller than the bars: a column 30 wide with
    // thickness 2 gives a square of 3.
    const qreal square = std::max(thickness, std::min<qreal>(4, width * 0.1));
    // Two kinds in one band share their part: the first takes the left half.
    const auto place = [](QVarLengthArray<QLineF, 1440>& first,
                          QVarLengthArray<QLineF, 1440>& second, bool hasFirst, bool hasSecond,
                          qreal left, qreal right, qreal y) {
        // With both kinds in a part from 0 to 40, the first runs from 0 to 20 and the second from
        // 20 to 40; a kind on its own takes the whole part.
        const qreal middle = hasFirst && hasSecond ? (left + right) / 2 : right;
        if (hasFirst)
            first.append(QLineF(left, y, middle, y));
        if (hasSecond)
            second.append(QLineF(hasFirst ? middle : left, y, right, y));
    };
    for (const Weekday day : kAllWeekdays) {
        const qreal left = scale.columnLeft(day) + 2;
        // For a column 100 wide starting at 0, the sounds run from 2 to 56, the AC marks from 57
        // to 87, and a square of 4 from 88 to 92.
        const qreal soundRight = left + width * 0.55;
        const qreal acRight = left + width * 0.85;
        for (const MarkSlot& slot : markSlots(marks.of(day), scale, thickness)) {
            // A pen is centred on its line, so the line lies half a thickness below the band's
            // top.
            const qreal y = slot.top + thickness / 2;
            place(melody, voice, slot.has(kMelodyMark), slot.has(kVoiceMark), left, soundRight - 1,
                  y);
            place(acOn, acOff, slot.has(kAcOnMark), slot.has(kAcOffMark), soundRight, acRight, y);
            if (slot.has(kChannelsMark))
                channels.append(QRectF(acRight + 1, y - square / 2, square, square));
        }
    }
    const auto draw = [&](const QVarLengthArray<QLineF, 1440>& lines, MarkKind kind) {
        painter.setPen(markPen(kind, thickness));
        painter.drawLines(lines.constData(), static_cast<int>(lines.size()));
    };
    draw(melody, kMelodyMark);
    draw(voice, kVoiceMark);
    draw(acOn, kAcOnMark);
    draw(acOff, kAcOffMark);
    // Without this the squares would be outlined with the dotted AC OFF pen set last.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colours.channels);
    painter.drawRects(channels.constData(), static_cast<int>(channels.size()));
}

qreal WeekChartPainter::legendHeight(const QFontMetricsF& metrics, qreal width) {
    // Runs the real layout with a callback that draws nothing, so the result agrees with
    // paintLegend as long as the font is the same.
    return layOutLegend(metrics, QRectF(0, 0, width, 0), [](MarkKind, const QString&, QRectF) {});
}

void WeekChartPainter::paintLegend(QPainter& painter, const QRectF& rect) const {
    painter.save();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal sample = metrics.height();
    // A quarter of the font height, but at least the thinnest mark: a height of 16 gives 4.
    const qreal thickness = std::max<qreal>(kThinnestMark, std::round(sample / 4));
    layOutLegend(metrics, rect, [&](MarkKind kind, const QString& text, const QRectF& place) {
        const qreal y = place.center().y();
        // Channels are squares in the chart too, so they need a fill, not a pen. At a font height
        // of 16 the square is 8 wide, the line samples are 32 long, and the text starts at 40 for
        // both.
        if (kind == kChannelsMark) {
            painter.fillRect(QRectF(place.left(), y - sample / 4, sample / 2, sample / 2),
                             m_colours.of(kind));
        } else {
            painter.setPen(markPen(kind, thickness));
            painter.drawLine(QPointF(place.left(), y), QPointF(place.left() + sample * 2, y));
        }
        painter.setPen(m_colours.text);
        painter.drawText(place.adjusted(sample * 2.5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
    });
    painter.restore();
}

} // namespace qm530
