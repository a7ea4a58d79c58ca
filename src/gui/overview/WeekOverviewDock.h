#pragma once

#include <QDockWidget>

class QSlider;

namespace qm530 {

class OverviewLegend;
class WeekOverview;
struct ScheduleState;

// The week overview beside the list, with a zoom slider from the whole day
// (left) to one hour (right) above it and the legend of its marks below.
class WeekOverviewDock final : public QDockWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WeekOverviewDock)

public:
    explicit WeekOverviewDock(const ScheduleState& state, QWidget* parent = nullptr);

    WeekOverview& overview() { return *m_overview; }
    QSlider& zoomSlider() { return *m_zoom; }
    OverviewLegend& legend() { return *m_legend; }

private:
    WeekOverview* m_overview = nullptr;
    QSlider* m_zoom = nullptr;
    OverviewLegend* m_legend = nullptr;
};

} // namespace qm530
