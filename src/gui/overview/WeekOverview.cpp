/*
 * Draws the week as marks on a time scale and turns mouse and wheel input into clicks, tooltips
 * and zooming. The marks are a copy collected from the schedule state by refresh, so painting and
 * hit tests see the week as of the last refresh, while tooltip texts and the current weekday are
 * read from the state directly. Painting and hit tests share one scale, which has to be placed
 * again after each resize. The state is held by reference and must outlive the widget.
 */
#include "gui/overview/WeekOverview.h"

#include "core/editing/ScheduleState.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace qm530 {

namespace {
// In pixels, so that thin marks can still be hit.
constexpr qreal kHitTolerance = 3;
constexpr double kZoomStep = 1.25; // per wheel notch
} // namespace

WeekOverview::WeekOverview(const ScheduleState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    setMinimumSize(360, 240);
    setMouseTracking(true);
    // Qt then does not clear the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_painter.setColours(ChartColours::fromPalette(palette()));
    placeScale();
}

void WeekOverview::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_painter.setColours(ChartColours::fromPalette(palette()));
}

void WeekOverview::refresh() {
    // Marks are collected only while visible. The flag starts out true, so the first show collects
    // them even if nobody called refresh.
    m_stale = !isVisible();
    if (m_stale)
        return;
    collectWeekMarks(m_state, m_marks);
    update();
}

void WeekOverview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt already counts the widget as visible when this event arrives, so refresh does the reading
    // now.
    if (m_stale)
        refresh();
}

void WeekOverview::setSpan(int minutes) {
    // Asking for the present span ends here, without a repaint or a signal.
    if (minutes == m_scale.span())
        return;
    // Keep the middle of what is shown in the middle.
    m_scale.zoomAround(m_scale.top() + m_scale.height() / 2, minutes);
    update();
    // Reports the span the scale took, which need not be the one asked for.
    Q_EMIT spanChanged(m_scale.span());
}

QPointF WeekOverview::markCentre(Weekday day, int minute) const {
    // A quarter of the column's width in from its left edge: a column 40 wide starting at 100
    // gives x = 110.
    return {m_scale.columnLeft(day) + m_scale.columnWidth() / 4,
            m_scale.yOfMinute(minute) + m_scale.minuteHeight() / 2};
}

void WeekOverview::placeScale() {
    // One pixel less on the right and bottom; paintEvent passes the same rectangle, so marks are
    // drawn where markAt looks for them.
    const QRectF plot = WeekChartPainter::plotArea(QRectF(rect()).adjusted(0, 0, -1, -1));
    m_scale.setArea(plot.left(), plot.top(), plot.width(), plot.height());
}

std::optional<EventMark> WeekOverview::markAt(const QPointF& pos) const {
    return m_scale.markAt(m_marks, pos.x(), pos.y(), kHitTolerance);
}

bool WeekOverview::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<EventMark> mark = markAt(help->pos());
        const std::optional<Weekday> day = m_scale.dayAtX(help->pos().x());
        if (mark && day)
            QToolTip::showText(help->globalPos(),
                               QString::fromStdString(markDescription(m_state, *day, *mark)), this);
        else
            QToolTip::hideText();
        // Handled even without a mark, where a tip left from another mark is hidden.
        return true;
    }
    return QWidget::event(event);
}

void WeekOverview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_painter.colours().background);
    m_painter.paint(painter, QRectF(rect()).adjusted(0, 0, -1, -1), m_scale, m_marks,
                    m_state.tables.current());
}

void WeekOverview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeScale();
}

void WeekOverview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Clicks where the scale has no weekday or no minute emit nothing.
    const std::optional<Weekday> day = m_scale.dayAtX(event->position().x());
    if (!day || !m_scale.minuteAtY(event->position().y()))
        return;
    const std::optional<EventMark> mark = markAt(event->position());
    Q_EMIT eventClicked(*day, mark ? mark->row : -1);
}

void WeekOverview::wheelEvent(QWheelEvent* event) {
    // Qt gives 120 units per wheel notch; fine-grained devices send less, so this may be a
    // fraction.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    if (event->modifiers() & Qt::ControlModifier) {
        const int before = m_scale.span();
        // The time under the pointer is the centre of the zoom. One notch up from 1440 minutes
        // asks for 1440 / 1.25 = 1152, one notch down from 1152 for 1440 again.
        m_scale.zoomAround(event->position().y(),
                           static_cast<int>(std::lround(before / std::pow(kZoomStep, notches))));
        if (m_scale.span() != before)
            Q_EMIT spanChanged(m_scale.span());
    } else {
        // One notch scrolls an eighth of the span, 30 minutes when 240 are shown; wheel up goes to
        // earlier times.
        m_scale.setFirstMinute(m_scale.firstMinute() - notches * m_scale.span() / 8.0);
    }
    update();
    event->accept();
}

} // namespace qm530
