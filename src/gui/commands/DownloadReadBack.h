#pragma once

#include "core/schedule/Weekday.h"

#include <vector>

namespace qm530 {

class CommandContext;

// The Verify of a Download: reads the weekdays just sent back from the device
// into tables of their own, compares them with the week and says what differs.
// The week itself never changes.
void verifyDownload(CommandContext& context, const std::vector<Weekday>& sent);

} // namespace qm530
