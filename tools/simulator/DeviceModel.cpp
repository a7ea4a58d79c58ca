/*
 * Plays the device's side of the protocol in memory: received bytes become frames, each frame is
 * answered from the tables and the clock, and the reply is shaped for sending. The model does no
 * input or output itself; receive() hands back replies, log lines and a flag for changed state,
 * and the caller passes in the time. A single fault mode, fixed at construction, acts at different
 * stages: before answering, while storing or reading a table, or when the finished reply is
 * shaped.
 */
#include "DeviceModel.h"

#include "Slot.h"

#include <algorithm>
#include <cstdio>

namespace qm530::simulator {

namespace {

// Does no range check. A letter below the first wraps to a huge index, so callers either test the
// letter beforehand or use at(), which throws.
std::size_t tableIndex(char letter) {
    return static_cast<std::size_t>(letter - wire::kFirstLetter);
}

std::vector<std::uint8_t> shortReply(std::uint8_t command, char letter) {
    return {wire::kStart, command, static_cast<std::uint8_t>(letter), wire::kEnd};
}

std::size_t eventCount(const wire::DayImage& image) {
    std::size_t events = 0;
    for (std::size_t minute = 0; minute < wire::kSlotsPerDay; ++minute)
        events += slotAt(image, minute).isEvent() ? 1 : 0;
    return events;
}

// Adds the weekday's name where there is one: 'B' gives "B (Monday)", while a letter outside the
// weekdays stands alone.
std::string letterText(char letter) {
    std::string text(1, letter);
    if (letter >= wire::kFirstLetter && letter <= wire::kLastWeekday)
        text += std::string(" (") + weekdayName(letter - wire::kFirstLetter) + ")";
    return text;
}

std::string clockText(const ClockTime& time) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return std::string(weekdayName(time.weekday)) + " " + digits;
}

} // namespace

// Names must match exactly, case included. An unknown name gives nullopt, which is not the same as
// "none", the valid name for no fault.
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

// Joins the pieces in order and leaves out their pauses, so a chunked reply gives the same bytes
// as one sent whole.
std::vector<std::uint8_t> DeviceReply::allBytes() const {
    std::vector<std::uint8_t> bytes;
    for (const ReplyPiece& piece : pieces)
        bytes.insert(bytes.end(), piece.bytes.begin(), piece.bytes.end());
    return bytes;
}

DeviceModel::DeviceModel(Fault fault)
    : m_fault(fault) {
    // Filling every table up front means that a read before the first store still gets a complete
    // image.
    m_tables.fill(blankDay());
}

const wire::DayImage& DeviceModel::table(char letter) const {
    return m_tables.at(tableIndex(letter));
}

void DeviceModel::setTable(char letter, const wire::DayImage& image) {
    m_tables.at(tableIndex(letter)) = image;
}

// Call this when the far end closes the line: it drops the frame begun so far, so that its bytes
// do not run into the next connection's first frame. There is nothing to log when no frame was
// open.
std::optional<std::string> DeviceModel::lineClosed() {
    const auto length = m_reader.abandon();
    if (!length)
        return std::nullopt;
    return "the line closed in the middle of a frame: an incomplete frame of " +
           std::to_string(*length) + " bytes was dropped";
}

DeviceOutcome DeviceModel::receive(std::span<const std::uint8_t> bytes, TimePoint now) {
    DeviceOutcome outcome;
    // One call may complete no frame, one or several. Each completed frame adds one log line, and
    // replies keep the order of their frames.
    for (const ReceivedFrame& frame : m_reader.feed(bytes)) {
        // Silent mode comes before answer(), so a frame neither gets a reply nor changes a table
        // or the clock.
        if (m_fault == Fault::Silent) {
            outcome.log.push_back("silent: ignored a frame of " + std::to_string(frame.length) +
                                  " bytes");
            continue;
        }
        Answer answered = answer(frame, now);
        outcome.log.push_back(std::move(answered.log));
        // The flag is gathered over all frames, so a later read request does not hide an earlier
        // store.
        outcome.changed = outcome.changed || answered.changed;
        if (answered.reply)
            outcome.replies.push_back(shape(std::move(*answered.reply)));
    }
    return outcome;
}

DeviceModel::Answer DeviceModel::answer(const ReceivedFrame& frame, TimePoint now) {
    const auto& bytes = frame.bytes;
    // Four bytes are the least that hold start, command, letter and end. The handlers rely on
    // this: bytes[2] exists, and size() - 4 in storeSchedule() cannot wrap below zero.
    if (bytes.size() < 4)
        return {std::nullopt, "ignored a frame of " + std::to_string(frame.length) + " bytes"};
    const auto letter = static_cast<char>(bytes[2]);
    switch (bytes[1]) {
    case wire::kSchedule:
        return storeSchedule(frame);
    case wire::kRead:
        if (frame.length != wire::kShortFrameLength)
            return {std::nullopt,
                    "ignored a read request of " + std::to_string(frame.length) + " bytes"};
        // The clock shares the read command with the tables and is told apart by its letter alone,
        // so it is tested before the weekday range.
        if (letter == wire::kClockLetter)
            return readClock(now);
        if (letter >= wire::kFirstLetter && letter <= wire::kLastWeekday)
            return readTable(letter);
        return {std::nullopt, "ignored a read request for an unknown table"};
    case wire::kSetClock:
        return setClock(frame, now);
    default:
        return {std::nullopt, "ignored a frame with the unknown command " +
                                  std::to_string(static_cast<int>(bytes[1]))};
    }
}

DeviceModel::Answer DeviceModel::storeSchedule(const ReceivedFrame& frame) {
    const auto letter = static_cast<char>(frame.bytes[2]);
    // The image is what remains between the three leading bytes and the end byte. It is only a
    // view into the frame, so it must not outlive it.
    const auto image = std::span(frame.bytes).subspan(3, frame.bytes.size() - 4);
    const auto refused = [&](const std::string& why) {
        return Answer{shortReply(wire::kRefused, letter),
                      "refused the schedule frame for " + letterText(letter) + ": " + why};
    };
    // The checks go from the outside in: letter, length, slots, fault mode. The letter has to pass
    // before it is used as an index, and a refusal returns before the table is touched, so the old
    // schedule stays whole.
    if (!isTableLetter(letter))
        return refused("no such table");
    if (frame.length != wire::kScheduleFrameLength)
        return refused(std::to_string(frame.length) + " bytes, not " +
                       std::to_string(wire::kScheduleFrameLength));
    if (const auto slot = firstMistaggedSlot(image))
        return refused("damaged slot " + std::to_string(*slot));
    // Comes last so that a frame that is really damaged is still logged with its own reason in
    // this mode.
    if (m_fault == Fault::Refuse)
        return refused("refusing every schedule (fault mode)");
    wire::DayImage& table = m_tables[tableIndex(letter)];
    // std::copy() takes its length from the frame and does not check the table's size, which is
    // why the exact length is required above.
    std::copy(image.begin(), image.end(), table.begin());
    return {shortReply(wire::kAccepted, letter),
            "stored table " + letterText(letter) + ": " + std::to_string(eventCount(table)) +
                " events",
            true};
}

DeviceModel::Answer DeviceModel::readTable(char letter) {
    std::vector<std::uint8_t> reply{wire::kStart, wire::kRead, static_cast<std::uint8_t>(letter)};
    const wire::DayImage& image = m_tables[tableIndex(letter)];
    reply.insert(reply.end(), image.begin(), image.end());
    std::string log = "sent table " + letterText(letter);
    // Both faults work on the copy in the reply; the stored table stays intact and can still be
    // compared through table().
    if (m_fault == Fault::DamagedImage) {
        // The index skips the reply's lead and the slots before kDamagedSlot, then goes to the
        // fifth byte of that slot.
        reply[wire::kImageReplyLead + kDamagedSlot * wire::kBytesPerSlot + 4] = 0x41;
        log += ", damaged at slot " + std::to_string(kDamagedSlot) + " (fault mode)";
    } else if (m_fault == Fault::ShortImage) {
        reply.resize(wire::kImageReplyLead + wire::kDayImageSize / 2);
        log +=
            ", cut short after " + std::to_string(wire::kDayImageSize / 2) + " bytes (fault mode)";
    }
    // The end byte is added after any shortening, so even a short image closes like a normal
    // reply.
    reply.push_back(wire::kEnd);
    return {std::move(reply), std::move(log)};
}

DeviceModel::Answer DeviceModel::readClock(TimePoint now) {
    const ClockTime time = m_clock.at(now);
    const auto letter = static_cast<char>(wire::kFirstLetter + time.weekday);
    std::vector<std::uint8_t> reply{wire::kStart, wire::kClockReply,
                                    static_cast<std::uint8_t>(letter)};
    // Each digit travels in a byte of its own, with its position's tag in the upper half: 23:59:07
    // is sent as 2, 3, 5, 9, 0, 7.
    const int digits[] = {time.hour / 10,   time.hour % 10,   time.minute / 10,
                          time.minute % 10, time.second / 10, time.second % 10};
    for (std::size_t i = 0; i < std::size(digits); ++i)
        reply.push_back(static_cast<std::uint8_t>(wire::kTags[i] | digits[i]));
    reply.push_back(wire::kEnd);
    return {std::move(reply), "sent the clock: " + clockText(time)};
}

// A clock frame never gets a reply, whether it is taken or ignored; the sender can learn the
// result only by reading the clock back. The changed flag is set only on success.
DeviceModel::Answer DeviceModel::setClock(const ReceivedFrame& frame, TimePoint now) {
    const auto& bytes = frame.bytes;
    if (frame.length != wire::kClockFrameLength)
        return {std::nullopt,
                "ignored a clock frame of " + std::to_string(frame.length) + " bytes"};
    const auto letter = static_cast<char>(bytes[2]);
    for (std::size_t i = 0; i < wire::kTags.size(); ++i) {
        // The tag must fit the position, so swapped or shifted digits are caught, and the lower
        // half must be a decimal digit.
        if ((bytes[3 + i] & 0xF0) != wire::kTags[i] || (bytes[3 + i] & 0x0F) > 9)
            return {std::nullopt, "ignored a clock frame with damaged digits"};
    }
    const auto digit = [&](std::size_t i) { return bytes[i] & 0x0F; };
    const ClockTime time{letter - wire::kFirstLetter, digit(3) * 10 + digit(4),
                         digit(5) * 10 + digit(6), digit(7) * 10 + digit(8)};
    // Valid digits can still form an impossible time: 2 and 9 make hour 29, which is rejected
    // here. The clock is set only after this check, so a bad frame leaves it running as before.
    if (letter < wire::kFirstLetter || letter > wire::kLastWeekday || time.hour > 23 ||
        time.minute > 59 || time.second > 59)
        return {std::nullopt, "ignored a clock frame with an invalid weekday or time"};
    m_clock.set(time, now);
    return {std::nullopt, "clock set to " + clockText(time), true};
}

DeviceReply DeviceModel::shape(std::vector<std::uint8_t> bytes) const {
    DeviceReply reply;
    if (m_fault == Fault::Stray)
        bytes.insert(bytes.begin(), kStrayBytes.begin(), kStrayBytes.end());
    if (m_fault == Fault::HangUp) {
        // Half of the reply goes out before the line drops: a short reply of 4 bytes is cut to 2.
        // The caller does the hanging up when it sees hangUpAfter.
        bytes.resize(bytes.size() / 2);
        reply.hangUpAfter = true;
    }
    if (m_fault == Fault::Chunked) {
        const std::size_t pieceSize = chunkedPieceSize(bytes.size());
        // The last piece takes what is left: 250 bytes in pieces of 100 go out as 100, 100 and 50.
        // The piece size must not be zero, or the loop would never end.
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
