/*
 * Shows the chart's legend as a widget, leaving both measuring and drawing to WeekChartPainter so
 * that the two agree with the chart.
 */
#include "gui/overview/OverviewLegend.h"

#include "adapters/printer/WeekChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace qm530 {

namespace {
constexpr int kPreferredWidth = 360;
} // namespace

OverviewLegend::OverviewLegend(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("overviewLegend"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag layouts would not ask for heightForWidth, and wrapped rows could be cut
    // off.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int OverviewLegend::heightForWidth(int width) const {
    // Rounded up so the last row keeps its fraction of a pixel; a width below 1 is measured as 1.
    return static_cast<int>(
        std::ceil(WeekChartPainter::legendHeight(QFontMetricsF(font()), std::max(width, 1))));
}

QSize OverviewLegend::sizeHint() const {
    return {kPreferredWidth, heightForWidth(kPreferredWidth)};
}

QSize OverviewLegend::minimumSizeHint() const {
    // Width 0 lets the dock shrink freely.
    return {0, heightForWidth(kPreferredWidth)};
}

void OverviewLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const WeekChartPainter chart(ChartColours::fromPalette(palette()));
    painter.fillRect(rect(), chart.colours().background);
    chart.paintLegend(painter, QRectF(rect()).adjusted(4, 0, -4, 0));
}

} // namespace qm530
