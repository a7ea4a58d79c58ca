/*
 * Checks the translation between a weekday's event table and the transfer image, in both
 * directions. The image has one slot of six bytes for each minute of the day; the high nibbles
 * hold the fixed tags 2, 3, 4, 2, 3, 4 and the low nibbles hold the data. Encoding clears an image
 * to that pattern and then ORs the events of a table into it. Decoding first checks the tags, then
 * fills the weekday that the letter names and makes it the current one. Most encoder tests compare
 * slots with the empty pattern, so they also notice bits set in the wrong minute.
 */
#include "core/protocol/TransferImage.h"
#include "core/protocol/DecodeTransferImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace qm530 {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

ScheduleEvent event(std::string time, std::string sound, std::string selection, std::string ac,
                    std::string ch1 = "0", std::string ch2 = "0", std::string ch3 = "0",
                    std::string ch4 = "0") {
    return {std::move(time), std::move(sound), std::move(selection), std::move(ac),
            std::move(ch1),  std::move(ch2),   std::move(ch3),       std::move(ch4)};
}

// Event times are eleven characters of lead followed by HH:MM. The lead is blank here, and the
// hour has to start at index 11 to be found.
std::string at(int hour, int minute) {
    char text[32];
    std::snprintf(text, sizeof text, "           %02d:%02d", hour, minute);
    return text;
}

// Events live in rows 1 to count; row 0 is not one of them.
ScheduleTable tableOf(const std::vector<ScheduleEvent>& events) {
    ScheduleTable table;
    for (std::size_t i = 0; i < events.size(); ++i)
        table.row(static_cast<int>(i) + 1) = events[i];
    table.setCount(static_cast<int>(events.size()));
    return table;
}

// The clear has to come first, because loading adds bits to the image and does not remove earlier
// ones.
ImageBytes encode(const std::vector<ScheduleEvent>& events) {
    TransferImage image;
    image.clear();
    image.loadWeekday(tableOf(events));
    return image.image();
}

std::vector<std::uint8_t> slotBytes(const ImageBytes& image, std::size_t slot) {
    return {image.begin() + static_cast<long>(slot * kSlotSize),
            image.begin() + static_cast<long>((slot + 1) * kSlotSize)};
}

// Images that differ from the empty pattern only where expected.
std::vector<std::size_t> changedSlots(const ImageBytes& image) {
    const ImageBytes empty = emptyImage();
    std::vector<std::size_t> slots;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (slotBytes(image, slot) != slotBytes(empty, slot))
            slots.push_back(slot);
    }
    return slots;
}

TEST(TransferImageTest, EmptyPatternRepeatsTheSixTags) {
    const ImageBytes image = emptyImage();
    EXPECT_THAT(slotBytes(image, 0), ElementsAre(0x20, 0x30, 0x40, 0x20, 0x30, 0x40));
    EXPECT_THAT(slotBytes(image, 1439), ElementsAre(0x20, 0x30, 0x40, 0x20, 0x30, 0x40));
    EXPECT_TRUE(passesTagCheck(image));
    EXPECT_TRUE(eventsFromImage(image).empty());
}

struct SlotCase {
    const char* name;
    ScheduleEvent event;
    std::vector<std::uint8_t> bytes;
};

class EncodeSlotTest : public ::testing::TestWithParam<SlotCase> {};

// Byte 0 holds sound and AC: Melody 2 or Voice 3, plus OFF 8 or ON 12. Byte 1 holds channels 1 to
// 4 as 8, 4, 2, 1. Bytes 2 to 5 hold the selection, low byte first but each byte with its high
// nibble first: 300 = 0x012C gives 2, C, 0, 1.
TEST_P(EncodeSlotTest, EventSetsTheBitsOfItsTexts) {
    const ImageBytes image = encode({GetParam().event});
    EXPECT_THAT(slotBytes(image, 0), ElementsAreArray(GetParam().bytes));
    // At most one slot and not exactly one, because the case with wrong letter case sets no bits
    // at all.
    EXPECT_THAT(changedSlots(image).size(), ::testing::Le(1u));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeSlotTest,
    ::testing::Values(
        SlotCase{"Melody300",
                 event(at(0, 0), "Melody", "300", ""),
                 {0x22, 0x30, 0x42, 0x2C, 0x30, 0x41}},
        SlotCase{"OffAlone", event(at(0, 0), "", "0", "OFF"), {0x28, 0x30, 0x40, 0x20, 0x30, 0x40}},
        SlotCase{
            "VoiceOn", event(at(0, 0), "Voice", "0", "ON"), {0x2F, 0x30, 0x40, 0x20, 0x30, 0x40}},
        SlotCase{"SelectionWithoutSoundIsNotWritten",
                 event(at(0, 0), "", "25", "ON"),
                 {0x2C, 0x30, 0x40, 0x20, 0x30, 0x40}},
        SlotCase{"ChannelsInBitOrder",
                 event(at(0, 0), "Melody", "1", "", "1", "0", "1", "1"),
                 {0x22, 0x3B, 0x40, 0x21, 0x30, 0x40}},
        SlotCase{"ChannelTwoAlone",
                 event(at(0, 0), "", "0", "", "0", "1", "0", "0"),
                 {0x20, 0x34, 0x40, 0x20, 0x30, 0x40}},
        SlotCase{"ComparisonsAreCaseSensitive",
                 event(at(0, 0), "melody", "300", "on", "01", "yes", "", "1 "),
                 {0x20, 0x30, 0x40, 0x20, 0x30, 0x40}},
        SlotCase{"SelectionLeadingDigits",
                 event(at(0, 0), "Voice", "12abc", ""),
                 {0x23, 0x30, 0x40, 0x2C, 0x30, 0x40}},
        SlotCase{"SelectionWithoutDigitsIsZero",
                 event(at(0, 0), "Melody", " 7", ""),
                 {0x22, 0x30, 0x40, 0x20, 0x30, 0x40}},
        // 70000 keeps its low 16 bits, 0x1170, as the nibble split does.
        SlotCase{"SelectionAbove16Bits",
                 event(at(0, 0), "Melody", "70000", ""),
                 {0x22, 0x30, 0x47, 0x20, 0x31, 0x41}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The slot is hour * 60 + minute, whatever the order in the table: 7:59 gives 479 and 8:00 gives
// 480.
TEST(TransferImageTest, SlotFollowsTheMinuteOfTheDay) {
    const ImageBytes image =
        encode({event(at(8, 0), "Melody", "1", ""), event(at(7, 59), "", "0", "ON"),
                event(at(23, 59), "Voice", "2", "")});
    EXPECT_THAT(changedSlots(image), ElementsAre(479u, 480u, 1439u));
}

class HostileTimeTest : public ::testing::TestWithParam<std::string> {};

// The bad event sets every field, so any slot it reached would show up as changed. The good event
// after it must still land in slot 754, which shows that a bad time skips one event and does not
// end the loading.
TEST_P(HostileTimeTest, TimeWithoutASlotIsSkipped) {
    const ImageBytes image = encode({event(GetParam(), "Voice", "999", "ON", "1", "1", "1", "1"),
                                     event(at(12, 34), "Melody", "5", "")});
    EXPECT_THAT(changedSlots(image), ElementsAre(12u * 60 + 34));
}

// The last text has a zero byte where the minute's first digit belongs. Its length of 16 is given
// explicitly because the string would otherwise end at that byte, and the literal is split because
// "\05" would be read as a single octal escape.
INSTANTIATE_TEST_SUITE_P(Texts, HostileTimeTest,
                         ::testing::Values("", "12:00", "           1:00", "           24:00",
                                           "           23:60", "           99:99",
                                           "           -1:00", "           2x:00",
                                           "           12-34", "           12:3 ",
                                           std::string("           12:\0"
                                                       "5",
                                                       16)));

// Five characters from index 11 decide the slot. The lead is not inspected, so letters there do no
// harm.
TEST(TransferImageTest, TextAfterTheMinuteIsIgnored) {
    EXPECT_EQ(slotOfTime("           00:00 trailing"), 0u);
    EXPECT_EQ(slotOfTime("xxxxxxxxxxx23:59"), 1439u);
}

TEST(TransferImageTest, LoadWeekdayCopiesOnlyRowsOneToCount) {
    ScheduleTable table =
        tableOf({event(at(1, 0), "Melody", "1", ""), event(at(2, 0), "Melody", "2", "")});
    // Rows 0 and 3 lie just outside the range 1 to 2. Had either been copied, slot 0 or slot 180
    // would have changed.
    table.row(0) = event(at(0, 0), "Voice", "3", "ON");
    table.row(3) = event(at(3, 0), "Voice", "3", "ON");
    TransferImage image;
    image.clear();
    image.loadWeekday(table);
    EXPECT_THAT(changedSlots(image.image()), ElementsAre(60u, 120u));
    EXPECT_EQ(image.count(), 2);
}

TEST(TransferImageTest, ClearDropsTheBitsOfAnEarlierWeekday) {
    TransferImage image;
    image.clear();
    image.loadWeekday(tableOf({event(at(1, 0), "Melody", "1", "")}));
    image.clear();
    image.loadWeekday(tableOf({event(at(2, 0), "", "0", "OFF")}));
    EXPECT_THAT(changedSlots(image.image()), ElementsAre(120u));
}

// Each test gets a new fixture and so a new set of tables; nothing decoded in one test reaches the
// next.
class DecodeTest : public ::testing::Test {
protected:
    std::unique_ptr<WeekTables> tables = std::make_unique<WeekTables>();
};

// No message means success. The table was encoded with the later event first, and decoding returns
// them by minute, since it walks the slots in order. The selection 25 comes back as "0" because a
// selection is not written without a sound.
TEST_F(DecodeTest, EventsComeBackInTimeOrderInTheDecodersForms) {
    tables->weekday(Weekday::Thursday).row(3) = event(at(9, 9), "Voice", "9", "ON");
    const ImageBytes image = encode({event(at(8, 0), "Melody", "300", "ON", "1", "0", "0", "1"),
                                     event(at(7, 59), "", "25", "OFF", "0", "1", "1", "0")});
    EXPECT_EQ(decodeTransferImage(image, 'E', *tables), std::nullopt);

    const ScheduleTable& thursday = tables->weekday(Weekday::Thursday);
    EXPECT_EQ(thursday.count(), 2);
    EXPECT_EQ(tables->workCount(), 2);
    EXPECT_EQ(tables->current(), Weekday::Thursday);
    EXPECT_EQ(thursday.row(1), event(at(7, 59), "", "0", "OFF", "0", "1", "1", "0"));
    EXPECT_EQ(thursday.row(2), event(at(8, 0), "Melody", "300", "ON", "1", "0", "0", "1"));
    // Rows above the count are left as they were.
    EXPECT_EQ(thursday.row(3), event(at(9, 9), "Voice", "9", "ON"));
}

// The sound values fuse in the same way: Melody 2 OR Voice 3 is 3, so the result is a Voice.
// Channel 1 and OFF each come from just one of the two events and both survive.
TEST_F(DecodeTest, EventsOfOneMinuteFuse) {
    // 300 = 0x12C and 25 = 0x019: the nibbles OR to 0x13D = 317.
    const ImageBytes image = encode(
        {event(at(6, 30), "Melody", "300", "", "1"), event(at(6, 30), "Voice", "25", "OFF")});
    EXPECT_THAT(eventsFromImage(image),
                ElementsAre(event(at(6, 30), "Voice", "317", "OFF", "1", "0", "0", "0")));
}

// Bits the encoder never writes (sound value 1, AC value 1), as an image from
// elsewhere may hold them: only a slot left with a sound or an AC switch is an
// event; the others are counted, so that the caller can say so.
TEST_F(DecodeTest, SlotsWithNeitherASoundNorAnAcSwitchAreIgnoredAndCounted) {
    struct Case {
        std::uint8_t byte0;
        std::optional<ScheduleEvent> decoded;
    };
    // The low two bits of the nibble are the sound and the upper two the AC switch. 0x26 is sound
    // 2 with AC value 1, so the Melody stays and the AC text is empty; 0x2D is sound 1 with AC
    // value 3, so only ON stays.
    const Case cases[] = {
        {0x21, std::nullopt},
        {0x24, std::nullopt},
        {0x25, std::nullopt},
        {0x26, event(at(0, 0), "Melody", "0", "", "1")},
        {0x27, event(at(0, 0), "Voice", "0", "", "1")},
        {0x29, event(at(0, 0), "", "0", "OFF", "1")},
        {0x2D, event(at(0, 0), "", "0", "ON", "1")},
    };
    ImageBytes image = emptyImage();
    std::vector<ScheduleEvent> expected;
    std::size_t minute = 0;
    for (const Case& c : cases) {
        image[minute * kSlotSize] = c.byte0;
        // Channel 1 is set in the ignored slots too, which shows that a channel alone does not
        // make an event.
        image[minute * kSlotSize + 1] = 0x38; // ch1
        if (c.decoded) {
            expected.push_back(*c.decoded);
            // The table above gives minute 0 for all cases, but each case sits in a slot of its
            // own.
            expected.back().Time = at(0, static_cast<int>(minute));
        }
        ++minute;
    }
    // Starting from 99 shows that the count is overwritten and not added to. The three ignored
    // slots are the first three cases.
    std::size_t ignored = 99;
    EXPECT_EQ(eventsFromImage(image, &ignored), expected);
    EXPECT_EQ(ignored, 3u);

    ignored = 99;
    EXPECT_EQ(decodeTransferImage(image, 'B', *tables, &ignored), std::nullopt);
    EXPECT_EQ(ignored, 3u);
    EXPECT_EQ(tables->weekday(Weekday::Monday).count(), 4);
    // Encoding the decoded weekday again loses nothing more.
    EXPECT_EQ(eventsFromImage(encode(expected)), expected);

    EXPECT_EQ(decodeTransferImage(encode(expected), 'B', *tables, &ignored), std::nullopt);
    EXPECT_EQ(ignored, 0u);
}

// The encoder does write the channels, into slot 5 * 60 = 300, but the decoder sees neither sound
// nor AC there. Such an event is lost on a round trip.
TEST_F(DecodeTest, EventWithoutSoundOrAcIsDropped) {
    const ImageBytes image = encode({event(at(5, 0), "", "12", "", "1", "1", "1", "1")});
    EXPECT_THAT(changedSlots(image), ElementsAre(300u));
    EXPECT_TRUE(eventsFromImage(image).empty());
}

// Decoding resets row 0 to an empty event and sets both counts to 0, but leaves the old row 1 in
// place. Readers of a table must therefore go by its count, not by what the rows contain.
TEST_F(DecodeTest, EmptyImageEmptiesTheWeekday) {
    ScheduleTable& monday = tables->weekday(Weekday::Monday);
    monday.row(0) = event(at(1, 1), "Voice", "1", "ON");
    monday.row(1) = event(at(2, 2), "Voice", "2", "ON");
    monday.setCount(1);
    tables->setWorkCount(1);
    tables->setCurrent(Weekday::Friday);

    EXPECT_EQ(decodeTransferImage(emptyImage(), 'B', *tables), std::nullopt);
    EXPECT_EQ(monday.count(), 0);
    EXPECT_EQ(tables->workCount(), 0);
    EXPECT_EQ(tables->current(), Weekday::Monday);
    EXPECT_EQ(monday.row(0), ScheduleEvent{});
    EXPECT_EQ(monday.row(1), event(at(2, 2), "Voice", "2", "ON"));
}

TEST_F(DecodeTest, LetterANamesSunday) {
    EXPECT_EQ(decodeTransferImage(encode({event(at(0, 0), "Voice", "1", "")}), 'A', *tables),
              std::nullopt);
    EXPECT_EQ(tables->current(), Weekday::Sunday);
    EXPECT_EQ(tables->weekday(Weekday::Sunday).count(), 1);
}

struct ActionCase {
    std::uint8_t nibble;
    const char* sound;
    const char* ac;
};

class DecodeActionTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(DecodeActionTest, ByteZeroGivesSoundAndAc) {
    ImageBytes image = emptyImage();
    image[0] |= GetParam().nibble;
    // The selection 7 is in the image for every case, yet it is reported only where there is a
    // sound; otherwise the text is "0".
    image[3] |= 0x7;
    const auto events = eventsFromImage(image);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].MelodyVoice, GetParam().sound);
    EXPECT_EQ(events[0].AC, GetParam().ac);
    EXPECT_EQ(events[0].Selection, std::string(GetParam().sound).empty() ? "0" : "7");
}

INSTANTIATE_TEST_SUITE_P(Nibbles, DecodeActionTest,
                         ::testing::Values(ActionCase{0x2, "Melody", ""},
                                           ActionCase{0x3, "Voice", ""}, ActionCase{0x8, "", "OFF"},
                                           ActionCase{0xC, "", "ON"},
                                           ActionCase{0xE, "Melody", "ON"},
                                           ActionCase{0xB, "Voice", "OFF"}));

TEST_F(DecodeTest, SelectionAbove999KeepsItsDecimalText) {
    ImageBytes image = emptyImage();
    // 0x1234 = 4660: bytes 2..5 carry nibbles 3, 4, 1, 2.
    image[0] = 0x22;
    image[2] = 0x43;
    image[3] = 0x24;
    image[4] = 0x31;
    image[5] = 0x42;
    const auto events = eventsFromImage(image);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Selection, "4660");
}

// AC is ON or OFF in every minute, so no slot is dropped and the count reaches 1440. Row r holds
// minute r - 1, as rows start at 1. The selection stops at 999 by the modulo, and minutes 0 and
// 1000 also cover a sound with selection 0.
TEST_F(DecodeTest, FullDayRoundTrips) {
    std::vector<ScheduleEvent> day;
    for (int minute = 0; minute < 1440; ++minute) {
        const bool on = minute % 2 == 0;
        day.push_back(event(at(minute / 60, minute % 60), minute % 3 == 0 ? "Voice" : "Melody",
                            std::to_string(minute % 1000), on ? "ON" : "OFF", on ? "1" : "0",
                            on ? "0" : "1", minute % 5 == 0 ? "1" : "0", "1"));
    }
    EXPECT_EQ(decodeTransferImage(encode(day), 'D', *tables), std::nullopt);
    const ScheduleTable& wednesday = tables->weekday(Weekday::Wednesday);
    ASSERT_EQ(wednesday.count(), 1440);
    for (int r = 1; r <= 1440; ++r)
        ASSERT_EQ(wednesday.row(r), day[static_cast<std::size_t>(r - 1)]) << "row " << r;
}

// The image is a function, so each case builds its own bytes when it runs. It returns a vector
// because some cases need a length other than 8640.
struct DamageCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> image;
    std::size_t damagedSlot;
};

std::vector<std::uint8_t> validWithOneEvent() {
    const ImageBytes image = encode({event(at(1, 0), "Voice", "5", "ON")});
    return {image.begin(), image.end()};
}

class DamagedImageTest : public ::testing::TestWithParam<DamageCase> {};

// The whole image has to be checked before anything is written. Count, row, work count and current
// weekday are all set beforehand to values that a partial decode would disturb.
TEST_P(DamagedImageTest, LineErrorChangesNothing) {
    auto tables = std::make_unique<WeekTables>();
    ScheduleTable& friday = tables->weekday(Weekday::Friday);
    friday.row(1) = event(at(3, 0), "Melody", "8", "");
    friday.setCount(1);
    tables->setWorkCount(1);
    tables->setCurrent(Weekday::Tuesday);

    const auto image = GetParam().image();
    EXPECT_EQ(firstDamagedSlot(image), GetParam().damagedSlot);
    const auto message = decodeTransferImage(image, 'F', *tables);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, "Line Error");
    EXPECT_EQ(message->icon, UserMessage::Icon::None);
    EXPECT_EQ(friday.count(), 1);
    EXPECT_EQ(friday.row(1), event(at(3, 0), "Melody", "8", ""));
    EXPECT_EQ(tables->workCount(), 1);
    EXPECT_EQ(tables->current(), Weekday::Tuesday);
}

INSTANTIATE_TEST_SUITE_P(
    Images, DamagedImageTest,
    ::testing::Values(DamageCase{"Slot700ByteFour",
                                 [] {
                                     auto image = validWithOneEvent();
                                     // Byte 4 of a slot must carry tag 3, and 0x41 carries tag 4.
                                     // The low nibble plays no part in the check.
                                     image[700 * 6 + 4] = 0x41;
                                     return image;
                                 },
                                 700},
                      DamageCase{"FirstByte",
                                 [] {
                                     auto image = validWithOneEvent();
                                     image[0] = 0x30;
                                     return image;
                                 },
                                 0},
                      DamageCase{"LastByte",
                                 [] {
                                     auto image = validWithOneEvent();
                                     image.back() = 0x50;
                                     return image;
                                 },
                                 1439},
                      DamageCase{"TerminatorInsideTheImage",
                                 [] {
                                     auto image = validWithOneEvent();
                                     // Slot 666 starts at byte 3996, so its first four bytes are
                                     // intact and the 0xFF at 4000 falls on its fifth. A slot that
                                     // is cut short counts as damaged, as in the next case, where
                                     // only the very last byte is absent.
                                     image.resize(4000);
                                     image.push_back(0xFF);
                                     return image;
                                 },
                                 666},
                      DamageCase{"OneByteShort",
                                 [] {
                                     auto image = validWithOneEvent();
                                     image.pop_back();
                                     return image;
                                 },
                                 1439},
                      DamageCase{"Nothing", [] { return std::vector<std::uint8_t>{}; }, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The image itself passes the check, so the message can only come from the letter: A to G stand
// for weekdays and H does not. The count of 4 shows that Monday was not used as a fallback.
TEST_F(DecodeTest, LetterWithoutAWeekdayChangesNothing) {
    tables->weekday(Weekday::Monday).setCount(4);
    EXPECT_TRUE(decodeTransferImage(emptyImage(), 'H', *tables).has_value());
    EXPECT_EQ(tables->weekday(Weekday::Monday).count(), 4);
    EXPECT_EQ(tables->current(), Weekday::Monday);
}

TEST_F(DecodeTest, OnlyTheFirst8640BytesAreRead) {
    const ImageBytes image = encode({event(at(0, 1), "Melody", "4", "")});
    std::vector<std::uint8_t> reply(image.begin(), image.end());
    // Six of these bytes carry correct tags and would decode as a Voice event if a slot beyond the
    // last minute were read. The count of 1 shows that they are left out, and the 0xFF after them
    // raises no line error.
    reply.insert(reply.end(), {0x2F, 0x3F, 0x4F, 0x2F, 0x3F, 0x4F, 0xFF});
    EXPECT_EQ(decodeTransferImage(reply, 'G', *tables), std::nullopt);
    EXPECT_EQ(tables->weekday(Weekday::Saturday).count(), 1);
}

} // namespace
} // namespace qm530
