// The simulator's device logic on its own, with frames written out byte by
// byte here: it shares no code with the program, and this test uses none.
#include "DeviceModel.h"
#include "FrameReader.h"
#include "IncomingLine.h"
#include "ReplyScheduler.h"
#include "SimulatorOptions.h"
#include "Slot.h"
#include "TableText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace qm530::simulator {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

using wire::DayImage;

// Tests hand the device and the line classes times built from this fixed point instead of reading
// a clock, so seconds of line time pass without any waiting.
const TimePoint kStart = TimePoint{} + 1000h;

// A Monday image with two events: 07:59 Melody 300 with AC ON and ch1; 08:00 AC OFF.
DayImage mondayImage() {
    // The slot index is the minute of the day: 7 * 60 + 59 = 479. In the first value the low two
    // bits are the sound (2 Melody, 3 Voice) and the high two the AC switch (0x8 OFF, 0xC ON). The
    // second value holds the channels with ch1 as its highest bit, and the third is the selection
    // number.
    DayImage image = blankDay();
    orIntoSlot(image, 479, Slot{0x2 | 0xC, 0x8, 300});
    orIntoSlot(image, 480, Slot{0x8, 0x0, 0});
    return image;
}

// The shortest complete exchange: start byte 0x54, a command, a table letter and the end byte
// 0xFF.
Bytes letterFrame(std::uint8_t command, char letter) {
    return {0x54, command, static_cast<std::uint8_t>(letter), 0xFF};
}
Bytes acknowledgement(char letter) {
    return letterFrame(0x27, letter);
}
Bytes refusal(char letter) {
    return letterFrame(0x25, letter);
}
// The letter 'H' is special: a read of it is answered with the clock, not with the eighth table.
Bytes readRequest(char letter) {
    return letterFrame(0x21, letter);
}
// A full frame has 3 bytes of header, 8640 of image (1440 slots of 6 bytes) and the end byte, 8644
// in all.
Bytes scheduleFrame(char letter, const DayImage& image) {
    Bytes frame{0x54, 0x23, static_cast<std::uint8_t>(letter)};
    frame.insert(frame.end(), image.begin(), image.end());
    frame.push_back(0xFF);
    return frame;
}

// Feeds the bytes in pieces of the given size and collects every reply's bytes.
std::vector<Bytes> feedInPieces(DeviceModel& device, const Bytes& bytes, std::size_t piece) {
    // Replies are gathered over all pieces, so a test also notices an answer that comes too early
    // or twice. The piece size must not be 0, or the loop would not advance.
    std::vector<Bytes> replies;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        // The last piece may be shorter: 8644 bytes in pieces of 1000 end with one of 644.
        const auto part = std::span(bytes).subspan(at, std::min(piece, bytes.size() - at));
        for (const DeviceReply& reply : device.receive(part, kStart).replies)
            replies.push_back(reply.allBytes());
    }
    return replies;
}

// Laid out like a schedule frame, except that the command byte is the 0x21 of the read request.
Bytes imageReply(char letter, const DayImage& image) {
    Bytes reply{0x54, 0x21, static_cast<std::uint8_t>(letter)};
    reply.insert(reply.end(), image.begin(), image.end());
    reply.push_back(0xFF);
    return reply;
}

TEST(SimulatorFrames, AFrameIsCutFromAnyChunksAndStrayBytesAreDropped) {
    // Two stray bytes, a whole frame, another stray byte and the start of a second frame. Pieces
    // of 2 and 3 cut the stream at different places, and 9 delivers it in one go.
    const Bytes stream{0x00, 0x13, 0x54, 0x21, 0x42, 0xFF, 0x99, 0x54, 0x24};
    for (std::size_t piece : {1u, 2u, 3u, 9u}) {
        // One reader serves all pieces of a round, because it has to carry a half-received frame
        // from one feed() to the next.
        FrameReader reader;
        std::vector<Bytes> frames;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            const auto part = std::span(stream).subspan(at, std::min(piece, stream.size() - at));
            for (const ReceivedFrame& frame : reader.feed(part))
                frames.push_back(frame.bytes);
        }
        EXPECT_THAT(frames, testing::ElementsAre(Bytes{0x54, 0x21, 0x42, 0xFF})) << piece;
        EXPECT_TRUE(reader.inFrame()) << "the trailing 0x54 0x24 starts the next frame";
    }
}

// Image and clock bytes carry the tags 0x2, 0x3 or 0x4 in their high half, so 0x54 can't be data.
// Seeing it means that the earlier frame was broken off, and its four bytes are dropped without
// being reported.
TEST(SimulatorFrames, A0x54InsideAFrameStartsANewOne) {
    FrameReader reader;
    const Bytes stream{0x54, 0x23, 0x42, 0x20, 0x54, 0x21, 0x41, 0xFF};
    const auto frames = reader.feed(stream);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].bytes, (Bytes{0x54, 0x21, 0x41, 0xFF}));
}

TEST(SimulatorFrames, ARunawayFrameIsBoundedButCounted) {
    FrameReader reader;
    Bytes stream{0x54, 0x23, 0x41};
    // Makes the frame kMaxFrame + 101 bytes long with its end byte. The stored bytes stop at
    // kMaxFrame while length goes on counting, and the 0xFF still ends the frame.
    stream.resize(FrameReader::kMaxFrame + 100, 0x20);
    stream.push_back(0xFF);
    const auto frames = reader.feed(stream);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].bytes.size(), FrameReader::kMaxFrame);
    EXPECT_EQ(frames[0].length, stream.size());
}

// The parameter is the size of the pieces in which the frames reach the device.
class SimulatorSchedule : public testing::TestWithParam<std::size_t> {};

TEST_P(SimulatorSchedule, AValidScheduleIsStoredAcknowledgedAndReadBack) {
    DeviceModel device;
    const DayImage image = mondayImage();
    EXPECT_THAT(feedInPieces(device, scheduleFrame('B', image), GetParam()),
                testing::ElementsAre(acknowledgement('B')));
    EXPECT_EQ(device.table('B'), image);
    // A neighbouring table shows that the letter picks exactly one target.
    EXPECT_EQ(device.table('C'), blankDay());
    EXPECT_THAT(feedInPieces(device, readRequest('B'), GetParam()),
                testing::ElementsAre(imageReply('B', image)));
}

// 7 divides neither the 6-byte slots nor the frame (8644 = 1234 * 7 + 6), so the cuts wander
// through the slots and the last piece is short. 8644 is the whole frame at once.
INSTANTIATE_TEST_SUITE_P(Chunks, SimulatorSchedule, testing::Values(1, 7, 4096, 8644));

TEST(SimulatorSchedule, TheEighthTableTakesASchedule) {
    DeviceModel device;
    EXPECT_THAT(feedInPieces(device, scheduleFrame('H', mondayImage()), 8644),
                testing::ElementsAre(acknowledgement('H')));
    // Looks into the model directly, since a read request for 'H' would return the clock.
    EXPECT_EQ(device.table('H'), mondayImage());
}

struct BadSchedule {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
    // but no spaces or dashes.
    const char* name;
    Bytes frame;
};

Bytes withByte(Bytes frame, std::size_t at, std::uint8_t value) {
    frame.at(at) = value;
    return frame;
}

// Cuts the bytes just before the end byte, so the frame is still closed by 0xFF. Taking 6 leaves
// 8638 bytes with 1439 well-tagged slots: the length alone is wrong.
Bytes shortened(Bytes frame, std::size_t by) {
    frame.erase(frame.end() - 1 - static_cast<std::ptrdiff_t>(by), frame.end() - 1);
    return frame;
}

// Adds one well-formed empty slot before the end byte, which makes 8650 bytes, again with nothing
// but the length at fault.
Bytes lengthened(Bytes frame) {
    frame.insert(frame.end() - 1, {0x20, 0x30, 0x40, 0x20, 0x30, 0x40});
    return frame;
}

class SimulatorBadSchedule : public testing::TestWithParam<BadSchedule> {};

TEST_P(SimulatorBadSchedule, IsRefusedAndChangesNothing) {
    DeviceModel device;
    // The table is filled first because the bad frames carry blank images or none: storing one by
    // mistake would visibly wipe the Monday events.
    device.setTable('C', mondayImage());
    EXPECT_THAT(feedInPieces(device, GetParam().frame, 1000), testing::ElementsAre(refusal('C')));
    EXPECT_EQ(device.table('C'), mondayImage());
}

// The two tag cases hit single bytes: 3 + 700 * 6 + 4 = 4207 is byte 4 of slot 700, where the tag
// must be 0x3, and 3 + 8639 = 8642 is the last image byte, where it must be 0x4. They show that
// the check reaches far into the image and up to its end.
INSTANTIATE_TEST_SUITE_P(
    Frames, SimulatorBadSchedule,
    testing::Values(BadSchedule{"slot700Byte4",
                                withByte(scheduleFrame('C', blankDay()), 3 + 700 * 6 + 4, 0x41)},
                    BadSchedule{"lastSlotByte5",
                                withByte(scheduleFrame('C', blankDay()), 3 + 8639, 0x30)},
                    BadSchedule{"sixBytesShort", shortened(scheduleFrame('C', blankDay()), 6)},
                    BadSchedule{"sixBytesLong", lengthened(scheduleFrame('C', blankDay()))},
                    BadSchedule{"noImage", Bytes{0x54, 0x23, 0x43, 0xFF}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SimulatorClock, AClockFrameSetsTheClockThatThenRunsOn) {
    DeviceModel device;
    // The letter is the day, with 'A' for Sunday. The low halves of the next six bytes are the
    // digits 2 3 5 9 5 9, and the high halves repeat the tags 2, 3, 4.
    const Bytes frame{0x54, 0x24, 0x41, 0x22, 0x33,
                      0x45, 0x29, 0x35, 0x49, 0xFF}; // Sunday 23:59:59
    const DeviceOutcome set = device.receive(frame, kStart);
    // Setting the clock is not acknowledged on the line. The caller learns of it from the changed
    // flag and the log.
    EXPECT_TRUE(set.replies.empty());
    EXPECT_TRUE(set.changed);
    EXPECT_THAT(set.log, testing::ElementsAre("clock set to Sunday 23:59:59"));
    EXPECT_EQ(device.clock().at(kStart), (ClockTime{0, 23, 59, 59}));

    // Two seconds after Sunday 23:59:59 both the time and the day must roll over, so the reply has
    // the letter 'B' and a 1 as its last digit. The clock follows from the time passed in, and
    // nothing has to tick in between.
    const auto read = device.receive(readRequest('H'), kStart + 2s);
    ASSERT_EQ(read.replies.size(), 1u);
    const Bytes reply = read.replies[0].allBytes();
    EXPECT_EQ(reply, (Bytes{0x54, 0x21, 0x42, 0x20, 0x30, 0x40, 0x20, 0x30, 0x41, 0xFF}))
        << "Monday 00:00:01";
}

TEST(SimulatorClock, TheClockReplyOfTheExampleReadsFriday134512) {
    DeviceModel device;
    // Day 5 counts from Sunday as 0, which gives the letter 'F' (0x46) in the reply.
    device.clock().set(ClockTime{5, 13, 45, 12}, kStart);
    const auto read = device.receive(readRequest('H'), kStart);
    ASSERT_EQ(read.replies.size(), 1u);
    EXPECT_EQ(read.replies[0].allBytes(),
              (Bytes{0x54, 0x21, 0x46, 0x21, 0x33, 0x44, 0x25, 0x31, 0x42, 0xFF}));
}

TEST(SimulatorClock, AnInvalidClockFrameIsIgnored) {
    const std::vector<Bytes> frames{
        Bytes{0x54, 0x24, 0x48, 0x21, 0x32, 0x40, 0x20, 0x30, 0x40, 0xFF}, // letter H
        Bytes{0x54, 0x24, 0x41, 0x22, 0x34, 0x40, 0x20, 0x30, 0x40, 0xFF}, // hour 24
        Bytes{0x54, 0x24, 0x41, 0x21, 0x32, 0x46, 0x20, 0x30, 0x40, 0xFF}, // minute 60
        Bytes{0x54, 0x24, 0x41, 0x31, 0x32, 0x40, 0x20, 0x30, 0x40, 0xFF}, // wrong tag
        Bytes{0x54, 0x24, 0x41, 0x21, 0x32, 0xFF},                         // short
    };
    for (const Bytes& frame : frames) {
        DeviceModel device;
        // No frame in the list carries these values, so even a partly applied frame would show up
        // in the comparison below.
        device.clock().set(ClockTime{3, 7, 5, 9}, kStart);
        const DeviceOutcome outcome = device.receive(frame, kStart);
        EXPECT_FALSE(outcome.changed);
        EXPECT_TRUE(outcome.replies.empty());
        EXPECT_EQ(device.clock().at(kStart), (ClockTime{3, 7, 5, 9}));
    }
}

TEST(SimulatorClock, UnknownFramesGetNoAnswer) {
    DeviceModel device;
    // In turn: a letter beyond 'H', an unknown command, a frame without a command, and a read
    // request with one byte too many.
    for (const Bytes& frame : {Bytes{0x54, 0x21, 0x49, 0xFF}, Bytes{0x54, 0x30, 0x41, 0xFF},
                               Bytes{0x54, 0xFF}, Bytes{0x54, 0x21, 0x41, 0x20, 0xFF}})
        EXPECT_TRUE(device.receive(frame, kStart).replies.empty());
}

struct FaultCase {
    const char* name;
    // Given to the DeviceModel constructor, so it is in force for all three requests of the test.
    Fault fault;
};

class SimulatorFault : public testing::TestWithParam<FaultCase> {};

// What each fault mode does to the answers to a schedule, a table read and a clock read.
TEST_P(SimulatorFault, ShapesTheAnswers) {
    const Fault fault = GetParam().fault;
    DeviceModel device(fault);
    device.clock().set(ClockTime{5, 13, 45, 12}, kStart);
    const auto answer = [&](std::span<const std::uint8_t> frame) {
        return device.receive(frame, kStart).replies;
    };
    // The order matters: the schedule goes first, so that the table read shows whether it was
    // stored.
    const auto stored = answer(scheduleFrame('B', mondayImage()));
    const auto table = answer(readRequest('B'));
    const auto clock = answer(readRequest('H'));
    // Refuse and Silent don't store the schedule, so for them the table to expect is still the
    // blank one.
    const Bytes normalTable = imageReply(
        'B', fault == Fault::Refuse || fault == Fault::Silent ? blankDay() : mondayImage());
    const Bytes normalClock{0x54, 0x21, 0x46, 0x21, 0x33, 0x44, 0x25, 0x31, 0x42, 0xFF};

    switch (fault) {
    case Fault::Silent:
        EXPECT_TRUE(stored.empty() && table.empty() && clock.empty());
        EXPECT_EQ(device.table('B'), blankDay());
        return;
    // Refuse turns down schedules but goes on answering reads.
    case Fault::Refuse:
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].allBytes(), refusal('B'));
        EXPECT_EQ(device.table('B'), blankDay());
        EXPECT_EQ(table.at(0).allBytes(), normalTable);
        return;
    case Fault::DamagedImage: {
        const Bytes reply = table.at(0).allBytes();
        // The damage is in the tags and not in the length. The three header bytes are skipped
        // below so that slot numbers count from the start of the image.
        ASSERT_EQ(reply.size(), normalTable.size());
        EXPECT_EQ(firstMistaggedSlot(std::span(reply).subspan(3, wire::kDayImageSize)),
                  std::optional<std::size_t>(DeviceModel::kDamagedSlot));
        EXPECT_EQ(clock.at(0).allBytes(), normalClock);
        return;
    }
    case Fault::ShortImage: {
        const Bytes reply = table.at(0).allBytes();
        // 3 + 4320 + 1 = 4324 bytes: half the image, still closed by its end byte.
        EXPECT_EQ(reply.size(), 3 + wire::kDayImageSize / 2 + 1);
        EXPECT_EQ(reply.back(), 0xFF);
        // The span includes the end byte. Slots 0 to 719 are well tagged, and the 0xFF sits where
        // slot 720 would begin.
        EXPECT_EQ(firstMistaggedSlot(std::span(reply).subspan(3)), wire::kSlotsPerDay / 2);
        return;
    }
    case Fault::Chunked:
        // Even the acknowledgement of 4 bytes must come in more than one piece. The pauses before
        // the pieces are what a receiver sees as gaps, while the joined bytes stay the normal
        // answer.
        for (const auto* reply : {&stored[0], &table[0], &clock[0]}) {
            EXPECT_GT(reply->pieces.size(), 1u);
            EXPECT_LE(reply->pieces.size(), DeviceModel::kChunkedPieces);
            for (const ReplyPiece& piece : reply->pieces) {
                EXPECT_LE(piece.bytes.size(),
                          DeviceModel::chunkedPieceSize(reply->allBytes().size()));
                EXPECT_GT(piece.pauseBefore.count(), 0);
            }
        }
        EXPECT_EQ(table[0].allBytes(), normalTable);
        EXPECT_EQ(clock[0].allBytes(), normalClock);
        return;
    case Fault::Stray: {
        // The stray bytes come before the real answer, which itself is complete, so a receiver has
        // to skip to the 0x54.
        Bytes expected(DeviceModel::kStrayBytes.begin(), DeviceModel::kStrayBytes.end());
        expected.insert(expected.end(), normalClock.begin(), normalClock.end());
        EXPECT_EQ(clock.at(0).allBytes(), expected);
        EXPECT_EQ(device.table('B'), mondayImage());
        return;
    }
    case Fault::HangUp:
        for (const auto* reply : {&stored[0], &table[0], &clock[0]})
            EXPECT_TRUE(reply->hangUpAfter);
        // Half of the 10-byte clock answer goes out before the line is hung up.
        EXPECT_EQ(clock[0].allBytes(), Bytes(normalClock.begin(), normalClock.begin() + 5));
        return;
    // The control case: without a fault the same three requests get plain answers, which gives the
    // other modes their meaning.
    case Fault::None:
        EXPECT_EQ(stored.at(0).allBytes(), acknowledgement('B'));
        EXPECT_EQ(table.at(0).allBytes(), normalTable);
        EXPECT_EQ(clock.at(0).allBytes(), normalClock);
        EXPECT_FALSE(clock[0].hangUpAfter);
        return;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SimulatorFault,
                         testing::Values(FaultCase{"none", Fault::None},
                                         FaultCase{"silent", Fault::Silent},
                                         FaultCase{"refuse", Fault::Refuse},
                                         FaultCase{"damaged_image", Fault::DamagedImage},
                                         FaultCase{"short_image", Fault::ShortImage},
                                         FaultCase{"chunked", Fault::Chunked},
                                         FaultCase{"stray", Fault::Stray},
                                         FaultCase{"hangup", Fault::HangUp}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Line times add up in whole nanoseconds, so sums may differ by a few.
bool aboutAt(TimePoint at, TimePoint expected) {
    // Durations are signed, so both differences are tested. A byte takes about 521 us at 19200
    // baud, so a tolerance of 1 us can't hide a byte too many or too few.
    return at - expected < 1us && expected - at < 1us;
}

TEST(SimulatorLineTime, WhatComesInArrivesAtTheLineSpeed) {
    for (const int baud : {9600, 19200}) {
        const LineSpeed speed{baud, false};
        IncomingLine line(speed);
        const Bytes frame = scheduleFrame('B', mondayImage());
        line.put(frame, kStart);
        // 8644 bytes of 10 bits: 4.5 s at 19200, 9 s at 9600.
        EXPECT_NEAR(std::chrono::duration<double>(speed.timeOf(frame.size())).count(),
                    86440.0 / baud, 1e-6);
        // The next wake-up is the end of a whole block, which spares the caller one per byte.
        // takeArrived() still counts single bytes, as the next two checks show.
        EXPECT_EQ(line.nextArrival(), kStart + speed.timeOf(IncomingLine::kBlockSize));
        EXPECT_TRUE(line.takeArrived(kStart + speed.timeOf(1) - 1ns).empty());
        EXPECT_EQ(line.takeArrived(kStart + speed.timeOf(100)),
                  Bytes(frame.begin(), frame.begin() + 100));
        // What the pty hands over meanwhile queues behind the rest.
        line.put(Bytes{0x54, 0x21, 0x42, 0xFF}, kStart + 1s);
        // The request was put in after 1 s, while the schedule still held the line, so its bytes
        // follow the schedule's last one. Three of the four have arrived by now: 8644 + 3 - 100
        // already taken = 8547.
        Bytes rest = line.takeArrived(kStart + speed.timeOf(frame.size() + 3));
        EXPECT_EQ(rest.size(), frame.size() + 3 - 100);
        EXPECT_TRUE(aboutAt(*line.nextArrival(), kStart + speed.timeOf(frame.size() + 4)));
        // cut() returns how many bytes had not arrived yet and discards them.
        EXPECT_EQ(line.cut(), 1u) << "the last byte was still on the line";
        EXPECT_TRUE(line.empty());
    }
}

TEST(SimulatorLineTime, AFrameCutOffByTheLineClosingIsDroppedAndSaidSo) {
    DeviceModel device;
    const Bytes frame = scheduleFrame('C', mondayImage());
    // The first 1920 bytes hold the start byte but no end byte, so the device is left waiting in
    // the middle of a frame.
    device.receive(std::span(frame).first(1920), kStart);
    EXPECT_EQ(device.lineClosed(),
              "the line closed in the middle of a frame: an incomplete frame of 1920 bytes was "
              "dropped");
    // The first call already dropped the partial frame, so the message comes once per cut-off and
    // not at each closing.
    EXPECT_EQ(device.lineClosed(), std::nullopt) << "nothing left in progress";
    // The rest arriving later is no frame; the next whole one is.
    EXPECT_TRUE(device.receive(std::span(frame).subspan(1920), kStart).replies.empty());
    EXPECT_EQ(device.table('C'), blankDay());
    // The same frame sent whole is accepted, so the leftovers have not put the reader out of step.
    EXPECT_EQ(device.receive(frame, kStart).replies.size(), 1u);
    EXPECT_EQ(device.table('C'), mondayImage());
}

TEST(SimulatorLineTime, AnswersArePacedAtTheLineSpeedOneAfterTheOther) {
    for (const int baud : {9600, 19200}) {
        ReplyScheduler scheduler(LineSpeed{baud, false});
        DeviceReply reply;
        // 100 bytes of 10 bits take about 104 ms at 9600 baud and 52 ms at 19200.
        reply.pieces.push_back({Bytes(100, 0x20), 0ms});
        scheduler.schedule(reply, kStart);
        scheduler.schedule(reply, kStart);
        // A block is due when its last byte would have left the line, not when its first one
        // starts.
        const auto firstBlock = scheduler.lineTime(ReplyScheduler::kBlockSize);
        EXPECT_EQ(scheduler.nextDue(), kStart + firstBlock);
        EXPECT_FALSE(scheduler.takeDue(kStart + firstBlock - 1ms));
        const auto first = scheduler.takeDue(kStart + firstBlock);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->bytes.size(), ReplyScheduler::kBlockSize);
        // The rest of the first answer is shorter than a block and goes out as it is, without
        // being filled up from the second answer.
        EXPECT_EQ(scheduler.nextDue(), kStart + scheduler.lineTime(100));
        (void)scheduler.takeDue(kStart + scheduler.lineTime(100));
        EXPECT_TRUE(aboutAt(*scheduler.nextDue(),
                            kStart + scheduler.lineTime(100 + ReplyScheduler::kBlockSize)))
            << "the second answer follows the first";
        // clear() returns the number of bytes not yet handed out. None of the second answer was
        // taken, so that is its full 100.
        EXPECT_EQ(scheduler.clear(), 100u);
        EXPECT_FALSE(scheduler.nextDue());
    }
}

TEST(SimulatorLineTime, FastModeKeepsOnlyTheFaultPauses) {
    ReplyScheduler scheduler(LineSpeed{19200, true});
    DeviceReply reply;
    // Fast mode drops the time for the bytes but keeps the pauses, which add up: the pieces are
    // due after 15 ms and 30 ms.
    reply.pieces = {{Bytes(5, 0x20), 15ms}, {Bytes(5, 0x30), 15ms}};
    reply.hangUpAfter = true;
    scheduler.schedule(reply, kStart);
    EXPECT_EQ(scheduler.nextDue(), kStart + 15ms);
    EXPECT_EQ(scheduler.takeDue(kStart + 15ms)->bytes, Bytes(5, 0x20));
    EXPECT_EQ(scheduler.takeDue(kStart + 30ms)->bytes, Bytes(5, 0x30));
    // The hang-up is an item of its own, handed out after the last piece and due at the same
    // moment, so a caller must ask once more to see it.
    const auto last = scheduler.takeDue(kStart + 30ms);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->hangUpAfter);
    EXPECT_FALSE(scheduler.nextDue());

    IncomingLine line(LineSpeed{19200, true});
    line.put(Bytes(8644, 0x20), kStart);
    // In fast mode a whole schedule arrives at the very moment it was put in.
    EXPECT_EQ(line.takeArrived(kStart).size(), 8644u);
}

TEST(SimulatorTableText, ShowsOneReadableLinePerEventAndReadsItBack) {
    DeviceTables tables;
    tables.fill(blankDay());
    // Tables are indexed by letter from 'A' as 0, so 1 is [B] and 7 is [H].
    tables[1] = mondayImage();
    orIntoSlot(tables[7], 0, Slot{0x3, 0x5, 7});
    const std::string text = tablesToText(tables);
    // The [C] heading directly follows the two events, which shows that empty slots get no line.
    // The channels are written with ch1 first, so 0x8 reads 1000.
    EXPECT_THAT(text,
                testing::HasSubstr("[B] Monday\n07:59 Melody 300 ON 1000\n08:00 - 0 OFF 0000\n"
                                   "[C] Tuesday\n"));
    EXPECT_THAT(text, testing::HasSubstr("[H]\n00:00 Voice 7 - 0101\n"));
    const auto parsed = tablesFromText(text);
    ASSERT_TRUE(std::holds_alternative<DeviceTables>(parsed));
    EXPECT_EQ(std::get<DeviceTables>(parsed), tables);
}

// Whatever a schedule frame can leave in a table, the dump gives back: slots
// with bits no readable line has (a sound or AC value of 1, channels or a
// selection without an event) are written raw.
TEST(SimulatorTableText, ADumpOfAnyTaggedImageLoadsBackAsItWas) {
    struct Case {
        Slot slot;
        const char* line;
    };
    // A raw line lists the slot's six bytes as sent. The selection goes low byte first, each byte
    // with its high half first: 0x1234 becomes the digits 3 4 1 2 in 43 24 31 42. The last two
    // cases have a readable form and mark the border to the raw ones.
    const Case cases[] = {
        {Slot{0x4, 0x0, 0}, "00:07 raw 24 30 40 20 30 40"}, // AC bits 01
        {Slot{0x1, 0x0, 0}, "00:07 raw 21 30 40 20 30 40"}, // sound bits 01
        {Slot{0x5, 0xF, 0xFFFF}, "00:07 raw 25 3f 4f 2f 3f 4f"},
        {Slot{0x0, 0x9, 0}, "00:07 raw 20 39 40 20 30 40"},      // channels without an event
        {Slot{0x0, 0x0, 0x1234}, "00:07 raw 20 30 43 24 31 42"}, // a selection alone
        {Slot{0x6, 0x0, 1}, "00:07 raw 26 30 40 21 30 40"},      // Melody with AC bits 01
        {Slot{0x9, 0x0, 1}, "00:07 raw 29 30 40 21 30 40"},      // AC OFF with sound bits 01
        {Slot{0x8, 0x1, 25}, "00:07 - 25 OFF 0001"},             // a selection without a sound
        {Slot{0xF, 0xF, 65535}, "00:07 Voice 65535 ON 1111"},
    };
    for (const Case& c : cases) {
        DeviceTables tables;
        tables.fill(blankDay());
        // Slot 7 of table 3 is Wednesday 00:07. As it is the table's sole event, its line must
        // come right after the heading.
        orIntoSlot(tables[3], 7, c.slot);
        const std::string text = tablesToText(tables);
        EXPECT_THAT(text, testing::HasSubstr(std::string("[D] Wednesday\n") + c.line + "\n"));
        const auto parsed = tablesFromText(text);
        // The error is read from the variant only when the assertion fails. After a successful
        // parse, asking for it would throw.
        ASSERT_TRUE(std::holds_alternative<DeviceTables>(parsed))
            << c.line << ": " << std::get<TableTextError>(parsed).reason;
        EXPECT_EQ(std::get<DeviceTables>(parsed), tables) << c.line;
    }
}

TEST(SimulatorTableText, ReportsTheLineOfBadInput) {
    const std::vector<std::pair<std::string, int>> cases{
        {"07:59 Melody 300 ON 1000\n", 1},
        {"# tables\n[B]\n24:00 Melody 1 ON 1000\n", 3},
        {"[B]\n07:59 Tune 1 ON 1000\n", 2},
        {"[B]\n07:59 Melody x ON 1000\n", 2},
        {"[B]\n07:59 Melody 1 MAYBE 1000\n", 2},
        {"[B]\n07:59 Melody 1 ON 10\n", 2},
        {"[B]\n07:59 - 0 - 1111\n", 2},
        {"[B]\n07:59 Melody\n", 2},
        {"[I]\n", 1},
        {"[B]\n07:59 raw 24 30 40 20 30\n", 2},
        {"[B]\n07:59 raw 24 30 40 20 30 50\n", 2},
        {"[B]\n07:59 raw 24 30 40 20 30 4g\n", 2},
        {"[B]\n07:59 raw 24 30 40 20 30 400\n", 2},
    };
    for (const auto& [text, line] : cases) {
        const auto parsed = tablesFromText(text);
        ASSERT_TRUE(std::holds_alternative<TableTextError>(parsed)) << text;
        EXPECT_EQ(std::get<TableTextError>(parsed).line, line) << text;
        EXPECT_FALSE(std::get<TableTextError>(parsed).reason.empty());
    }
}

TEST(SimulatorOptionsTest, ParsesTheCommandLine) {
    const char* full[] = {"sim",         "--device", "/dev/ttyUSB0",
                          "--baud=9600", "--fast",   "--fault=short-image",
                          "--load",      "in.txt",   "--dump=out.txt"};
    // The count must match the array above. The list mixes "--name value" and "--name=value",
    // since both forms are accepted.
    const auto parsed = parseOptions(9, full);
    ASSERT_TRUE(std::holds_alternative<SimulatorOptions>(parsed));
    const auto& options = std::get<SimulatorOptions>(parsed);
    EXPECT_EQ(options.device, "/dev/ttyUSB0");
    EXPECT_EQ(options.baud, 9600);
    EXPECT_TRUE(options.fast);
    EXPECT_EQ(options.fault, Fault::ShortImage);
    EXPECT_EQ(options.loadFile, "in.txt");
    EXPECT_EQ(options.dumpFile, "out.txt");

    // In turn: a speed that isn't offered, an unknown fault name, an option without its value, and
    // an unknown option. Each must give the string alternative, which takes the place of the
    // options.
    const std::vector<std::vector<const char*>> bad{
        {"sim", "--baud", "4800"}, {"sim", "--fault=loud"}, {"sim", "--load"}, {"sim", "-x"}};
    for (const auto& arguments : bad)
        EXPECT_TRUE(std::holds_alternative<std::string>(
            parseOptions(static_cast<int>(arguments.size()), arguments.data())))
            << arguments.back();
}

} // namespace
} // namespace qm530::simulator
