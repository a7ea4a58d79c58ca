#pragma once

#include "core/protocol/TransferImage.h"
#include "core/schedule/WeekTables.h"
#include "core/schedule/Weekday.h"

#include <array>
#include <optional>

namespace qm530 {

// The positions of the dialog's lists: weekday 0 = Sunday .. 6 = Saturday;
// sound 0 none, 1 Melody, 2 Voice; AC 0 none, 1 ON, 2 OFF.
Weekday weekdayFromAutoSetupPosition(int position);

// One run of identical events, as the dialog's fields give it.
struct AutoSetupChoice {
    Weekday weekday = Weekday::Sunday;
    int start = 0;    // minute of the day
    int end = 0;      // minute of the day, included; 1440 (24:00) makes no event
    int interval = 1; // minutes
    int soundPosition = 0;
    int acPosition = 0;
    std::array<bool, 4> channels{}; // CH1..CH4
    int selection = 0;              // 0..999; written also when no sound is chosen
};

class MergeWatch;

// The generated image: an event at start, start + interval, ... up to end. A
// watch is told the bits of every generated minute.
ImageBytes generateEvents(const AutoSetupChoice& choice, MergeWatch* watch = nullptr);

// The weekday's existing events encoded and ORed with the generated image, byte by byte.
ImageBytes mergeWithWeekday(const ImageBytes& generated, const ScheduleTable& weekday);

// Rewrites the weekday from the merged image in time order. When no slot holds an
// event nothing at all is written and nullopt comes back; otherwise the weekday's
// count, the work count and the current weekday follow, and the weekday comes back.
std::optional<Weekday> writeWeekday(const ImageBytes& merged, Weekday day, WeekTables& tables);

} // namespace qm530
