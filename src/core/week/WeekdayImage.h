#pragma once

#include "core/editing/MergeReport.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/ScheduleTable.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qm530 {

// Events passed through one transfer image, as Paste passes the shown weekday:
// in time order, one per minute (events of a minute fused, events without
// sound or AC action gone), in the decoder's texts. The report tells what fused
// and what went.
class WeekdayImage final {
public:
    // A table's rows with their slots and bits worked out, to add to many images.
    class Rows {
    public:
        explicit Rows(const ScheduleTable& table);

    private:
        friend class WeekdayImage;
        struct Row {
            std::optional<std::size_t> slot;
            SlotBits bits;
            std::string_view time; // the table's text
        };
        std::vector<Row> m_rows;
    };

    void add(const ScheduleEvent& event);
    void addTable(const ScheduleTable& table);
    void addRows(const Rows& rows);

    std::vector<ScheduleEvent> events() const;
    MergeReport report() const { return m_watch.report(); }

private:
    ImageBytes m_image = emptyImage();
    MergeWatch m_watch;
};

// Rows 1..n of the table become the events, its count n; the shown weekday
// and the work count are left alone.
void replaceTableRows(ScheduleTable& table, std::span<const ScheduleEvent> events);
// The same, taking the events' texts over.
void replaceTableRows(ScheduleTable& table, std::vector<ScheduleEvent>&& events);

} // namespace qm530
