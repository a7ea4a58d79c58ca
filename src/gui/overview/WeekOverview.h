#pragma once

#include "adapters/printer/WeekChartPainter.h"
#include "core/overview/OverviewScale.h"
#include "core/overview/WeekMarks.h"

#include <QWidget>

namespace qm530 {

struct ScheduleState;

// The whole week in one widget: seven weekday columns down a 24-hour axis, one
// mark per event. Hovering a mark shows its texts; a click asks for its row.
// Ctrl+wheel zooms the time axis, the wheel alone scrolls it. Its colours follow
// the palette.
class WeekOverview final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WeekOverview)

public:
    explicit WeekOverview(const ScheduleState& state, QWidget* parent = nullptr);

    // Reads the week again (the shown weekday from its list rows) and repaints;
    // while hidden it only notes that it must read it when shown.
    void refresh();
    // Minutes shown down the height, 60 .. 1440.
    void setSpan(int minutes);
    int span() const { return m_scale.span(); }

    const OverviewScale& scale() const { return m_scale; }
    const WeekMarks& marks() const { return m_marks; }
    const ChartColours& colours() const { return m_painter.colours(); }
    // Where the mark of a weekday's minute is drawn (its band's middle).
    QPointF markCentre(Weekday day, int minute) const;

Q_SIGNALS:
    // A click on a mark (row from 0), or on a column away from any mark (row -1).
    void eventClicked(Weekday day, int row);
    void spanChanged(int minutes);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeScale();
    std::optional<EventMark> markAt(const QPointF& pos) const;

    const ScheduleState& m_state;
    WeekMarks m_marks;
    OverviewScale m_scale;
    WeekChartPainter m_painter;
    bool m_stale = true;
};

} // namespace qm530
