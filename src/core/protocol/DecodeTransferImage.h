#pragma once

#include "core/common/UserMessage.h"
#include "core/protocol/DeviceMessages.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/WeekTables.h"
#include "core/schedule/Weekday.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm530 {

// Writes events as the decoder stores them: row n of the weekday gets event n,
// the weekday's count, the work count and the current weekday are set; with no
// event row 0 is emptied and both counts become 0. Rows above stay as they were.
void storeDecodedEvents(WeekTables& tables, Weekday day, std::vector<ScheduleEvent> events);

// Checks the first 8640 bytes and replaces the weekday named by the device letter
// ('A'..'G') with the events found. On a failed check (or a letter that names no
// weekday) returns the message to show and changes nothing. ignoredSlots, when
// given, gets the number of slots that were no event but not empty either
// (see eventsFromImage).
std::optional<UserMessage> decodeTransferImage(std::span<const std::uint8_t> image,
                                               char deviceLetter, WeekTables& tables,
                                               std::size_t* ignoredSlots = nullptr);

} // namespace qm530
