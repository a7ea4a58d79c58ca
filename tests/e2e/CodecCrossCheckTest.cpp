// The program's protocol code against the simulator's, written apart from it:
// the byte vectors of the protocol and random valid weeks must come out the
// same on both sides. The only test that links both.
#include "DeviceModel.h"
#include "SimulatorTableFile.h"
#include "Slot.h"
#include "TableText.h"

#include "core/protocol/DecodeTransferImage.h"
#include "core/protocol/DeviceFrames.h"
#include "core/protocol/ReplyBuffer.h"
#include "core/protocol/TransferImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <variant>

namespace qm530 {
namespace {

using Bytes = std::vector<std::uint8_t>;
using simulator::DeviceModel;
using simulator::DeviceTables;

// One fixed instant for each receive call, so no outcome here depends on the real time or on how
// long a test takes.
const simulator::TimePoint kNow{};

Bytes bytesOf(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// Gives the time text as the schedule rows hold it: eleven spaces, then two digits each for hour
// and minute, so 7 and 5 give "07:05" after the padding. The 16 characters and the closing null
// fit the buffer for the ranges used here, 0..23 and 0..59.
std::string at(int hour, int minute) {
    char text[32];
    std::snprintf(text, sizeof text, "           %02d:%02d", hour, minute);
    return text;
}

// The last argument holds four channel digits, split into one field each: "1001" gives "1", "0",
// "0", "1". A text shorter than three characters would make substr throw.
ScheduleEvent event(std::string time, std::string sound, std::string selection, std::string ac,
                    std::string channels = "0000") {
    return {std::move(time),       std::move(sound),      std::move(selection),
            std::move(ac),         channels.substr(0, 1), channels.substr(1, 1),
            channels.substr(2, 1), channels.substr(3, 1)};
}

ImageBytes programImage(const std::vector<ScheduleEvent>& events) {
    ScheduleTable table;
    for (std::size_t i = 0; i < events.size(); ++i)
        table.row(static_cast<int>(i) + 1) = events[i];
    // Rows count from 1, so event i sits in row i + 1. The count is set only after the rows are
    // filled and tells the table how many of them are in use.
    table.setCount(static_cast<int>(events.size()));
    TransferImage image;
    image.clear();
    image.loadWeekday(table);
    return image.image();
}

// The simulator's own encoding of the events, through its table file.
DeviceTables simulatorTables(const test::DeviceWeek& week) {
    // The failure text is evaluated only when the check fails, so reading the error alternative
    // does not throw on a good parse. After a failed parse the last std::get throws, which ends
    // the test instead of going on with empty tables.
    auto parsed = simulator::tablesFromText(test::simulatorTableText(week));
    EXPECT_TRUE(std::holds_alternative<DeviceTables>(parsed))
        << std::get<simulator::TableTextError>(parsed).reason;
    return std::get<DeviceTables>(parsed);
}

// A slot is one minute of the day, so slot must stay within 0..1439; subspan does not check it.
Bytes slotBytes(std::span<const std::uint8_t> image, std::size_t slot) {
    return bytesOf(image.subspan(slot * kSlotSize, kSlotSize));
}

TEST(CodecCrossCheck, BothSidesAgreeOnTheSlotBytes) {
    struct Case {
        const char* name;
        ScheduleEvent event;
        std::size_t slot;
        Bytes bytes;
        simulator::Slot decoded;
    };
    // The slot is hour * 60 + minute: 07:59 is 7 * 60 + 59 = 479. In the bytes the high halves run
    // 2, 3, 4 and again 2, 3, 4, while the low halves carry the values. Selection 300 is 0x12C:
    // its C is in the fourth byte, its 2 in the third and its 1 in the sixth.
    const Case cases[] = {
        {"Melody 300",
         event(at(7, 59), "Melody", "300", ""),
         479,
         {0x22, 0x30, 0x42, 0x2C, 0x30, 0x41},
         {0x2, 0x0, 300}},
        {"AC OFF alone",
         event(at(8, 0), "", "0", "OFF"),
         480,
         {0x28, 0x30, 0x40, 0x20, 0x30, 0x40},
         {0x8, 0x0, 0}},
        {"Voice with AC ON and channels",
         event(at(23, 59), "Voice", "999", "ON", "1001"),
         1439,
         {0x2F, 0x39, 0x4E, 0x27, 0x30, 0x43},
         {0xF, 0x9, 999}},
        {"first minute",
         event(at(0, 0), "Melody", "1", "", "0110"),
         0,
         {0x22, 0x36, 0x40, 0x21, 0x30, 0x40},
         {0x2, 0x6, 1}},
    };
    // Each case goes both ways: both encoders must give the listed bytes, the simulator must read
    // its slot back, and the program must decode the simulator's image to this one event. The last
    // check also shows that the other 1439 blank slots decode to no event.
    for (const Case& c : cases) {
        const ImageBytes program = programImage({c.event});
        EXPECT_EQ(slotBytes(program, c.slot), c.bytes) << c.name;
        simulator::wire::DayImage device = simulator::blankDay();
        simulator::orIntoSlot(device, c.slot, c.decoded);
        EXPECT_EQ(slotBytes(device, c.slot), c.bytes) << c.name;
        EXPECT_EQ(simulator::slotAt(device, c.slot), c.decoded) << c.name;
        EXPECT_THAT(eventsFromImage(device), testing::ElementsAre(c.event)) << c.name;
    }
    EXPECT_TRUE(std::ranges::equal(emptyImage(), simulator::blankDay()));
}

TEST(CodecCrossCheck, TheFramesOfTheProtocolPassBetweenThem) {
    DeviceModel device;
    // The clock frame for Wednesday 07:05:09 sets the device's clock.
    const ClockFrame clock = clockFrame('D', 7, 5, 9);
    // After the letter D come the digits 0 7, 0 5 and 0 9 in the low halves of six bytes; 0xFF
    // closes the frame.
    EXPECT_EQ(bytesOf(clock), (Bytes{0x54, 0x24, 0x44, 0x20, 0x37, 0x40, 0x25, 0x30, 0x49, 0xFF}));
    EXPECT_THAT(device.receive(clock, kNow).log,
                testing::ElementsAre("clock set to Wednesday 07:05:09"));
    // The device's clock reply reads back as set.
    const auto read = device.receive(readRequest('H'), kNow);
    ASSERT_EQ(read.replies.size(), 1u);
    EXPECT_EQ(parseClockReply(read.replies[0].allBytes()), (ClockReading{'D', 7, 5, 9}));

    // A schedule frame is acknowledged with the 4-byte text the program expects,
    // in two chunks as in the protocol's example.
    const ImageBytes monday = programImage({event(at(7, 59), "Melody", "300", "ON", "1000")});
    const auto stored = device.receive(scheduleFrame('B', monday), kNow);
    ASSERT_EQ(stored.replies.size(), 1u);
    const Bytes ack = stored.replies[0].allBytes();
    EXPECT_EQ(ack, (Bytes{0x54, 0x27, 0x42, 0xFF}));
    ReplyBuffer buffer;
    // Two of the four bytes do not complete a reply, so append says false; it says true once the
    // closing 0xFF has come.
    EXPECT_FALSE(buffer.append(std::span(ack).first(2)));
    EXPECT_TRUE(buffer.append(std::span(ack).subspan(2)));
    EXPECT_TRUE(isReply(buffer.text(), acknowledgement('B')));

    // A damaged image is refused as the program expects.
    ImageBytes damaged = monday;
    // The fifth byte of a slot has the high half 3 in the vectors above, so 0x41 breaks the
    // pattern in the slot of 11:40.
    damaged[700 * kSlotSize + 4] = 0x41;
    const auto refused = device.receive(scheduleFrame('C', damaged), kNow);
    ASSERT_EQ(refused.replies.size(), 1u);
    EXPECT_TRUE(isReply(refused.replies[0].allBytes(), refusal('C')));
}

// A week as the editors make it: each weekday a random set of minutes, each
// event with a sound or an AC switch, Selection 0..999 with a sound.
test::DeviceWeek randomWeek(std::mt19937& random) {
    static const char* const kSounds[] = {"", "Melody", "Voice"};
    static const char* const kAcs[] = {"", "ON", "OFF"};
    const auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    test::DeviceWeek week;
    for (std::size_t letter = 0; letter < 7; ++letter) {
        // A gap drawn per weekday varies the density: a gap of 1 fills all 1440 minutes, a gap of
        // 400 leaves a handful. The first minute is at most 399, so no weekday is empty, and each
        // step is at least 1, so the minutes rise and never repeat.
        const int gap = draw(1, 400);
        for (int minute = draw(0, gap - 1); minute < 1440; minute += draw(1, gap)) {
            const int sound = draw(0, 2);
            // Without a sound the AC switch must be ON or OFF, as an event with neither would not
            // be a valid one.
            const int ac = sound == 0 ? draw(1, 2) : draw(0, 2);
            std::string channels;
            for (int ch = 0; ch < 4; ++ch)
                channels += draw(0, 1) ? '1' : '0';
            week[letter].push_back(event(at(minute / 60, minute % 60), kSounds[sound],
                                         sound ? std::to_string(draw(0, 999)) : "0", kAcs[ac],
                                         channels));
        }
    }
    return week;
}

TEST(CodecCrossCheck, RandomValidWeeksEncodeAndDecodeTheSameOnBothSides) {
    // The fixed seed repeats the same weeks on each run with the same standard library, so a
    // reported round can be found again.
    std::mt19937 random(530);
    const auto tables = std::make_unique<WeekTables>();
    for (int round = 0; round < 40; ++round) {
        const test::DeviceWeek week = randomWeek(random);
        const DeviceTables onDevice = simulatorTables(week);
        DeviceModel device;
        for (Weekday day : kAllWeekdays) {
            const char letter = deviceLetter(day);
            const auto& events = week[static_cast<std::size_t>(letter - 'A')];
            const ImageBytes image = programImage(events);
            // The two encoders give the same bytes.
            ASSERT_TRUE(std::ranges::equal(image, onDevice[static_cast<std::size_t>(letter - 'A')]))
                << "round " << round << ", table " << letter;
            // Sent down and read back, the program decodes the week it sent.
            ASSERT_EQ(device.receive(scheduleFrame(letter, image), kNow).replies.size(), 1u);
            const auto reply = device.receive(readRequest(letter), kNow);
            ASSERT_EQ(reply.replies.size(), 1u);
            ReplyBuffer buffer;
            ASSERT_TRUE(buffer.append(reply.replies[0].allBytes()));
            // Preset to a wrong value, so that the 0 expected below proves that the decoder wrote
            // it.
            std::size_t ignored = 99;
            ASSERT_EQ(decodeTransferImage(imageOfReply(buffer.text()), letter, *tables, &ignored),
                      std::nullopt);
            EXPECT_EQ(ignored, 0u);
            // The tables are reused over all rounds, so the count and rows must match this round's
            // events, with nothing left of the round before.
            const ScheduleTable& decoded = tables->weekday(day);
            ASSERT_EQ(decoded.count(), static_cast<int>(events.size()));
            for (int r = 1; r <= decoded.count(); ++r)
                ASSERT_EQ(decoded.row(r), events[static_cast<std::size_t>(r - 1)])
                    << "round " << round << ", table " << letter << ", row " << r;
        }
        // The simulator's decoder, through its dump, gives back the same events.
        DeviceTables held;
        for (std::size_t i = 0; i < held.size(); ++i)
            held[i] = device.table(static_cast<char>('A' + i));
        EXPECT_EQ(test::parseSimulatorTables(simulator::tablesToText(held)), week)
            << "round " << round;
    }
}

} // namespace
} // namespace qm530
