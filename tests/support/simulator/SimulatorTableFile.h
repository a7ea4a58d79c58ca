#pragma once

// The simulator's table file ("[B] Monday", "07:59 Melody 300 ON 1000", ...)
// read and written with the program's event texts. The simulator shares no
// code with the program, so the tests speak its file format as a user would.

#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/WeekTables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm530::test {

// The device's eight tables 'A'..'H', each as its events in the decoder's text
// forms, in time order.
using DeviceWeek = std::array<std::vector<ScheduleEvent>, 8>;

// The device's tables holding the week's seven weekdays as the program would
// send them (at most one event per minute; no selection without a sound).
DeviceWeek deviceWeekOf(const WeekTables& week);
std::string simulatorTableText(const DeviceWeek& tables);
// The tables of a file the simulator wrote; nullopt when a line is not an
// event line as the program could have sent it (such as a raw slot).
std::optional<DeviceWeek> parseSimulatorTables(std::string_view text);

} // namespace qm530::test
