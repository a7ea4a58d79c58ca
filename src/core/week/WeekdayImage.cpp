/*
 * Fuses events by ORing each one's bits into the image slot of its time, so that two events of the
 * same minute leave as one. A MergeWatch sees the same rows in the same order and supplies the
 * report, while events() decodes the image. replaceTableRows writes such a list back into a table.
 */
#include "core/week/WeekdayImage.h"

#include <algorithm>

namespace qm530 {

WeekdayImage::Rows::Rows(const ScheduleTable& table) {
    m_rows.reserve(static_cast<std::size_t>(table.count()));
    for (int r = 1; r <= table.count(); ++r) {
        const ScheduleEvent& event = table.row(r);
        // The time is a view of the table's text, so the table must outlive these Rows and keep
        // its texts unchanged meanwhile.
        m_rows.push_back({slotOfTime(event.Time), slotBitsOf(event), event.Time});
    }
}

// An event whose time has no slot never enters the image and so is absent from events(), but the
// watch is still told of it.
void WeekdayImage::add(const ScheduleEvent& event) {
    const std::optional<std::size_t> slot = slotOfTime(event.Time);
    const SlotBits bits = slotBitsOf(event);
    if (slot)
        orSlotBits(m_image, *slot, bits);
    m_watch.addRow(slot, bits, event.Time);
}

void WeekdayImage::addTable(const ScheduleTable& table) {
    for (int r = 1; r <= table.count(); ++r)
        add(table.row(r));
}

// Must stay in step with add(): the merge comes through here, its warning through add().
void WeekdayImage::addRows(const Rows& rows) {
    for (const Rows::Row& row : rows.m_rows) {
        if (row.slot)
            orSlotBits(m_image, *row.slot, row.bits);
        m_watch.addRow(row.slot, row.bits, row.time);
    }
}

std::vector<ScheduleEvent> WeekdayImage::events() const {
    return eventsFromImage(m_image);
}

void replaceTableRows(ScheduleTable& table, std::span<const ScheduleEvent> events) {
    // Events beyond kMaxEvents are dropped. The limit is applied before the cast, so the int holds
    // the clamped number.
    const int n = static_cast<int>(std::min<std::size_t>(events.size(), ScheduleTable::kMaxEvents));
    for (int r = 1; r <= n; ++r)
        table.row(r) = events[static_cast<std::size_t>(r - 1)];
    if (n == 0)
        table.row(0) = ScheduleEvent{};
    table.setCount(n);
}

// The moved events are left without dependable texts, so the caller must not read them again.
void replaceTableRows(ScheduleTable& table, std::vector<ScheduleEvent>&& events) {
    const int n = static_cast<int>(std::min<std::size_t>(events.size(), ScheduleTable::kMaxEvents));
    for (int r = 1; r <= n; ++r)
        table.row(r) = std::move(events[static_cast<std::size_t>(r - 1)]);
    if (n == 0)
        table.row(0) = ScheduleEvent{};
    table.setCount(n);
}

} // namespace qm530
