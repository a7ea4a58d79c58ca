#include "DeviceModel.h"

#include "protocol/DeviceFrames.h"

#include <algorithm>
#include <cstdio>

namespace qm530::simulator {

namespace {

std::size_t tableIndex(char letter) {
    return static_cast<std::size_t>(letter - 'A');
}

std::vector<std::uint8_t> bytesOf(const ShortFrame& frame) {
    return {frame.begin(), frame.end()};
}

std::string letterText(char letter) {
    std::string text(1, letter);
    if (letter >= 'A' && letter <= 'G')
        text += std::string(" (") + weekdayName(letter - 'A') + ")";
    return text;
}

std::string clockText(const ClockTime& time) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return std::string(weekdayName(time.weekday)) + " " + digits;
}

} // namespace

std::optional<Fault> faultFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Fault> kNames[] = {
        {"none", Fault::None},
        {"silent", Fault::Silent},
        {"refuse", Fault::Refuse},
        {"damaged-image", Fault::DamagedImage},
        {"short-image", Fault::ShortImage},
        {"chunked", Fault::Chunked},
        {"stray", Fault::Stray},
        {"hangup", Fault::HangUp},
    };
    for (const auto& [text, fault] : kNames) {
        if (text == name)
            return fault;
    }
    return std::nullopt;
}

std::vector<std::uint8_t> DeviceReply::allBytes() const {
    std::vector<std::uint8_t> bytes;
    for (const ReplyPiece& piece : pieces)
        bytes.insert(bytes.end(), piece.bytes.begin(), piece.bytes.end());
    return bytes;
}

DeviceModel::DeviceModel(Fault fault)
    : m_fault(fault) {
    m_tables.fill(emptyImage());
}

const ImageBytes& DeviceModel::table(char letter) const {
    return m_tables.at(tableIndex(letter));
}

void DeviceModel::setTable(char letter, const ImageBytes& image) {
    m_tables.at(tableIndex(letter)) = image;
}

DeviceOutcome DeviceModel::receive(std::span<const std::uint8_t> bytes, TimePoint now) {
    DeviceOutcome outcome;
    for (const ReceivedFrame& frame : m_reader.feed(bytes, now)) {
        if (m_fault == Fault::Silent) {
            outcome.log.push_back("silent: ignored a frame of " + std::to_string(frame.length) +
                                  " bytes");
            continue;
        }
        Answer answered = answer(frame, now);
        outcome.log.push_back(std::move(answered.log));
        outcome.changed = outcome.changed || answered.changed;
        if (answered.reply)
            outcome.replies.push_back(shape(std::move(*answered.reply), frame));
    }
    return outcome;
}

DeviceModel::Answer DeviceModel::answer(const ReceivedFrame& frame, TimePoint now) {
    const auto& bytes = frame.bytes;
    if (bytes.size() < 4)
        return {std::nullopt, "ignored a frame of " + std::to_string(frame.length) + " bytes"};
    const auto letter = static_cast<char>(bytes[2]);
    switch (bytes[1]) {
    case kScheduleCommand:
        return storeSchedule(frame);
    case kReadCommand:
        if (frame.length != 4)
            return {std::nullopt,
                    "ignored a read request of " + std::to_string(frame.length) + " bytes"};
        if (letter == kClockLetter)
            return readClock(now);
        if (letter >= 'A' && letter <= 'G')
            return readTable(letter);
        return {std::nullopt, "ignored a read request for an unknown table"};
    case kClockCommand:
        return setClock(frame, now);
    default:
        return {std::nullopt, "ignored a frame with the unknown command " +
                                  std::to_string(static_cast<int>(bytes[1]))};
    }
}

DeviceModel::Answer DeviceModel::storeSchedule(const ReceivedFrame& frame) {
    const auto letter = static_cast<char>(frame.bytes[2]);
    const auto image = std::span(frame.bytes).subspan(3, frame.bytes.size() - 4);
    const auto refused = [&](const std::string& why) {
        return Answer{bytesOf(refusal(letter)),
                      "refused the schedule frame for " + letterText(letter) + ": " + why};
    };
    if (!isTableLetter(letter))
        return refused("no such table");
    if (frame.length != kScheduleFrameSize)
        return refused(std::to_string(frame.length) + " bytes, not " +
                       std::to_string(kScheduleFrameSize));
    if (const auto slot = firstDamagedSlot(image))
        return refused("damaged slot " + std::to_string(*slot));
    if (m_fault == Fault::Refuse)
        return refused("refusing every schedule (fault mode)");
    std::copy(image.begin(), image.end(), m_tables[tableIndex(letter)].begin());
    const std::size_t events = eventsFromImage(image).size();
    return {bytesOf(acknowledgement(letter)),
            "stored table " + letterText(letter) + ": " + std::to_string(events) + " events", true};
}

DeviceModel::Answer DeviceModel::readTable(char letter) {
    std::vector<std::uint8_t> reply{kFrameStart, kReadCommand, static_cast<std::uint8_t>(letter)};
    const ImageBytes& image = m_tables[tableIndex(letter)];
    reply.insert(reply.end(), image.begin(), image.end());
    std::string log = "sent table " + letterText(letter);
    if (m_fault == Fault::DamagedImage) {
        reply[kImageReplyLead + kDamagedSlot * kSlotSize + 4] = 0x41;
        log += ", damaged at slot " + std::to_string(kDamagedSlot) + " (fault mode)";
    } else if (m_fault == Fault::ShortImage) {
        reply.resize(kImageReplyLead + kImageSize / 2);
        log += ", cut short after " + std::to_string(kImageSize / 2) + " bytes (fault mode)";
    }
    reply.push_back(kFrameEnd);
    return {std::move(reply), std::move(log)};
}

DeviceModel::Answer DeviceModel::readClock(TimePoint now) {
    const ClockTime time = m_clock.at(now);
    const auto letter = static_cast<char>('A' + time.weekday);
    auto reply = clockFrame(letter, time.hour, time.minute, time.second);
    reply[1] = kClockReplyCommand; // the reply carries the frame's digits
    return {std::vector<std::uint8_t>(reply.begin(), reply.end()),
            "sent the clock: " + clockText(time)};
}

DeviceModel::Answer DeviceModel::setClock(const ReceivedFrame& frame, TimePoint now) {
    const auto& bytes = frame.bytes;
    if (frame.length != 10)
        return {std::nullopt,
                "ignored a clock frame of " + std::to_string(frame.length) + " bytes"};
    const auto letter = static_cast<char>(bytes[2]);
    constexpr std::array<std::uint8_t, 6> kTags{0x20, 0x30, 0x40, 0x20, 0x30, 0x40};
    for (std::size_t i = 0; i < kTags.size(); ++i) {
        if ((bytes[3 + i] & 0xF0) != kTags[i] || (bytes[3 + i] & 0x0F) > 9)
            return {std::nullopt, "ignored a clock frame with damaged digits"};
    }
    const auto digit = [&](std::size_t i) { return bytes[i] & 0x0F; };
    const ClockTime time{letter - 'A', digit(3) * 10 + digit(4), digit(5) * 10 + digit(6),
                         digit(7) * 10 + digit(8)};
    if (letter < 'A' || letter > 'G' || time.hour > 23 || time.minute > 59 || time.second > 59)
        return {std::nullopt, "ignored a clock frame with an invalid weekday or time"};
    m_clock.set(time, now);
    return {std::nullopt, "clock set to " + clockText(time), true};
}

DeviceReply DeviceModel::shape(std::vector<std::uint8_t> bytes, const ReceivedFrame& frame) const {
    DeviceReply reply;
    reply.requestStarted = frame.started;
    reply.requestLength = frame.length;
    if (m_fault == Fault::Stray)
        bytes.insert(bytes.begin(), kStrayBytes.begin(), kStrayBytes.end());
    if (m_fault == Fault::HangUp) {
        bytes.resize(bytes.size() / 2);
        reply.hangUpAfter = true;
    }
    if (m_fault == Fault::Chunked) {
        const std::size_t pieceSize = chunkedPieceSize(bytes.size());
        for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
            const std::size_t end = std::min(bytes.size(), at + pieceSize);
            reply.pieces.push_back(
                {std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(end)),
                 kChunkedPause});
        }
    } else {
        reply.pieces.push_back({std::move(bytes), std::chrono::milliseconds{0}});
    }
    return reply;
}

} // namespace qm530::simulator
