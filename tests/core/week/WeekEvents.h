/*
 * Builds and reads back table contents for the week tests. event() makes a single row, fullDay() a
 * whole day of them, fill() writes rows into a table and rows() returns them for comparison.
 */
#pragma once

#include "core/protocol/TransferImage.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/ScheduleTable.h"

#include <string>
#include <vector>

namespace qm530::testing_week {

// Eleven blanks and a zero-padded clock time: 855 gives 14:15.
inline std::string tableTime(int minuteOfDay) {
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return "           " + two(minuteOfDay / 60) + ":" + two(minuteOfDay % 60);
}

// A table event; channels as up to four '1'/'0' characters.
inline ScheduleEvent event(int minuteOfDay, std::string sound = "Melody",
                           std::string selection = "1", std::string ac = "",
                           std::string channels = "0000") {
    // Pads a short text with '0' and cuts a long one, so the four reads below stay in range.
    channels.resize(4, '0');
    return {tableTime(minuteOfDay),      std::move(sound),
            std::move(selection),        std::move(ac),
            std::string(1, channels[0]), std::string(1, channels[1]),
            std::string(1, channels[2]), std::string(1, channels[3])};
}

// Table rows count from 1. Rows beyond the new count are not cleared, only left out.
inline void fill(ScheduleTable& table, const std::vector<ScheduleEvent>& events) {
    for (std::size_t i = 0; i < events.size(); ++i)
        table.row(static_cast<int>(i) + 1) = events[i];
    table.setCount(static_cast<int>(events.size()));
}

// 1440 events, one a minute, in the decoder's texts; seed varies sounds,
// numbers, AC and channels from day to day.
inline std::vector<ScheduleEvent> fullDay(int seed) {
    ImageBytes image = emptyImage();
    for (int m = 0; m < 1440; ++m) {
        // With seed 1, minute 0 has k = 7: Melody 8, no AC, channels 1101.
        const int k = m + seed * 7;
        const ScheduleEvent e =
            event(m, k % 3 == 0 ? "Voice" : "Melody", std::to_string(1 + k % 999),
                  k % 5 == 0 ? "ON" : (k % 5 == 1 ? "OFF" : ""),
                  std::string(1, '0' + k % 2) + std::string(1, '0' + (k / 2) % 2) + "01");
        // Each minute has its own slot, so no two events are combined here.
        orSlotBits(image, static_cast<std::size_t>(m), slotBitsOf(e));
    }
    return eventsFromImage(image);
}

inline std::vector<ScheduleEvent> rows(const ScheduleTable& table) {
    std::vector<ScheduleEvent> result;
    for (int r = 1; r <= table.count(); ++r)
        result.push_back(table.row(r));
    return result;
}

} // namespace qm530::testing_week
