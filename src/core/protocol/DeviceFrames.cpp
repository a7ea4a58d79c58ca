/*
 * Builds the byte frames for the device and takes its replies apart. Frames built here open with
 * the start byte, a command and a letter, and close with the end byte. The reply readers check the
 * length before they touch a byte and report a reply they cannot use by an empty result or false.
 */
#include "core/protocol/DeviceFrames.h"

#include <algorithm>

namespace qm530 {

namespace {
std::uint8_t letterByte(char letter) {
    return static_cast<std::uint8_t>(letter);
}

ShortFrame shortFrame(std::uint8_t command, char letter) {
    return {kFrameStart, command, letterByte(letter), kFrameEnd};
}

std::uint8_t tagged(std::uint8_t tag, int digit) {
    // The mask keeps the digit out of the tag's upper half: tag 0x30 with digit 7 gives 0x37.
    return static_cast<std::uint8_t>(tag | (digit & 0x0F));
}
} // namespace

std::vector<std::uint8_t> scheduleFrame(char letter, const ImageBytes& image) {
    std::vector<std::uint8_t> frame;
    // Three leading bytes, 8640 of image and the end byte make 8644, so the vector does not have
    // to grow.
    frame.reserve(kScheduleFrameSize);
    frame.push_back(kFrameStart);
    frame.push_back(kScheduleCommand);
    frame.push_back(letterByte(letter));
    frame.insert(frame.end(), image.begin(), image.end());
    frame.push_back(kFrameEnd);
    return frame;
}

ShortFrame readRequest(char letter) {
    return shortFrame(kReadCommand, letter);
}

ClockFrame clockFrame(char letter, int hour, int minute, int second) {
    // Within 0..99 the tens and the units are each one decimal digit: hour 23 is sent as 0x22
    // 0x33.
    hour = std::clamp(hour, 0, 99);
    minute = std::clamp(minute, 0, 99);
    second = std::clamp(second, 0, 99);
    return {kFrameStart,
            kClockCommand,
            letterByte(letter),
            tagged(0x20, hour / 10),
            tagged(0x30, hour % 10),
            tagged(0x40, minute / 10),
            tagged(0x20, minute % 10),
            tagged(0x30, second / 10),
            tagged(0x40, second % 10),
            kFrameEnd};
}

ShortFrame acknowledgement(char letter) {
    return shortFrame(kAcknowledgeCommand, letter);
}

ShortFrame refusal(char letter) {
    return shortFrame(kRefuseCommand, letter);
}

bool isReply(std::span<const std::uint8_t> reply, const ShortFrame& expected) {
    // Lengths are compared as well, so a matching frame with one more byte behind it is no match.
    return std::ranges::equal(reply, expected);
}

std::span<const std::uint8_t> imageOfReply(std::span<const std::uint8_t> reply) {
    if (reply.size() <= kImageReplyLead)
        return {};
    const auto image = reply.subspan(kImageReplyLead);
    // Cuts off what follows the image, such as an end byte; a short image comes back short. The
    // result is a view into reply and lasts only as long as the caller's buffer.
    return image.first(std::min(image.size(), kImageSize));
}

std::optional<ClockReading> parseClockReply(std::span<const std::uint8_t> reply) {
    constexpr std::size_t kDigitsEnd = 9;
    if (reply.size() < 2 || reply[0] != kFrameStart || reply[1] != kClockReplyCommand)
        return std::nullopt;
    const auto end = std::find(reply.begin(), reply.end(), kFrameEnd);
    // The last digit sits at index 8, so nine bytes have to come before the end byte. When there
    // is no end byte, find returns the end of the reply and its whole length counts.
    if (static_cast<std::size_t>(end - reply.begin()) < kDigitsEnd)
        return std::nullopt;
    // Drops the tag again, so 0x22 0x33 reads as 23. The tags are not compared, and the values are
    // not held to clock ranges.
    const auto digit = [&](std::size_t i) { return reply[i] & 0x0F; };
    return ClockReading{static_cast<char>(reply[2]), digit(3) * 10 + digit(4),
                        digit(5) * 10 + digit(6), digit(7) * 10 + digit(8)};
}

} // namespace qm530
