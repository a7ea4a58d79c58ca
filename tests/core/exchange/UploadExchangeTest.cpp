/*
 * Drives an UploadExchange through reads of weekday schedules from a simulated device and checks
 * its messages, timers, requests and the tables it leaves behind. RecordingExchangeShell stands on
 * the other side: it keeps a clock moved by advance(), passes timer ticks to tick() and delivered
 * bytes to receive(), and records what the exchange shows and writes. A typical test loads
 * replies, ticks boxes, calls confirm() and lets the clock run. The expectations then tell a
 * replaced weekday from one that kept its old event. Tests that need another start state or
 * several runs build their own shell and exchange.
 */
#include "core/exchange/UploadExchange.h"
#include "RecordingExchangeShell.h"
#include "core/protocol/DeviceFrames.h"
#include "core/protocol/TransferImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace qm530 {
namespace {

using test::RecordingExchangeShell;
using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;
using enum DeviceBox;

// Put into row 1 of every weekday by the fixture, so a test can tell a table that was left alone
// from one that was replaced.
const ScheduleEvent kOldEvent{"           03:00", "Melody", "8", "", "0", "0", "0", "0"};

// Three leading bytes the program ignores, the image, the terminator.
Bytes replyOf(const ImageBytes& image) {
    // The parentheses matter: they make kImageReplyLead copies of 0x01, while braces would make a
    // list of two bytes.
    Bytes reply(kImageReplyLead, 0x01);
    reply.reserve(kScheduleFrameSize);
    reply.insert(reply.end(), image.begin(), image.end());
    // The terminator marks the end of the reply, so a reply without it would leave the exchange
    // waiting until its time-out.
    reply.push_back(0xFF);
    return reply;
}

// An image reply holding one event at the given minute.
Bytes imageReply(std::size_t minute) {
    ImageBytes image = emptyImage();
    // Read back, these bits give a "Voice" event with selection "42", no AC text and the first of
    // the four channels on, as the weekly test checks.
    orSlotBits(image, minute, SlotBits{0x3, 0x8, 42, true});
    return replyOf(image);
}

// A whole image without any event, which differs from no reply: it is decoded and leaves the
// weekday with a count of 0.
Bytes emptyImageReply() {
    return replyOf(emptyImage());
}

// Gives each test an exchange that has already been started with an open port, over seven tables
// of one old event each. No box is ticked and no device answers until the test calls click() and
// answerWith(). Without answerWith() every request stays unanswered.
class UploadExchangeTest : public ::testing::Test {
protected:
    UploadExchangeTest() {
        // The shell calls these while advance() moves its clock, so the exchange runs inside
        // advance() and needs no thread or real waiting.
        shell.onTimer = [this](int id) { return exchange.tick(id); };
        shell.onData = [this](std::span<const std::uint8_t> chunk) { exchange.receive(chunk); };
        for (Weekday day : kAllWeekdays) {
            tables->weekday(day).row(1) = kOldEvent;
            tables->weekday(day).setCount(1);
        }
        // Comes last, when the callbacks and the old events are in place. The argument says that
        // the port opened.
        exchange.start(true);
    }

    // Flips a box as a user would. The new state is the opposite of what the exchange holds, and
    // it is written to the shell before the exchange hears of it. Other boxes that change as a
    // result must be set in the shell by the exchange itself.
    void click(DeviceBox box) {
        const bool checked = !exchange.isChecked(box);
        shell.checked[static_cast<std::size_t>(box)] = checked;
        exchange.onBoxClicked(box, checked);
    }

    // A device that answers each read request with replies[letter], in chunks of
    // chunkSize bytes, the first chunkDelay ms after the request and the rest every
    // chunkDelay ms after it.
    void answerWith(std::map<char, Bytes> replies, std::size_t chunkSize = 1024,
                    long long chunkDelay = 100) {
        // Kept in the fixture because the device callback runs later, during confirm() or
        // advance(), when the parameter is gone.
        m_replies = std::move(replies);
        shell.device = [this, chunkSize, chunkDelay](const RecordingExchangeShell::Write& w) {
            // The third byte of a request is the weekday's letter: Monday's request is 0x54 0x21
            // 0x42 0xFF, and 0x42 is 'B'.
            const auto found = m_replies.find(static_cast<char>(w.bytes[2]));
            // A letter without a reply means a silent device, which is how tests bring about the
            // time-out.
            if (found == m_replies.end())
                return;
            const Bytes& reply = found->second;
            // Grows by chunkDelay before each delivery. With the default values a full reply of 3
            // + 8640 + 1 = 8644 bytes makes nine chunks, arriving 100 to 900 ms after the request,
            // just before the first tick at 1000 ms.
            long long delay = 0;
            for (std::size_t i = 0; i < reply.size(); i += chunkSize) {
                const auto end = std::min(reply.size(), i + chunkSize);
                shell.deliver(Bytes(reply.begin() + static_cast<long>(i),
                                    reply.begin() + static_cast<long>(end)),
                              delay += chunkDelay);
            }
        };
    }

    // The order of these three members matters: the exchange is given the tables and the shell, so
    // both must be built before it and destroyed after it.
    std::unique_ptr<WeekTables> tables = std::make_unique<WeekTables>();
    RecordingExchangeShell shell;
    UploadExchange exchange{*tables, shell};

private:
    std::map<char, Bytes> m_replies;
};

// The fixture's constructor has already called start(), so the test has nothing to do but look at
// the shell.
TEST_F(UploadExchangeTest, InitialisationHidesTheCountdown) {
    EXPECT_FALSE(shell.countdownVisible);
    EXPECT_EQ(shell.progressMaximum, 60);
    EXPECT_EQ(shell.picture(Weekly), BoxPicture::NormalDownHover);
}

// Without a ticked box confirm() must leave the dialog usable: nothing is sent, the boxes stay
// enabled, and 20 seconds later there is still no result.
TEST_F(UploadExchangeTest, ReceiveWithoutATickedBoxDoesNothing) {
    exchange.confirm();
    shell.advance(20000);
    EXPECT_TRUE(shell.writes.empty());
    EXPECT_TRUE(shell.boxesEnabled);
    EXPECT_FALSE(shell.endResult.has_value());
}

// Weekly stands for all seven days in both directions. Ticking it ticks every day, clearing one
// day clears it, and ticking the seventh day again sets it back.
TEST_F(UploadExchangeTest, BoxRules) {
    click(Weekly);
    for (Weekday day : kAllWeekdays)
        EXPECT_TRUE(exchange.isChecked(boxOf(day)));
    click(Thursday);
    EXPECT_FALSE(exchange.isChecked(Weekly));
    // click() wrote only Thursday's state to the shell, so this shows that the exchange cleared
    // the Weekly box on the screen as well.
    EXPECT_FALSE(shell.checked[static_cast<std::size_t>(Weekly)]);
    click(Thursday);
    EXPECT_TRUE(exchange.isChecked(Weekly));
    click(Weekly);
    for (Weekday day : kAllWeekdays)
        EXPECT_FALSE(shell.checked[static_cast<std::size_t>(boxOf(day))]);
}

TEST_F(UploadExchangeTest, WeeklyReadsMondayToSundayAndEndsOnSunday) {
    std::map<char, Bytes> replies;
    // Each weekday gets a minute of its own, so an image stored under the wrong day would show.
    // Number 5, for example, gives minute 500, which is 08:20.
    for (Weekday day : kAllWeekdays)
        replies[deviceLetter(day)] = imageReply(static_cast<std::size_t>(weekdayNumber(day)) * 100);
    answerWith(replies);
    click(Weekly);
    exchange.confirm();
    EXPECT_FALSE(shell.boxesEnabled);
    shell.advance(60000);

    // Sunday has the letter 'A' but is read last, so the order of requests is not the order of the
    // letters.
    EXPECT_EQ(shell.writtenLetters(), (std::vector<char>{'B', 'C', 'D', 'E', 'F', 'G', 'A'}));
    EXPECT_EQ(shell.writes[0].bytes, (Bytes{0x54, 0x21, 0x42, 0xFF}));
    ASSERT_THAT(shell.messageTexts(), ElementsAre("Uploading complete"));
    EXPECT_EQ(shell.messages[0].message.title, "QM530");
    EXPECT_EQ(shell.messages[0].message.icon, UserMessage::Icon::Information);
    EXPECT_EQ(shell.endResult, DialogResult::OK);
    // The bar ends at its maximum of 60, although seven prompt replies take far less than 60
    // seconds.
    EXPECT_EQ(shell.progress, 60);
    EXPECT_TRUE(exchange.replacedAnyWeekday());
    // The current weekday follows the last one replaced, here Sunday.
    EXPECT_EQ(tables->current(), Weekday::Sunday);
    for (Weekday day : kAllWeekdays) {
        const ScheduleTable& table = tables->weekday(day);
        // One and not two: the image replaces the old event instead of being added to it. The
        // assertion stops the test before a missing row is compared.
        ASSERT_EQ(table.count(), 1);
        const int minute = weekdayNumber(day) * 100;
        char time[32];
        std::snprintf(time, sizeof time, "           %02d:%02d", minute / 60, minute % 60);
        EXPECT_EQ(table.row(1), (ScheduleEvent{time, "Voice", "42", "", "1", "0", "0", "0"}));
    }
}

TEST_F(UploadExchangeTest, EmptyImageEmptiesTheWeekday) {
    // A chunk size above the reply length delivers the whole reply in one piece.
    answerWith({{'F', emptyImageReply()}}, 100000);
    click(Friday);
    exchange.confirm();
    shell.advance(5000);
    EXPECT_THAT(shell.messageTexts(), ElementsAre("Uploading complete"));
    EXPECT_EQ(tables->weekday(Weekday::Friday).count(), 0);
    EXPECT_EQ(tables->current(), Weekday::Friday);
}

// Slots the program never writes (first byte 0x21, 0x24, 0x25) are left out,
// and the end of the Upload says how many there were over all weekdays.
TEST_F(UploadExchangeTest, SlotsThatAreNoEventAreCountedInTheClosingMessage) {
    Bytes monday = imageReply(500);
    // Slots are six bytes long and follow the three lead bytes, so this is index 3 + 42 = 45, the
    // first byte of the slot for minute 7.
    monday[3 + 7 * 6] = 0x24;
    monday[3 + 8 * 6] = 0x21;
    Bytes tuesday = imageReply(10);
    // The last slot of the day, minute 1439, so the count has to reach the end of the image.
    tuesday[3 + 1439 * 6] = 0x25;
    // Wednesday has no such slot and is read last, so the total of 2 + 1 + 0 = 3 must be carried
    // over from the earlier days.
    answerWith({{'B', monday}, {'C', tuesday}, {'D', imageReply(20)}});
    click(Monday);
    click(Tuesday);
    click(Wednesday);
    exchange.confirm();
    shell.advance(60000);

    EXPECT_THAT(shell.messageTexts(),
                ElementsAre("Uploading complete\n\n3 slots hold neither a sound nor an AC switch "
                            "and were left out."));
    EXPECT_EQ(exchange.ignoredSlots(), 3u);
    // The real event of the same image is still stored; an ignored slot does not make the image a
    // damaged one.
    EXPECT_EQ(tables->weekday(Weekday::Monday).count(), 1);
    EXPECT_EQ(tables->weekday(Weekday::Tuesday).count(), 1);
}

// Monday arrives with one ignored slot and Tuesday stays unanswered. The count is added to the
// error message too, and the sentence turns singular for one slot.
TEST_F(UploadExchangeTest, ACommunicationErrorAfterSuchSlotsCountsThemToo) {
    Bytes monday = imageReply(500);
    monday[3 + 7 * 6] = 0x24;
    answerWith({{'B', monday}});
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    shell.advance(60000);
    EXPECT_THAT(shell.messageTexts(),
                ElementsAre("Communication error\n\n1 slot holds neither a sound nor an AC "
                            "switch and was left out."));
}

TEST_F(UploadExchangeTest, DamagedTuesdayShowsLineErrorAndTheUploadGoesOn) {
    Bytes damaged = imageReply(10);
    // Index 3 + 4200 + 4 = 4207, the fifth byte of slot 700. One bad byte is enough to refuse the
    // whole image, including the good event at minute 10.
    damaged[3 + 700 * 6 + 4] = 0x41;
    answerWith({{'B', imageReply(500)}, {'C', damaged}});
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    shell.advance(60000);

    EXPECT_THAT(shell.messageTexts(), ElementsAre("Line Error", "Uploading complete"));
    EXPECT_EQ(shell.endResult, DialogResult::OK);
    EXPECT_EQ(tables->weekday(Weekday::Monday).row(1).Time, "           08:20");
    EXPECT_EQ(tables->weekday(Weekday::Tuesday).count(), 1);
    // The refused day keeps its old event, and the current weekday stays on Monday, the last one
    // replaced.
    EXPECT_EQ(tables->weekday(Weekday::Tuesday).row(1), kOldEvent);
    EXPECT_EQ(tables->current(), Weekday::Monday);
}

// Timer ticks can arrive while a message box is open, so the exchange is entered again from within
// its own call. Those ticks must neither send the next request nor count towards a time-out.
TEST_F(UploadExchangeTest, TicksWhileLineErrorIsOpenDoNotAdvanceTheUpload) {
    Bytes damaged = imageReply(10);
    damaged[3 + 5] = 0x50;
    answerWith({{'B', damaged}, {'C', imageReply(20)}});
    std::size_t writesWhileShown = 0;
    shell.whileShown = [&](const UserMessage& message) {
        // Only the Line Error box is of interest. By the closing message Tuesday has been
        // requested too, and the count would become 2.
        if (message.text != "Line Error")
            return;
        // Twelve ticks are more than the eleven that end an unanswered wait, so ticks that counted
        // here would show as a communication error.
        for (int i = 0; i < 12; ++i)
            exchange.tick(kResponseTimer);
        writesWhileShown = shell.writes.size();
    };
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    shell.advance(60000);

    EXPECT_EQ(writesWhileShown, 1u);
    EXPECT_THAT(shell.messageTexts(), ElementsAre("Line Error", "Uploading complete"));
    EXPECT_EQ(shell.writtenLetters(), (std::vector<char>{'B', 'C'}));
    EXPECT_EQ(tables->weekday(Weekday::Tuesday).row(1).Time, "           00:20");
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must differ from case to case.
struct ShortReplyCase {
    const char* name;
    Bytes reply;
};

class UploadShortReplyTest : public UploadExchangeTest,
                             public ::testing::WithParamInterface<ShortReplyCase> {};

// Each reply has its terminator but lacks a full image. The end is noticed at once as a Line Error
// instead of running into the time-out, and the upload still completes, with nothing replaced.
TEST_P(UploadShortReplyTest, ReplyThatEndsEarlyIsALineError) {
    answerWith({{'D', GetParam().reply}});
    click(Wednesday);
    exchange.confirm();
    shell.advance(60000);
    EXPECT_THAT(shell.messageTexts(), ElementsAre("Line Error", "Uploading complete"));
    EXPECT_EQ(tables->weekday(Weekday::Wednesday).row(1), kOldEvent);
    EXPECT_FALSE(exchange.replacedAnyWeekday());
}

// Cuts a good reply to the given length, lead bytes included, and ends it with a terminator:
// cutAt(4000) keeps 3 lead and 3997 image bytes. The event sits at minute 0, inside the part that
// is kept, so a decoder that accepted half an image would replace the old event and fail the test.
Bytes cutAt(std::size_t length) {
    Bytes reply = imageReply(0);
    reply.resize(length);
    reply.push_back(0xFF);
    return reply;
}

INSTANTIATE_TEST_SUITE_P(Replies, UploadShortReplyTest,
                         ::testing::Values(ShortReplyCase{"TerminatorOnly", {0xFF}},
                                           ShortReplyCase{"LeadOnly", {0x54, 0x21, 0x44, 0xFF}},
                                           ShortReplyCase{"HalfAnImage", cutAt(4000)},
                                           ShortReplyCase{"OneByteShort", cutAt(3 + 8639)}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UploadExchangeTest, ReplyInSmallChunksIsDecodedOnce) {
    // Chunks of 7 bytes, one each millisecond, need 1235 ms for 8644 bytes. The first tick at 1 s
    // therefore finds an unfinished reply and must leave it alone. The event is in the last slot,
    // so it is found only if the image came together completely.
    answerWith({{'G', imageReply(1439)}}, 7, 1);
    click(Saturday);
    exchange.confirm();
    shell.advance(60000);
    EXPECT_THAT(shell.messageTexts(), ElementsAre("Uploading complete"));
    EXPECT_EQ(tables->weekday(Weekday::Saturday).row(1).Time, "           23:59");
}

TEST_F(UploadExchangeTest, NoReplyEndsWithCommunicationErrorOnTheEleventhTick) {
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    // Ticks come once a second. At 10999 ms ten have passed, and the next millisecond brings the
    // eleventh, which gives up.
    shell.advance(10999);
    EXPECT_TRUE(shell.messages.empty());
    shell.advance(60000);
    ASSERT_THAT(shell.messageTexts(), ElementsAre("Communication error"));
    EXPECT_EQ(shell.messages[0].at, 11000);
    EXPECT_FALSE(shell.timerRunning(kResponseTimer));
    EXPECT_FALSE(shell.timerRunning(kProgressTimer));
    EXPECT_EQ(shell.endResult, DialogResult::OK);
    // A silent device ends the whole upload, so Tuesday is never requested. The dialog still
    // closes with OK.
    EXPECT_EQ(shell.writes.size(), 1u);
    EXPECT_FALSE(exchange.replacedAnyWeekday());
}

// The line goes 2.5 s into the wait: the exchange ends there, not at its time-out;
// an image that had come whole is still decoded first.
TEST_F(UploadExchangeTest, ALostLineEndsTheExchangeAtOnce) {
    // Each case runs a fresh exchange over empty tables, so Monday's count is 1 if its image was
    // decoded and 0 if not.
    struct Case {
        const char* name;
        std::vector<DeviceBox> boxes;
        bool imageFirst; // Monday's image came whole just before the line went
        std::vector<std::string> messages;
        bool replaced;
    };
    const std::vector<Case> cases{
        {"waiting for the image", {Monday, Tuesday}, false, {"Communication error"}, false},
        {"after the last image", {Monday}, true, {"Uploading complete"}, true},
        {"before the next request", {Monday, Tuesday}, true, {"Communication error"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingExchangeShell driver;
        auto week = std::make_unique<WeekTables>();
        UploadExchange upload{*week, driver};
        driver.onTimer = [&](int id) { return upload.tick(id); };
        driver.onData = [&](std::span<const std::uint8_t> chunk) { upload.receive(chunk); };
        if (c.imageFirst)
            driver.device = [&](const RecordingExchangeShell::Write& w) {
                // The image lands at 2400 ms, after the tick at 2 s and before the one at 3 s. No
                // tick can decode it before the line goes at 2500 ms, so lineLost() has to.
                if (w.bytes[2] == 'B')
                    driver.deliver(imageReply(60), 2400);
            };
        upload.start(true);
        for (DeviceBox box : c.boxes)
            upload.onBoxClicked(box, true);
        upload.confirm();
        driver.advance(2500);
        upload.lineLost();
        EXPECT_EQ(driver.messageTexts(), c.messages);
        EXPECT_EQ(driver.endResult, DialogResult::OK);
        EXPECT_EQ(driver.endedAt, 2500);
        EXPECT_EQ(driver.writtenLetters(), std::vector<char>{'B'});
        EXPECT_FALSE(driver.timerRunning(kResponseTimer));
        EXPECT_EQ(upload.replacedAnyWeekday(), c.replaced);
        EXPECT_EQ(week->weekday(Weekday::Monday).count(), c.replaced ? 1 : 0);
    }
}

TEST_F(UploadExchangeTest, AfterTheLineWentReceiveEndsAtOnceAndTheCountdownRunsOn) {
    // Nothing was being waited for, so no message appears yet. The loss is remembered, and
    // confirm() then fails at once without writing a request.
    exchange.lineLost();
    EXPECT_TRUE(shell.messages.empty());
    click(Friday);
    exchange.confirm();
    EXPECT_THAT(shell.messageTexts(), ElementsAre("Communication error"));
    EXPECT_TRUE(shell.writes.empty());

    RecordingExchangeShell driver;
    UploadExchange upload{*tables, driver};
    driver.onTimer = [&](int id) { return upload.tick(id); };
    upload.start(true);
    upload.onBoxClicked(Friday, true);
    upload.confirm();
    driver.advance(1500);
    upload.cancel();
    upload.lineLost(); // the countdown waits for nothing from the line
    driver.advance(20000);
    EXPECT_TRUE(driver.messages.empty());
    EXPECT_EQ(driver.endResult, DialogResult::Cancel);
}

TEST_F(UploadExchangeTest, PortThatDidNotOpenIsReported) {
    // A shell of its own is needed because the fixture's exchange has already been started with an
    // open port.
    RecordingExchangeShell failing;
    UploadExchange closedPort{*tables, failing};
    closedPort.start(false);
    EXPECT_THAT(failing.messageTexts(), ElementsAre("Serial Port Open Fail"));
}

// With no box ticked there is no countdown: the dialog closes in the same instant, at time 0.
TEST_F(UploadExchangeTest, CancelWithoutATickedBoxEndsAtOnce) {
    exchange.cancel();
    EXPECT_EQ(shell.endResult, DialogResult::Cancel);
    EXPECT_EQ(shell.endedAt, 0);
    EXPECT_FALSE(shell.timerRunning(kCountdownTimer));
}

// A ticked box makes cancel() wait eleven seconds before closing. The texts are one without a
// number and then 9 down to 0, and the result must not be set a millisecond early.
TEST_F(UploadExchangeTest, CancelWithTickedBoxesCountsDownBeforeClosing) {
    click(Monday);
    exchange.cancel();
    EXPECT_TRUE(shell.countdownVisible);
    EXPECT_FALSE(shell.endResult.has_value());
    shell.advance(10999);
    EXPECT_FALSE(shell.endResult.has_value());
    shell.advance(1);
    EXPECT_EQ(shell.endResult, DialogResult::Cancel);
    EXPECT_EQ(shell.endedAt, 11000);
    EXPECT_FALSE(shell.timerRunning(kCountdownTimer));
    EXPECT_THAT(shell.countdownTexts,
                ElementsAre("wait please..", "wait please.. 9sec", "wait please.. 8sec",
                            "wait please.. 7sec", "wait please.. 6sec", "wait please.. 5sec",
                            "wait please.. 4sec", "wait please.. 3sec", "wait please.. 2sec",
                            "wait please.. 1sec", "wait please.. 0sec"));
    EXPECT_TRUE(shell.writes.empty());
}

TEST_F(UploadExchangeTest, CancelWhileTheLastTickedDayIsReadEndsAtOnce) {
    // The first chunk would come after 2000 ms, so the cancel at 500 ms falls into the wait for
    // Monday.
    answerWith({{'B', imageReply(1)}}, 1024, 2000);
    click(Monday);
    exchange.confirm();
    shell.advance(500);
    exchange.cancel();
    // Monday is the last ticked day and already requested, so the dialog closes without a
    // countdown and both timers stop.
    EXPECT_EQ(shell.endResult, DialogResult::Cancel);
    EXPECT_FALSE(shell.timerRunning(kResponseTimer));
    EXPECT_FALSE(shell.timerRunning(kProgressTimer));
    EXPECT_FALSE(exchange.replacedAnyWeekday());
    EXPECT_EQ(tables->weekday(Weekday::Monday).row(1), kOldEvent);
}

TEST_F(UploadExchangeTest, CancelAfterADayWasReadReportsTheReplacementAndDecodesNoMore) {
    answerWith({{'B', imageReply(1)}, {'C', imageReply(2)}}, 100000, 800);
    click(Monday);
    click(Tuesday);
    // Wednesday is still to be read when the cancel comes, so the countdown runs and the dialog
    // closes at 1500 + 11000 = 12500 ms.
    click(Wednesday);
    exchange.confirm();
    shell.advance(1500); // Monday decoded at 1 s; Tuesday requested then, answered at 1.8 s
    ASSERT_EQ(shell.writtenLetters(), (std::vector<char>{'B', 'C'}));
    exchange.cancel();
    shell.advance(60000);

    EXPECT_EQ(shell.endResult, DialogResult::Cancel);
    EXPECT_EQ(shell.endedAt, 1500 + 11000);
    EXPECT_TRUE(exchange.replacedAnyWeekday());
    // A cancelled upload shows neither the completion nor the error message, even though Monday
    // was replaced.
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(tables->weekday(Weekday::Monday).row(1).Time, "           00:01");
    // Tuesday's reply arrived during the countdown and was never decoded.
    EXPECT_EQ(tables->weekday(Weekday::Tuesday).row(1), kOldEvent);
    EXPECT_EQ(tables->current(), Weekday::Monday);
    EXPECT_EQ(shell.writes.size(), 2u);
}

// Once the countdown runs, confirm() is ignored: no request goes out and the result stays Cancel.
TEST_F(UploadExchangeTest, ReceiveDuringTheCountdownStartsNothing) {
    answerWith({{'B', imageReply(1)}});
    click(Monday);
    exchange.cancel();
    exchange.confirm();
    shell.advance(60000);
    EXPECT_TRUE(shell.writes.empty());
    EXPECT_EQ(shell.endResult, DialogResult::Cancel);
}

// What a read-back tells about each weekday asked for: replaced, or why not.
TEST_F(UploadExchangeTest, EachWeekdayAskedForIsReplacedOrHasTheReasonWhyNot) {
    using F = std::optional<ReadFailure>;
    // For each weekday an empty F means that it was replaced; otherwise it holds the expected
    // reason. Cases without a cancel leave out the last field.
    struct Case {
        const char* name;
        bool portOpened;
        std::map<char, Bytes> replies;
        long long lineLostAt; // 0: the line stays
        F monday, tuesday, wednesday;
        long long cancelAt = 0; // 0: not cancelled
    };
    Bytes damaged = imageReply(10);
    damaged[3 + 700 * 6 + 4] = 0x41;
    Bytes cut = imageReply(10);
    // The event at minute 10 starts at index 63 and survives the cut, so the image must be refused
    // for its length and not for being empty.
    cut.resize(kImageReplyLead + 4000);
    cut.push_back(0xFF);
    // A bad image costs only its own day, and the next one is still read. A missing answer, a lost
    // line or a closed port ends the run, so the day being asked for gets that reason and later
    // days are NotReached. A cancel marks every unread day as Cancelled.
    const std::vector<Case> cases{
        {"all arrive",
         true,
         {{'B', imageReply(1)}, {'C', imageReply(2)}, {'D', imageReply(3)}},
         0,
         F{},
         F{},
         F{}},
        {"a damaged image",
         true,
         {{'B', imageReply(1)}, {'C', damaged}, {'D', imageReply(3)}},
         0,
         F{},
         ReadFailure::Damaged,
         F{}},
        {"a cut image",
         true,
         {{'B', cut}, {'C', imageReply(2)}, {'D', imageReply(3)}},
         0,
         ReadFailure::Damaged,
         F{},
         F{}},
        {"no answer to Tuesday",
         true,
         {{'B', imageReply(1)}},
         0,
         F{},
         ReadFailure::NoReply,
         ReadFailure::NotReached},
        {"the line goes during Tuesday",
         true,
         {{'B', imageReply(1)}},
         2500,
         F{},
         ReadFailure::LineLost,
         ReadFailure::NotReached},
        {"the port never opened",
         false,
         {},
         0,
         ReadFailure::PortClosed,
         ReadFailure::NotReached,
         ReadFailure::NotReached},
        {"cancelled while Tuesday is read",
         true,
         {{'B', imageReply(1)}},
         0,
         F{},
         ReadFailure::Cancelled,
         ReadFailure::Cancelled,
         1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingExchangeShell driver;
        auto week = std::make_unique<WeekTables>();
        UploadExchange upload{*week, driver};
        driver.onTimer = [&](int id) { return upload.tick(id); };
        driver.onData = [&](std::span<const std::uint8_t> chunk) { upload.receive(chunk); };
        driver.device = [&](const RecordingExchangeShell::Write& w) {
            if (const auto found = c.replies.find(static_cast<char>(w.bytes[2]));
                found != c.replies.end())
                driver.deliver(found->second, 100);
        };
        upload.start(c.portOpened);
        for (DeviceBox box : {Monday, Tuesday, Wednesday})
            upload.onBoxClicked(box, true);
        upload.confirm();
        if (c.lineLostAt) {
            // Monday's reply comes after 100 ms and is decoded at 1 s, when Tuesday is requested.
            // Both 2500 ms here and 1500 ms for the cancel therefore fall into the wait for
            // Tuesday.
            driver.advance(c.lineLostAt);
            upload.lineLost();
        }
        if (c.cancelAt) {
            driver.advance(c.cancelAt);
            upload.cancel();
        }
        // Long enough for the eleven-second time-out or countdown, so each case has ended before
        // its reasons are read.
        driver.advance(60000);
        ASSERT_TRUE(driver.endResult.has_value());
        EXPECT_EQ(upload.failure(Weekday::Monday), c.monday);
        EXPECT_EQ(upload.failure(Weekday::Tuesday), c.tuesday);
        EXPECT_EQ(upload.failure(Weekday::Wednesday), c.wednesday);
        // Exactly one of the two holds for a weekday: it was replaced, or it has a reason.
        EXPECT_EQ(upload.failure(Weekday::Monday).has_value(), !upload.replaced(Weekday::Monday));
        // A weekday never asked for was not read either.
        EXPECT_EQ(upload.failure(Weekday::Sunday),
                  c.cancelAt ? ReadFailure::Cancelled : ReadFailure::NotReached);
    }
}

} // namespace
} // namespace qm530
