#pragma once

#include "core/protocol/TransferImage.h"
#include "core/schedule/ScheduleEvent.h"

#include <array>
#include <string>

namespace qm530 {

enum class AddedSound { None, Melody, Voice };
enum class AddedAc { None, On, Off };

// What one added event does, at whichever minute it is added.
struct AddedAction {
    AddedSound sound = AddedSound::Melody;
    int selection = 1; // 1..999; stored as "0" without a sound
    AddedAc ac = AddedAc::None;
    std::array<bool, 4> channels{}; // ch1..ch4 switched on

    bool operator==(const AddedAction&) const = default;
};

// The event in table texts at the minute of the day.
ScheduleEvent addedEvent(const AddedAction& action, int minuteOfDay);

// The bits of a slot as the list would show the event the decoder makes of
// them: "Voice 3, AC ON, ch1 ch4"; "no sound or AC" when they name neither.
std::string describeSlot(const SlotBits& bits);

// The slot's bits after ORing more into it, as the image does.
SlotBits orBits(SlotBits into, const SlotBits& more);

} // namespace qm530
