/*
 * Checks the byte frames exchanged with the device and the buffer that gathers its replies. A
 * frame opens with 0x54, a kind byte and a letter, and ends with 0xFF; schedule and clock frames
 * carry their data in between. In the other direction, chunks are appended to a buffer until it
 * reports a complete reply, and its text is then compared with an expected short frame. Clock and
 * image replies have their own readers, which take the raw bytes.
 */
#include "core/protocol/DeviceFrames.h"
#include "core/protocol/ReplyBuffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace qm530 {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(DeviceFramesTest, ScheduleFrameWrapsTheImage) {
    ImageBytes image = emptyImage();
    image[6] = 0x22; // slot 1 plays a melody
    const auto frame = scheduleFrame('H', image);
    ASSERT_EQ(frame.size(), kScheduleFrameSize);
    EXPECT_THAT(Bytes(frame.begin(), frame.begin() + 3), ElementsAre(0x54, 0x23, 'H'));
    EXPECT_TRUE(std::equal(image.begin(), image.end(), frame.begin() + 3));
    EXPECT_EQ(frame.back(), 0xFF);
}

TEST(DeviceFramesTest, ShortFrames) {
    EXPECT_THAT(readRequest('C'), ElementsAre(0x54, 0x21, 0x43, 0xFF));
    EXPECT_THAT(readRequest('H'), ElementsAre(0x54, 0x21, 0x48, 0xFF));
    EXPECT_THAT(acknowledgement('B'), ElementsAre(0x54, 0x27, 0x42, 0xFF));
    EXPECT_THAT(refusal('G'), ElementsAre(0x54, 0x25, 0x47, 0xFF));
}

struct ClockCase {
    char letter;
    int hour, minute, second;
    std::array<std::uint8_t, 10> bytes;
};

class ClockFrameTest : public ::testing::TestWithParam<ClockCase> {};

// The six digits carry the tags 0x20, 0x30, 0x40 in turn, each added to one decimal digit. For
// 7:05:09 the digits 0 7 0 5 0 9 become 20 37 40 25 30 49.
TEST_P(ClockFrameTest, DigitsCarryTheirTags) {
    const ClockCase& c = GetParam();
    EXPECT_THAT(clockFrame(c.letter, c.hour, c.minute, c.second), ElementsAreArray(c.bytes));
}

// The last case shows out-of-range values limited to what two digits hold: hour -3 becomes 00 and
// second 100 becomes 99. The limit is 99 and not 59, so it guards the digit format and does not
// check the time.
INSTANTIATE_TEST_SUITE_P(
    Times, ClockFrameTest,
    ::testing::Values(
        ClockCase{'D', 7, 5, 9, {0x54, 0x24, 0x44, 0x20, 0x37, 0x40, 0x25, 0x30, 0x49, 0xFF}},
        ClockCase{'A', 23, 59, 59, {0x54, 0x24, 0x41, 0x22, 0x33, 0x45, 0x29, 0x35, 0x49, 0xFF}},
        ClockCase{'B', 0, 0, 0, {0x54, 0x24, 0x42, 0x20, 0x30, 0x40, 0x20, 0x30, 0x40, 0xFF}},
        ClockCase{'G', -3, 12, 100, {0x54, 0x24, 0x47, 0x20, 0x30, 0x41, 0x22, 0x39, 0x49, 0xFF}}));

struct ClockReplyCase {
    const char* name;
    Bytes reply;
    std::optional<ClockReading> reading;
};

class ClockReplyTest : public ::testing::TestWithParam<ClockReplyCase> {};

// Only the low nibble of each digit byte counts, so 52 63 75 89 95 A9 still reads as 23:59:59. A
// wrong start, another kind of reply or too few digits gives no reading at all, not a partial one.
TEST_P(ClockReplyTest, ReadsOnlyAWholeReply) {
    EXPECT_EQ(parseClockReply(GetParam().reply), GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ClockReplyTest,
    ::testing::Values(
        ClockReplyCase{"Wednesday",
                       {0x54, 0x21, 0x44, 0x21, 0x34, 0x43, 0x20, 0x35, 0x47, 0xFF},
                       ClockReading{'D', 14, 30, 57}},
        ClockReplyCase{"HighNibblesIgnored",
                       {0x54, 0x21, 0x41, 0x52, 0x63, 0x75, 0x89, 0x95, 0xA9, 0xFF},
                       ClockReading{'A', 23, 59, 59}},
        ClockReplyCase{"WrongStart",
                       {0x55, 0x21, 0x44, 0x21, 0x34, 0x43, 0x20, 0x35, 0x47, 0xFF},
                       std::nullopt},
        ClockReplyCase{"AcknowledgementIsNoClock", {0x54, 0x27, 0x44, 0xFF}, std::nullopt},
        ClockReplyCase{"EndsBeforeItsDigits", {0x54, 0x21, 0x44, 0x21, 0x34, 0xFF}, std::nullopt},
        ClockReplyCase{"CutShort", {0x54, 0x21, 0x44, 0x21}, std::nullopt},
        ClockReplyCase{"OneByte", {0x54}, std::nullopt}, ClockReplyCase{"Empty", {}, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The match covers the whole text. A stray byte in front or behind, a missing end byte or another
// weekday letter each make it fail.
TEST(DeviceFramesTest, ShortRepliesMatchOnlyExactly) {
    const auto ack = acknowledgement('B');
    EXPECT_TRUE(isReply(Bytes{0x54, 0x27, 0x42, 0xFF}, ack));
    EXPECT_FALSE(isReply(Bytes{0x11, 0x54, 0x27, 0x42, 0xFF}, ack));
    EXPECT_FALSE(isReply(Bytes{0x54, 0x27, 0x42, 0xFF, 0x20}, ack));
    EXPECT_FALSE(isReply(Bytes{0x54, 0x27, 0x42}, ack));
    EXPECT_FALSE(isReply(Bytes{0x54, 0x27, 0x43, 0xFF}, ack));
}

TEST(DeviceFramesTest, ImageReplyDropsItsLeadAndKeeps8640Bytes) {
    Bytes reply{1, 2, 3};
    // Three bytes of lead, a full image and five bytes too many, so that both ends have to be
    // trimmed.
    reply.resize(3 + kImageSize + 5, 0x20);
    EXPECT_EQ(imageOfReply(reply).size(), kImageSize);
    // The same address shows that the result is a view into the reply, so the reply must stay
    // alive while it is used.
    EXPECT_EQ(imageOfReply(reply).data(), reply.data() + 3);
    // A short reply is not cut at its 0xFF: what remains after the lead is 0x20 and the end byte,
    // two bytes. Whoever takes the image has to check its length and content.
    EXPECT_EQ(imageOfReply(Bytes{1, 2, 3, 0x20, 0xFF}).size(), 2u);
    EXPECT_TRUE(imageOfReply(Bytes{1, 0xFF}).empty());
    EXPECT_TRUE(imageOfReply(Bytes{}).empty());
}

Bytes textOf(const ReplyBuffer& buffer) {
    const auto text = buffer.text();
    return {text.begin(), text.end()};
}

TEST(ReplyBufferTest, ReplyInTwoChunksIsOneReply) {
    ReplyBuffer buffer;
    EXPECT_FALSE(buffer.append(Bytes{0x54, 0x27}));
    EXPECT_THAT(textOf(buffer), ElementsAre(0x54, 0x27));
    EXPECT_TRUE(buffer.append(Bytes{0x42, 0xFF}));
    EXPECT_TRUE(isReply(buffer.text(), acknowledgement('B')));
}

// A finished reply can be read until the next append, which then starts over at the beginning.
// Callers have to take the text before they feed in more bytes.
TEST(ReplyBufferTest, CompleteReplyStaysUntilTheNextOneStartsAtTheBeginning) {
    ReplyBuffer buffer;
    ASSERT_TRUE(buffer.append(Bytes{0x54, 0x27, 0x42, 0xFF}));
    EXPECT_TRUE(buffer.isComplete());
    EXPECT_THAT(textOf(buffer), ElementsAre(0x54, 0x27, 0x42, 0xFF));
    EXPECT_FALSE(buffer.append(Bytes{0x54}));
    EXPECT_THAT(textOf(buffer), ElementsAre(0x54));
    EXPECT_TRUE(buffer.append(Bytes{0x25, 0x43, 0xFF}));
    EXPECT_TRUE(isReply(buffer.text(), refusal('C')));
}

TEST(ReplyBufferTest, StrayBytesStayInFrontOfTheReply) {
    ReplyBuffer buffer;
    buffer.append(Bytes{0x13});
    buffer.append(Bytes{0x54, 0x27, 0x42, 0xFF});
    EXPECT_THAT(textOf(buffer), ElementsAre(0x13, 0x54, 0x27, 0x42, 0xFF));
}

// A zero byte is line noise like any other, not the end of the reply: the reply
// it lands in still ends at its 0xFF, and the next one is whole.
TEST(ReplyBufferTest, AZeroByteOfNoiseDoesNotHideTheRestOfTheReply) {
    ReplyBuffer buffer;
    EXPECT_FALSE(buffer.append(Bytes{0x54, 0x00}));
    EXPECT_THAT(textOf(buffer), ElementsAre(0x54, 0x00));
    Bytes image{0x54, 0x21, 0x42};
    image.resize(3 + kImageSize, 0x20);
    image.push_back(0xFF);
    EXPECT_TRUE(buffer.append(image));
    // The two noise bytes stay in front of the image. The same image appended again is then stored
    // from the beginning, without them.
    EXPECT_EQ(buffer.text().size(), 2 + image.size());
    EXPECT_TRUE(buffer.append(image));
    EXPECT_EQ(textOf(buffer), image);
    EXPECT_TRUE(buffer.append(Bytes{0x54, 0x27, 0x00, 0xFF}));
    EXPECT_THAT(textOf(buffer), ElementsAre(0x54, 0x27, 0x00, 0xFF));
}

// The write position wraps at the capacity: 100 bytes beyond it leave the position at 100, and
// exactly the capacity leaves it at 0, hence an empty text. The last append continues from that 0
// without a reset and stays one byte short of wrapping. No append reports a reply, as the flood
// holds no 0xFF.
TEST(ReplyBufferTest, OverlongInputWrapsInsideTheBuffer) {
    ReplyBuffer buffer;
    const Bytes flood(ReplyBuffer::kCapacity + 100, 0x41);
    EXPECT_FALSE(buffer.append(flood));
    // The zero after the chunk lands at the wrapped write position.
    EXPECT_EQ(buffer.text().size(), 100u);
    buffer.reset();
    EXPECT_FALSE(buffer.append(Bytes(ReplyBuffer::kCapacity, 0x41)));
    EXPECT_TRUE(buffer.text().empty());
    EXPECT_FALSE(buffer.append(Bytes(ReplyBuffer::kCapacity - 1, 0x41)));
    EXPECT_EQ(buffer.text().size(), ReplyBuffer::kCapacity - 1);
}

} // namespace
} // namespace qm530
