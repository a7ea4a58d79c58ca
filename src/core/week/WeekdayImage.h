#pragma once

#include "editing/MergeReport.h"
#include "schedule/ScheduleEvent.h"
#include "schedule/ScheduleTable.h"

#include <span>
#include <vector>

namespace qm530 {

// Events passed through one transfer image, as Paste passes the shown weekday:
// in time order, one per minute (events of a minute fused, events without
// sound or AC action gone), in the decoder's texts. The report tells what fused
// and what went.
class WeekdayImage final {
public:
    void add(const ScheduleEvent& event);
    void addTable(const ScheduleTable& table);

    std::vector<ScheduleEvent> events() const;
    MergeReport report() const { return m_watch.report(); }

private:
    ImageBytes m_image = emptyImage();
    MergeWatch m_watch;
};

// Rows 1..n of the table become the events, its count n; the shown weekday
// and the work table are left alone.
void replaceTableRows(ScheduleTable& table, std::span<const ScheduleEvent> events);

} // namespace qm530
