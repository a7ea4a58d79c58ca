#pragma once

#include "WireFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace qm530::simulator {

// What the device keeps for one minute of a day: the low nibbles of a slot's
// six bytes (the high nibbles are only tags).
struct Slot {
    // byte 0: bits 0-1 the sound (2 Melody, 3 Voice), bits 2-3 the AC switch
    // (2 OFF, 3 ON), so 0x2/0x3 and 0x8/0xC.
    std::uint8_t action = 0;
    std::uint8_t channels = 0; // byte 1: bit 3 channel 1 .. bit 0 channel 4
    // bytes 2, 3, 4, 5 carry its nibbles 1, 0, 3, 2.
    std::uint16_t selection = 0;

    static constexpr std::uint8_t kMelody = 0x2, kVoice = 0x3, kAcOff = 0x8, kAcOn = 0xC;
    std::uint8_t sound() const { return action & 0x3; }
    std::uint8_t acSwitch() const { return action & 0xC; }
    // An event has a sound or an AC switch; the device acts on nothing else.
    bool isEvent() const { return (action & 0x2) != 0 || (action & 0x8) != 0; }
    bool isBlank() const { return action == 0 && channels == 0 && selection == 0; }

    bool operator==(const Slot&) const = default;
};

// 1440 slots of 0x20 0x30 0x40 0x20 0x30 0x40.
wire::DayImage blankDay();
// The first slot whose high nibbles are not the tags, or where the bytes end
// before a whole image; nullopt for a sound image.
std::optional<std::size_t> firstMistaggedSlot(std::span<const std::uint8_t> bytes);

Slot slotAt(const wire::DayImage& image, std::size_t minute);
// ORs the slot's nibbles into the image, as every writer of an image does:
// two events in one minute merge.
void orIntoSlot(wire::DayImage& image, std::size_t minute, const Slot& slot);

} // namespace qm530::simulator
