/*
 * Puts the chart, its zoom slider and its legend into one dock and keeps slider and chart zoom in
 * step. Moving the slider sets the chart's span, and a span changed on the chart moves the slider
 * back without a signal.
 */
#include "gui/overview/WeekOverviewDock.h"

#include "gui/overview/OverviewLegend.h"
#include "gui/overview/WeekOverview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
// The slider runs in hours hidden: 0 shows 24 hours, 23 shows one.
int sliderValueOf(int minutes) {
    // Rounds to the nearest hour: 1440 gives 0, 60 gives 23, and 1152 gives 24 - 1182 / 60 = 5.
    return 24 - (minutes + 30) / 60;
}
} // namespace

WeekOverviewDock::WeekOverviewDock(const ScheduleState& state, QWidget* parent)
    : QDockWidget(u"Week Overview"_s, parent)
    , m_overview(new WeekOverview(state))
    , m_zoom(new QSlider(Qt::Horizontal))
    , m_legend(new OverviewLegend) {
    // QMainWindow::saveState and restoreState find a dock by this name.
    setObjectName(u"weekOverview"_s);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    m_zoom->setRange(0, 23);
    m_zoom->setPageStep(4);
    m_zoom->setToolTip(u"Zoom the time axis (Ctrl+wheel on the chart)"_s);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(new QLabel(u"24 h"_s));
    zoomRow->addWidget(m_zoom, 1);
    zoomRow->addWidget(new QLabel(u"1 h"_s));

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(zoomRow);
    layout->addWidget(m_overview, 1);
    layout->addWidget(m_legend);
    // The layouts and setWidget give the widgets made without a parent their owner, so they go
    // with the dock.
    setWidget(body);

    connect(m_zoom, &QSlider::valueChanged, m_overview,
            [this](int value) { m_overview->setSpan((24 - value) * 60); });
    connect(m_overview, &WeekOverview::spanChanged, m_zoom, [this](int minutes) {
        // Without the blocker the slider's whole hours would overwrite a finer zoom: 1152 minutes
        // sets the slider to 5, which would then set 1140.
        const QSignalBlocker blocker(m_zoom);
        m_zoom->setValue(sliderValueOf(minutes));
    });
}

} // namespace qm530
