#pragma once

#include "adapters/odbc/OdbcResult.h"
#include "core/schedule/EventFields.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/Weekday.h"

#include <array>

namespace qm530 {

// The integer columns of an event's row: its ID, Selection and ch1..ch4, read
// from their decimal texts.
struct EventRowNumbers {
    long long id = 0;
    long long selection = 0;
    std::array<long long, kChannelFields.size()> channels{};

    // Fills the numbers of row `row` of the weekday; a text that is not a
    // decimal number gives the message naming the weekday, the event and the field.
    OdbcResult read(const ScheduleEvent& event, Weekday day, int row);
};

} // namespace qm530
