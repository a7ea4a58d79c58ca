#pragma once

// The bytes of the QM-530's serial protocol, as the device side sees them.
// Written on their own from the protocol's description (not shared with the
// program), so that the simulator checks the program instead of agreeing with it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace qm530::simulator::wire {

inline constexpr std::uint8_t kStart = 0x54; // 'T' opens every frame and reply
inline constexpr std::uint8_t kEnd = 0xFF;   // ends every frame and reply

// Command bytes (the second byte).
inline constexpr std::uint8_t kSchedule = 0x23; // '#' program -> device: an image follows
inline constexpr std::uint8_t kRead = 0x21;     // '!' program -> device: send an image or the clock
inline constexpr std::uint8_t kSetClock = 0x24; // '$' program -> device
inline constexpr std::uint8_t kAccepted = 0x27; // '\'' device -> program
inline constexpr std::uint8_t kRefused = 0x25;  // '%' device -> program
inline constexpr std::uint8_t kClockReply = 0x21; // '!' device -> program

// Table letters (the third byte): 'A' Sunday .. 'G' Saturday, 'H' an eighth
// table, which in a read request names the clock instead.
inline constexpr char kFirstLetter = 'A', kLastWeekday = 'G', kLastLetter = 'H';
inline constexpr char kClockLetter = 'H';
inline constexpr std::size_t kTableCount = 8;

// A day image: one slot of six tagged bytes per minute, 00:00 first.
inline constexpr std::size_t kSlotsPerDay = 1440, kBytesPerSlot = 6;
inline constexpr std::size_t kDayImageSize = kSlotsPerDay * kBytesPerSlot;
using DayImage = std::array<std::uint8_t, kDayImageSize>;

// The high nibble every data byte carries, by its place in a group of six.
inline constexpr std::array<std::uint8_t, kBytesPerSlot> kTags{0x20, 0x30, 0x40, 0x20, 0x30, 0x40};

// start, command, letter, image, end
inline constexpr std::size_t kScheduleFrameLength = 3 + kDayImageSize + 1;
// start, command, letter, six tagged digits hh mm ss, end
inline constexpr std::size_t kClockFrameLength = 10;
inline constexpr std::size_t kShortFrameLength = 4;
// An image reply: three leading bytes (start, command, letter), the image, end.
inline constexpr std::size_t kImageReplyLead = 3;

} // namespace qm530::simulator::wire
