/*
 * Draws a text layout on a printer, page by page, in a fixed-pitch font. PrintSchedule begins and
 * ends a job around drawLayoutPages, which can equally run on a painter that another job has
 * begun. The font is chosen once, through printFont, before the first page and then serves them
 * all.
 */
#include "adapters/printer/PrintSchedule.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
constexpr qreal kLeft = 50;
constexpr qreal kTop = 150;
constexpr qreal kLargestPointSize = 10;
constexpr qreal kSmallestPointSize = 4;
constexpr qreal kPointStep = 0.25;

QFont fixedPitchFont(qreal pointSize) {
    QFont font(u"DejaVu Sans Mono"_s);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}
} // namespace

PrintTimestamp currentLocalTime() {
    // One reading supplies both date and time, so the two cannot fall on different sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

QFont printFont(QPrinter& printer, std::size_t widestLine, int lineCount) {
    const qreal width = printer.width();
    const qreal height = printer.height();
    // In a fixed-pitch font every character is equally wide, so a run of M measures any line of
    // that length.
    const QString sample(static_cast<qsizetype>(widestLine), u'M');
    // Tries 10, 9.75, 9.5 and so on down to 4.25 points. The smallest size, 4, is the fallback and
    // is returned without being measured.
    for (qreal size = kLargestPointSize; size > kSmallestPointSize; size -= kPointStep) {
        const QFont font = fixedPitchFont(size);
        // Measuring against the printer gives metrics in its dots, the unit of width, height and
        // the margins.
        const QFontMetricsF metrics(font, &printer);
        if (kLeft + metrics.horizontalAdvance(sample) <= width &&
            kTop + lineCount * metrics.lineSpacing() <= height)
            return font;
    }
    return fixedPitchFont(kSmallestPointSize);
}

void drawLayoutPages(QPrinter& printer, QPainter& painter, const PrintLayout& layout,
                     const PrintClock& clock) {
    painter.save();
    // Sized for a full page even if the layout's pages are shorter, so the text size does not
    // depend on how many lines a page has.
    painter.setFont(printFont(printer, layout.widestLine(), PrintLayout::kLinesPerFullPage));
    const QFontMetricsF metrics = painter.fontMetrics();
    const qreal lineHeight = metrics.lineSpacing();

    for (int p = 0; p < layout.pageCount(); ++p) {
        if (p > 0)
            printer.newPage();
        const std::vector<std::string> lines = layout.page(p, clock());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // The line's top at 150 + k x line height; QPainter takes the baseline.
            const qreal top = kTop + static_cast<qreal>(k) * lineHeight;
            painter.drawText(QPointF(kLeft, top + metrics.ascent()),
                             QString::fromStdString(lines[k]));
        }
    }
    painter.restore();
}

bool PrintSchedule(QPrinter& printer, const PrintLayout& layout, const PrintClock& clock) {
    printer.setDocName(u"QM530 Schedule"_s);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    drawLayoutPages(printer, painter, layout, clock);
    return painter.end();
}

} // namespace qm530
