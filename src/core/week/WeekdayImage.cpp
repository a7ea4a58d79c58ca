#include "week/WeekdayImage.h"

#include <algorithm>

namespace qm530 {

void WeekdayImage::add(const ScheduleEvent& event) {
    if (const auto slot = slotOfTime(event.Time))
        orSlotBits(m_image, *slot, slotBitsOf(event));
    m_watch.addRow(event);
}

void WeekdayImage::addTable(const ScheduleTable& table) {
    for (int r = 1; r <= table.count(); ++r)
        add(table.row(r));
}

std::vector<ScheduleEvent> WeekdayImage::events() const {
    return eventsFromImage(m_image);
}

void replaceTableRows(ScheduleTable& table, std::span<const ScheduleEvent> events) {
    const int n = static_cast<int>(std::min<std::size_t>(events.size(), ScheduleTable::kMaxEvents));
    for (int r = 1; r <= n; ++r)
        table.row(r) = events[static_cast<std::size_t>(r - 1)];
    if (n == 0)
        table.row(0) = ScheduleEvent{};
    table.setCount(n);
}

} // namespace qm530
