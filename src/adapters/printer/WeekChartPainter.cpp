#include "adapters/printer/WeekChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Hour lines get sparser as an hour gets shorter on the page.
int hourStep(qreal hourHeight, qreal textHeight) {
    for (const int step : {1, 2, 3, 4, 6, 12}) {
        if (step * hourHeight >= textHeight * 1.5)
            return step;
    }
    return 24;
}

QString hourText(int hour) {
    return u"%1:00"_s.arg(hour, 2, 10, QChar(u'0'));
}

} // namespace

QRectF WeekChartPainter::plotArea(const QRectF& chart) {
    return chart.adjusted(kAxisWidth, kHeaderHeight, 0, 0);
}

void WeekChartPainter::paint(QPainter& painter, const QRectF& chart, const OverviewScale& scale,
                             const WeekMarks& marks, Weekday shown) const {
    painter.save();
    painter.fillRect(chart, Qt::white);
    paintGrid(painter, chart, scale, shown);
    painter.setClipRect(plotArea(chart));
    paintMarks(painter, scale, marks);
    painter.restore();
}

void WeekChartPainter::paintGrid(QPainter& painter, const QRectF& chart, const OverviewScale& scale,
                                 Weekday shown) const {
    const QRectF plot = plotArea(chart);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Hour lines and their labels.
    const qreal hourHeight = 60 * scale.minuteHeight();
    const int step = hourStep(hourHeight, metrics.height());
    painter.save();
    painter.setClipRect(chart.adjusted(0, kHeaderHeight - metrics.height() / 2, 0, 0));
    for (int hour = 0; hour <= 24; hour += step) {
        const qreal y = scale.yOfMinute(hour * 60);
        if (y < plot.top() - 1 || y > plot.bottom() + 1)
            continue;
        painter.setPen(QColor(0xe0, 0xe0, 0xe0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (hour == 24)
            continue;
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(chart.left(), y - metrics.height() / 2, kAxisWidth - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, hourText(hour));
    }
    painter.restore();
    // Column headers; the shown weekday's is shaded.
    const bool shortNames = metrics.horizontalAdvance(u"Wednesday"_s) > scale.columnWidth() - 4;
    for (const Weekday day : kAllWeekdays) {
        const QRectF header(scale.columnLeft(day), chart.top(), scale.columnWidth(), kHeaderHeight);
        if (day == shown)
            painter.fillRect(header, QColor(0xdd, 0xe8, 0xf8));
        painter.setPen(Qt::black);
        // Narrow columns take the short names: "Wed" rather than "ednesd".
        QString name = QString::fromLatin1(weekdayName(day).data(),
                                           static_cast<qsizetype>(weekdayName(day).size()));
        if (shortNames)
            name.truncate(3);
        painter.drawText(header, Qt::AlignCenter, name);
        if (day != Weekday::Monday)
            painter.drawLine(QPointF(header.left(), chart.top()),
                             QPointF(header.left(), plot.bottom()));
    }
    painter.setPen(Qt::black);
    painter.drawRect(plot);
}

void WeekChartPainter::paintMarks(QPainter& painter, const OverviewScale& scale,
                                  const WeekMarks& marks) const {
    // One drawLines call per colour: 10,080 marks stay one frame's work.
    QVarLengthArray<QLineF, 1440> melody, voice, acOn, acOff;
    QVarLengthArray<QRectF, 1440> channels;
    const qreal width = scale.columnWidth();
    const qreal thickness = std::max<qreal>(1, std::min<qreal>(scale.minuteHeight(), 6));
    const qreal top = scale.top(), bottom = scale.top() + scale.height();
    // Zoomed out, many minutes share a pixel row: each kind of mark is drawn
    // once per row and column, which keeps a full week as cheap as a few hundred lines.
    enum Kind : std::uint8_t { Melody = 1, Voice = 2, AcOn = 4, AcOff = 8, Channels = 16 };
    std::vector<std::uint8_t> drawn(static_cast<std::size_t>(std::ceil(scale.height())) + 2);
    for (const Weekday day : kAllWeekdays) {
        std::fill(drawn.begin(), drawn.end(), std::uint8_t{0});
        const qreal left = scale.columnLeft(day) + 2;
        const qreal soundRight = left + width * 0.55;
        const qreal acRight = left + width * 0.85;
        for (const EventMark& mark : marks.of(day)) {
            const qreal y = scale.yOfMinute(mark.minute) + thickness / 2;
            if (y < top || y > bottom)
                continue;
            std::uint8_t& done = drawn[static_cast<std::size_t>(y - top)];
            const auto first = [&done](std::uint8_t kind) {
                const bool isFirst = (done & kind) == 0;
                done |= kind;
                return isFirst;
            };
            if (mark.sound == EventMark::Sound::Melody && first(Melody))
                melody.append(QLineF(left, y, soundRight, y));
            else if (mark.sound == EventMark::Sound::Voice && first(Voice))
                voice.append(QLineF(left, y, soundRight, y));
            if (mark.ac == EventMark::Ac::On && first(AcOn))
                acOn.append(QLineF(soundRight, y, acRight, y));
            else if (mark.ac == EventMark::Ac::Off && first(AcOff))
                acOff.append(QLineF(soundRight, y, acRight, y));
            if (mark.channels != 0 && first(Channels))
                channels.append(QRectF(acRight + 1, y - thickness / 2,
                                       std::max<qreal>(2, width * 0.1), thickness));
        }
    }
    const auto draw = [&](const QVarLengthArray<QLineF, 1440>& lines, const QColor& color) {
        painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(lines.constData(), static_cast<int>(lines.size()));
    };
    draw(melody, melodyColor());
    draw(voice, voiceColor());
    draw(acOn, acOnColor());
    draw(acOff, acOffColor());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(channels.constData(), static_cast<int>(channels.size()));
}

void WeekChartPainter::paintLegend(QPainter& painter, const QRectF& rect) const {
    painter.save();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal sample = metrics.height();
    qreal x = rect.left();
    const qreal y = rect.center().y();
    const auto item = [&](const QColor& color, const QString& text, bool square) {
        if (square) {
            painter.fillRect(QRectF(x, y - sample / 4, sample / 2, sample / 2), color);
        } else {
            painter.setPen(QPen(color, sample / 4, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(x, y), QPointF(x + sample * 1.5, y));
        }
        x += sample * 2;
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, y + metrics.ascent() / 2 - 1), text);
        x += metrics.horizontalAdvance(text) + sample * 1.5;
    };
    item(melodyColor(), u"Melody"_s, false);
    item(voiceColor(), u"Voice"_s, false);
    item(acOnColor(), u"AC ON"_s, false);
    item(acOffColor(), u"AC OFF"_s, false);
    item(Qt::black, u"switches channels"_s, true);
    painter.restore();
}

} // namespace qm530
