#pragma once

#include "core/protocol/TransferImage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm530 {

inline constexpr std::uint8_t kFrameStart = 0x54;
inline constexpr std::uint8_t kFrameEnd = 0xFF;
inline constexpr std::uint8_t kScheduleCommand = 0x23;
inline constexpr std::uint8_t kReadCommand = 0x21;
inline constexpr std::uint8_t kClockCommand = 0x24;
inline constexpr std::uint8_t kAcknowledgeCommand = 0x27;
inline constexpr std::uint8_t kRefuseCommand = 0x25;
inline constexpr std::uint8_t kClockReplyCommand = 0x21;

inline constexpr std::size_t kScheduleFrameSize = 8644;
// Three leading bytes the program does not look at, then the image.
inline constexpr std::size_t kImageReplyLead = 3;
// The letter that names the clock in a read request.
inline constexpr char kClockLetter = 'H';

using ShortFrame = std::array<std::uint8_t, 4>;
using ClockFrame = std::array<std::uint8_t, 10>;

// 'T' '#' letter, the image, 0xFF.
std::vector<std::uint8_t> scheduleFrame(char letter, const ImageBytes& image);
// 'T' '!' letter 0xFF: a weekday image for 'A'..'G', the clock for 'H'.
ShortFrame readRequest(char letter);
// 'T' '$' letter, six tagged digits hh mm ss, 0xFF. Values are taken into 0..99.
ClockFrame clockFrame(char letter, int hour, int minute, int second);
// The device's answers to a schedule frame.
ShortFrame acknowledgement(char letter);
ShortFrame refusal(char letter);

// True when the reply text is exactly this 4-byte frame.
bool isReply(std::span<const std::uint8_t> reply, const ShortFrame& expected);

// The image carried by an image reply (after its three leading bytes), at most 8640 bytes.
std::span<const std::uint8_t> imageOfReply(std::span<const std::uint8_t> reply);

struct ClockReading {
    char letter = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const ClockReading&) const = default;
};

// Reads a clock reply; nullopt when it does not start 'T' '!' or ends before its
// six digits.
std::optional<ClockReading> parseClockReply(std::span<const std::uint8_t> reply);

} // namespace qm530
