#pragma once

#include "core/schedule/ListRows.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/WeekTables.h"
#include "core/schedule/Weekday.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qm530 {

struct ScheduleState;

// What an event does, as the week overview draws it.
struct EventMark {
    enum class Sound : std::uint8_t { None, Melody, Voice };
    enum class Ac : std::uint8_t { None, On, Off };

    int minute = 0; // of the day, 0..1439
    int row = 0;    // the event's row in the weekday's list, from 0
    Sound sound = Sound::None;
    Ac ac = Ac::None;
    std::uint8_t channels = 0; // bit 0 ch1 .. bit 3 ch4: channels the event switches on

    bool operator==(const EventMark&) const = default;
};

// Every weekday's marks, Monday first; rows whose time names no minute have none.
struct WeekMarks {
    std::array<std::vector<EventMark>, 7> days;

    std::vector<EventMark>& of(Weekday day) {
        return days[static_cast<std::size_t>(weekdayNumber(day) - 1)];
    }
    const std::vector<EventMark>& of(Weekday day) const {
        return days[static_cast<std::size_t>(weekdayNumber(day) - 1)];
    }
};

EventMark markOf(const ScheduleEvent& event, int minute, int row);

// The shown weekday from its list rows (edits not yet committed show too), the
// others from their tables. Refills marks, reusing its storage.
void collectWeekMarks(const ScheduleState& state, WeekMarks& marks);

// The event behind a mark, in the texts the list shows: "08:30 AM  Melody 12  AC ON  ch 1 3".
std::string markDescription(const ScheduleState& state, Weekday day, const EventMark& mark);

} // namespace qm530
