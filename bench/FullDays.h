#pragma once

// Weekdays with an event in every minute, for the benchmarks that need full days.
#include "core/schedule/ScheduleTable.h"
#include "core/schedule/WeekTables.h"

#include <cstdio>
#include <memory>
#include <string>

namespace qm530::bench {

// 1440 events: sound and Selection vary with the minute (shifted by seed),
// AC and the channels in a fixed pattern.
inline void fillFullDay(ScheduleTable& table, int seed = 0) {
    for (int minute = 0; minute < ScheduleTable::kMaxEvents; ++minute) {
        char time[32];
        std::snprintf(time, sizeof time, "           %02d:%02d", minute / 60, minute % 60);
        table.row(minute + 1) = {time,
                                 (minute + seed) % 2 ? "Melody" : "Voice",
                                 std::to_string((minute + seed) % 999 + 1),
                                 minute % 3 ? "ON" : "OFF",
                                 "1",
                                 "0",
                                 minute % 2 ? "1" : "0",
                                 "0"};
    }
    table.setCount(ScheduleTable::kMaxEvents);
}

inline std::unique_ptr<WeekTables> fullWeek() {
    auto week = std::make_unique<WeekTables>();
    for (Weekday day : kAllWeekdays)
        fillFullDay(week->weekday(day));
    return week;
}

} // namespace qm530::bench
