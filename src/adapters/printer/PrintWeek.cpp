/*
 * Prints one job: a chart page, then the text pages of each list. PrintWeek numbers the lists
 * first, begins the painter, draws the chart and hands the same painter to drawLayoutPages for
 * each list. Orientation is set before the page it applies to is started, and put back once the
 * painter has ended.
 */
#include "adapters/printer/PrintWeek.h"

#include "adapters/printer/WeekChartPainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Lays the chart out in screen-like units (96 a inch) so its lines and texts
// keep their proportions on any printer resolution.
constexpr qreal kUnitsPerInch = 96;

void drawChartPage(QPrinter& printer, QPainter& painter, const WeekMarks& marks, Weekday shown,
                   const QString& fileName, const PrintTimestamp& now) {
    // Undone at the end, because the lists that follow on this painter are laid out in printer
    // dots and must not inherit the scale.
    painter.save();
    // At 600 dots an inch the scale is 6.25, so a page 6600 dots wide becomes 1056 units.
    const qreal scale = printer.resolution() / kUnitsPerInch;
    painter.scale(scale, scale);
    const QRectF page(0, 0, printer.width() / scale, printer.height() / scale);
    // Pixel sizes: point sizes would be scaled by the printer's resolution twice.
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    painter.setFont(font);

    // Keeps only the top 24 units of the page; the file name on the left and the date on the right
    // share this strip.
    const QRectF title = page.adjusted(0, 0, 0, -(page.height() - 24));
    QFont titleFont = font;
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     u"QM-530 week schedule: %1"_s.arg(fileName));
    painter.setFont(font);
    painter.drawText(title, Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(PrintLayout::dateLine(now, 1)).trimmed());

    const QRectF legend(page.left(), page.bottom() - 20, page.width(), 20);
    // Leaves 6 units free above and below the chart. On a page 800 high the title ends at 24, the
    // chart runs from 30 to 774 and the legend starts at 780.
    const QRectF chart(page.left(), title.bottom() + 6, page.width(),
                       legend.top() - title.bottom() - 12);
    const QRectF plot = WeekChartPainter::plotArea(chart);
    OverviewScale overviewScale;
    overviewScale.setArea(plot.left(), plot.top(), plot.width(), plot.height());
    const WeekChartPainter chartPainter(ChartColours::paper());
    chartPainter.paint(painter, chart, overviewScale, marks, shown);
    chartPainter.paintLegend(painter, legend);
    painter.restore();
}

} // namespace

bool PrintWeek(QPrinter& printer, const WeekMarks& marks, Weekday shown, const QString& fileName,
               std::vector<PrintLayout> lists, const PrintClock& clock) {
    int nextPage = 2; // after the chart
    for (PrintLayout& layout : lists) {
        // Lists of 2 and 3 pages start at pages 2 and 4. The vector was passed by value, so the
        // caller's own layouts are not renumbered.
        layout.setFirstPageNumber(nextPage);
        layout.setFileName(fileName.toStdString());
        nextPage += layout.pageCount();
    }
    // Read before the first change below, since both exits restore it.
    const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
    printer.setDocName(u"QM530 Week"_s);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.setPageOrientation(chosen);
        return false;
    }
    drawChartPage(printer, painter, marks, shown, fileName, clock());
    for (const PrintLayout& layout : lists) {
        printer.setPageOrientation(QPageLayout::Portrait); // from the next page on
        printer.newPage();
        drawLayoutPages(printer, painter, layout, clock);
    }
    const bool ended = painter.end();
    printer.setPageOrientation(chosen);
    return ended;
}

} // namespace qm530
