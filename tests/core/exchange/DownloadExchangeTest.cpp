/*
 * Runs a DownloadExchange against a recorded dialog in virtual time and checks which frames it
 * writes, when, and how it ends. The fixture joins the two in both directions: the exchange
 * writes, starts timers and shows messages through the shell, and shell.advance() hands timer
 * ticks and received bytes back to it. A test gives shell.device a reply if it wants one, ticks
 * boxes with click(), calls confirm() and then moves the clock. A reply normally takes effect at
 * the next tick of the 1000 ms response timer, not on arrival. The parameterised suites repeat
 * such runs over tables of cases.
 */
#include "core/exchange/DownloadExchange.h"
#include "RecordingExchangeShell.h"
#include "core/protocol/DeviceFrames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qm530 {
namespace {

using test::RecordingExchangeShell;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Bytes = std::vector<std::uint8_t>;

// Copies the frame into the type deliver() takes, so a queued reply does not depend on how long
// the frame lives.
Bytes bytesOf(const ShortFrame& frame) {
    return {frame.begin(), frame.end()};
}

// Begins with an exchange whose port opened and with no box ticked. A test that needs a closed
// port or a second, silent line builds its own shell and exchange.
class DownloadExchangeTest : public ::testing::Test {
protected:
    // The body runs once the members exist, so both handlers are in place before start(). An unset
    // handler would throw as soon as advance() had a tick or a chunk for it.
    DownloadExchangeTest() {
        shell.onTimer = [this](int id) { return exchange.tick(id); };
        shell.onData = [this](std::span<const std::uint8_t> chunk) { exchange.receive(chunk); };
        exchange.start(true);
    }

    // As the dialog does: the auto check box toggles itself, then reports.
    void click(DeviceBox box) {
        // The new state comes from the exchange, so a second click on a box unticks it: Weekly
        // clicked twice reports true, then false. Changes to other boxes reach the shell through
        // setBoxChecked().
        const bool checked = !exchange.isChecked(box);
        shell.checked[static_cast<std::size_t>(box)] = checked;
        exchange.onBoxClicked(box, checked);
    }

    // A device that acknowledges every frame as soon as it is written.
    void acknowledgeEveryFrame() {
        // Byte 2 of a frame is its letter, and the reply names the same one. Even without a delay
        // the reply waits in the shell's queue until advance() runs, so the exchange is not
        // entered again from inside its own write.
        shell.device = [this](const RecordingExchangeShell::Write& w) {
            shell.deliver(bytesOf(acknowledgement(static_cast<char>(w.bytes[2]))));
        };
    }

    std::unique_ptr<WeekTables> tables = std::make_unique<WeekTables>();
    RecordingExchangeShell shell;
    // Must stay declared after tables and shell: it is built from both, and members are built in
    // declaration order and destroyed in reverse.
    DownloadExchange exchange{*tables, shell};
};

TEST_F(DownloadExchangeTest, InitialisationPreparesProgressAndBoxes) {
    // start(true) has already run in the fixture's constructor. The shell's progress fields begin
    // at -1, so the values below must have been set by the exchange.
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(shell.progressMinimum, 0);
    EXPECT_EQ(shell.progressMaximum, 55);
    EXPECT_EQ(shell.progress, 0);
    EXPECT_EQ(shell.picture(DeviceBox::AllClear), BoxPicture::NormalDownHover);
}

TEST_F(DownloadExchangeTest, SendWithoutATickedBoxDoesNothing) {
    exchange.confirm();
    // 20 s is well past the 11 s time-out, so a wait started by mistake would have shown its
    // message by now.
    shell.advance(20000);
    EXPECT_TRUE(shell.writes.empty());
    EXPECT_TRUE(shell.boxesEnabled);
    EXPECT_FALSE(shell.timerRunning(kResponseTimer));
    EXPECT_FALSE(shell.endResult.has_value());
}

// The clicks are played in order. The checked list is the complete result, so a box missing from
// it must end up unticked.
struct ClickCase {
    const char* name;
    std::vector<DeviceBox> clicks;
    std::vector<DeviceBox> checked;
};

class DownloadBoxRulesTest : public DownloadExchangeTest,
                             public ::testing::WithParamInterface<ClickCase> {};

TEST_P(DownloadBoxRulesTest, ClicksFollowTheBoxRules) {
    for (DeviceBox box : GetParam().clicks)
        click(box);
    // Looks at the whole set of boxes, because a click may change boxes other than its own, and at
    // both the exchange's state and the shown one, because the two could drift apart.
    for (int i = 0; i < kDeviceBoxCount; ++i) {
        const auto box = static_cast<DeviceBox>(i);
        const bool expected =
            std::ranges::find(GetParam().checked, box) != GetParam().checked.end();
        EXPECT_EQ(exchange.isChecked(box), expected) << "box " << i;
        EXPECT_EQ(shell.checked[static_cast<std::size_t>(i)], expected) << "shown box " << i;
    }
}

using enum DeviceBox;
// Also serves as a click sequence: in SevenDaysTickWeekly the seventh click, Sunday, completes the
// week and must bring Weekly with it.
const std::vector<DeviceBox> kSevenDays{Monday, Tuesday,  Wednesday, Thursday,
                                        Friday, Saturday, Sunday};

// Takes the list by value, so kSevenDays itself stays at seven entries for the other cases.
std::vector<DeviceBox> plus(std::vector<DeviceBox> boxes, DeviceBox box) {
    boxes.push_back(box);
    return boxes;
}

// Case names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits and underscores. As an example, {Weekly, Tuesday} first ticks Weekly and the seven days;
// the second click finds Tuesday ticked and unticks it, which also takes Weekly away and leaves
// six days.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DownloadBoxRulesTest,
    ::testing::Values(ClickCase{"WeeklyTicksAllSeven", {Weekly}, plus(kSevenDays, Weekly)},
                      ClickCase{"UntickingADayUnticksWeekly",
                                {Weekly, Tuesday},
                                {Monday, Wednesday, Thursday, Friday, Saturday, Sunday}},
                      ClickCase{"UntickingWeeklyUnticksAll", {Weekly, Weekly}, {}},
                      ClickCase{"SevenDaysTickWeekly", kSevenDays, plus(kSevenDays, Weekly)},
                      ClickCase{"AllClearUnticksTheRest", {Weekly, AllClear}, {AllClear}},
                      ClickCase{"ADayUnticksAllClear", {AllClear, Friday}, {Friday}},
                      ClickCase{
                          "WeeklyUnticksAllClear", {AllClear, Weekly}, plus(kSevenDays, Weekly)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The letters are byte 2 of the frames in the order written. 'B' to 'G' are Monday to Saturday and
// 'A' is Sunday, so sorting by letter would wrongly put Sunday first.
struct OrderCase {
    const char* name;
    std::vector<DeviceBox> clicks;
    std::vector<char> letters;
};

class DownloadOrderTest : public DownloadExchangeTest,
                          public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DownloadOrderTest, WeekdaysGoOutMondayFirstOneAfterEachAcknowledgement) {
    acknowledgeEveryFrame();
    for (DeviceBox box : GetParam().clicks)
        click(box);
    exchange.confirm();
    EXPECT_FALSE(shell.boxesEnabled);
    // More than the longest case needs: Weekly writes seven frames at 0 to 6 s and ends at 7 s,
    // after which advance() runs no more events.
    shell.advance(60000);

    EXPECT_EQ(shell.writtenLetters(), GetParam().letters);
    // With immediate replies one frame leaves per response tick. For Friday and Monday, 'B' goes
    // out at 0 ms, 'F' at 1000 ms, and the message appears at 2000 ms.
    for (std::size_t i = 0; i < shell.writes.size(); ++i)
        EXPECT_EQ(shell.writes[i].at, static_cast<long long>(i) * 1000) << "frame " << i;
    ASSERT_THAT(shell.messageTexts(), ElementsAre("Downloading complete"));
    EXPECT_EQ(shell.messages[0].message.title, "QM530");
    EXPECT_EQ(shell.messages[0].message.icon, UserMessage::Icon::Information);
    // The last acknowledgement is found at the first tick after its frame.
    EXPECT_EQ(shell.messages[0].at, static_cast<long long>(shell.writes.size()) * 1000);
    EXPECT_EQ(shell.endResult, DialogResult::OK);
    // Completion itself moves the bar to its maximum: in the one-day case the run ends at 1 s,
    // when the 100 ms timer has made ten steps at most.
    EXPECT_EQ(shell.progress, 55);
    EXPECT_FALSE(shell.timerRunning(kResponseTimer));
    EXPECT_FALSE(shell.timerRunning(kProgressTimer));
}

// In the first two cases the clicks come in the reverse of the expected sending order, so an
// exchange that sent in click order would fail.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DownloadOrderTest,
    ::testing::Values(OrderCase{"FridayThenMonday", {Friday, Monday}, {'B', 'F'}},
                      OrderCase{"SundayAfterSaturday", {Sunday, Saturday}, {'G', 'A'}},
                      OrderCase{"Weekly", {Weekly}, {'B', 'C', 'D', 'E', 'F', 'G', 'A'}},
                      OrderCase{"OneDay", {Wednesday}, {'D'}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// With a read-back to follow, completion ends the dialog without its box; a
// refusal or no answer is still said, since no read-back follows them.
TEST_F(DownloadExchangeTest, AReadBackToFollowHoldsBackOnlyTheCompletion) {
    exchange.setAnnounceCompletion(false);
    acknowledgeEveryFrame();
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    shell.advance(60000);
    EXPECT_TRUE(shell.messages.empty());
    // The dialog result alone does not prove success, since a missing answer also ends with OK.
    // completed() is what tells the two apart, as the second half of this test shows.
    EXPECT_TRUE(exchange.completed());
    EXPECT_EQ(shell.endResult, DialogResult::OK);
    EXPECT_EQ(exchange.sentWeekdays(), (std::vector<Weekday>{Weekday::Monday, Weekday::Tuesday}));

    // This pair has no device, so no answer comes. onData can stay unset because nothing is
    // delivered to this shell.
    RecordingExchangeShell silent;
    DownloadExchange unanswered{*tables, silent};
    silent.onTimer = [&](int id) { return unanswered.tick(id); };
    unanswered.start(true);
    unanswered.setAnnounceCompletion(false);
    unanswered.onBoxClicked(Monday, true);
    unanswered.confirm();
    silent.advance(60000);
    EXPECT_THAT(silent.messageTexts(), ElementsAre("Make no Response"));
    EXPECT_FALSE(unanswered.completed());
}

TEST_F(DownloadExchangeTest, FrameCarriesTheWeekdaysEncodedEvents) {
    ScheduleTable& tuesday = tables->weekday(Weekday::Tuesday);
    tuesday.row(1) = {"           00:01", "Melody", "300", "", "0", "0", "0", "0"};
    tuesday.setCount(1);
    acknowledgeEveryFrame();
    click(Tuesday);
    click(Thursday);
    exchange.confirm();
    // Tuesday's frame goes out at 0 s, Thursday's at 1 s, and the run ends at 2 s, inside this
    // span.
    shell.advance(3000);

    ASSERT_EQ(shell.writes.size(), 2u);
    const Bytes& withEvent = shell.writes[0].bytes;
    ASSERT_EQ(withEvent.size(), kScheduleFrameSize);
    EXPECT_THAT(Bytes(withEvent.begin(), withEvent.begin() + 3), ElementsAre(0x54, 0x23, 'C'));
    // The image begins after three lead bytes, so this slice covers image bytes 6 to 11.
    EXPECT_THAT(Bytes(withEvent.begin() + 3 + 6, withEvent.begin() + 3 + 12),
                ElementsAre(0x22, 0x30, 0x42, 0x2C, 0x30, 0x41));
    // Thursday has no events: the empty image.
    const ImageBytes empty = emptyImage();
    const Bytes& emptyDay = shell.writes[1].bytes;
    // Leaves out the three lead bytes and the last byte of the frame. The rest must equal the
    // empty image in length as well as content.
    EXPECT_THAT(Bytes(emptyDay.begin() + 3, emptyDay.end() - 1), ElementsAreArray(empty));
}

TEST_F(DownloadExchangeTest, BoxesShowCheckMarkThenTransferMark) {
    acknowledgeEveryFrame();
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    // Checked before the clock moves: confirm() itself sends Monday's frame and marks its box,
    // while Tuesday is still waiting.
    EXPECT_EQ(shell.picture(Monday), BoxPicture::TransferMark);
    EXPECT_EQ(shell.picture(Tuesday), BoxPicture::CheckMarkOnly);
    EXPECT_FALSE(shell.checked[static_cast<std::size_t>(Monday)]);
    EXPECT_EQ(shell.startedIntervals[kProgressTimer], 100);
    EXPECT_EQ(shell.startedIntervals[kResponseTimer], 1000);
    shell.advance(1000);
    // Monday's reply is found at the 1 s tick, which sends Tuesday's frame and moves the transfer
    // mark on.
    EXPECT_EQ(shell.picture(Tuesday), BoxPicture::TransferMark);
}

TEST_F(DownloadExchangeTest, AllClearSendsTheEmptyImageToEightTables) {
    acknowledgeEveryFrame();
    // This tick does not survive the next click: AllClear unticks Monday, so only the eight
    // clearing frames are expected.
    click(Monday);
    click(AllClear);
    exchange.confirm();
    // Clearing steps the bar at 800 ms, where a weekday run uses 100 ms.
    EXPECT_EQ(shell.timerInterval(kProgressTimer), 800);
    shell.advance(60000);

    ASSERT_EQ(shell.writtenLetters(), (std::vector<char>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}));
    const ImageBytes empty = emptyImage();
    for (const auto& w : shell.writes) {
        ASSERT_EQ(w.bytes.size(), kScheduleFrameSize);
        // This form of std::equal reads as many frame bytes as the empty image has, so the size
        // check must come before it.
        EXPECT_TRUE(std::equal(empty.begin(), empty.end(), w.bytes.begin() + 3));
    }
    // 'H' goes out at 7 s, its acknowledgement is found at 8 s, the end one tick later.
    EXPECT_EQ(shell.writes.back().at, 7000);
    ASSERT_THAT(shell.messageTexts(), ElementsAre("Downloading complete"));
    EXPECT_EQ(shell.messages[0].at, 9000);
    EXPECT_EQ(shell.endResult, DialogResult::OK);
    // One progress bar across all eight frames, never rewound; each frame restarts
    // the 800 ms timer, so it steps at 0.8 s, 1.8 s .. 7.8 s and 8.6 s.
    const std::vector<int> steps(shell.progressHistory.begin() + 1,
                                 shell.progressHistory.end() - 1);
    // The slice has dropped the 0 set at the start and the final jump to 55, which leaves the nine
    // timer steps.
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(shell.progressHistory.back(), 55);
}

TEST_F(DownloadExchangeTest, NoAnswerEndsWithMakeNoResponseOnTheEleventhTick) {
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    // One millisecond short of the eleventh response tick, so a message that came a tick too early
    // would be caught here.
    shell.advance(10999);
    EXPECT_TRUE(shell.messages.empty());
    shell.advance(60000);
    ASSERT_THAT(shell.messageTexts(), ElementsAre("Make no Response"));
    EXPECT_EQ(shell.messages[0].at, 11000);
    EXPECT_EQ(shell.endResult, DialogResult::OK);
    EXPECT_EQ(shell.progress, 55);
    // Once Monday goes unanswered the run is over, and Tuesday's frame is not tried.
    EXPECT_EQ(shell.writtenLetters(), std::vector<char>{'B'});
    EXPECT_FALSE(shell.timerRunning(kProgressTimer));
}

TEST_F(DownloadExchangeTest, PortThatDidNotOpenIsReportedAndSendGetsNoResponse) {
    // The fixture's exchange was already started with an open port, so this case needs its own
    // pair.
    RecordingExchangeShell failing;
    DownloadExchange closedPort{*tables, failing};
    failing.onTimer = [&](int id) { return closedPort.tick(id); };
    closedPort.start(false);
    ASSERT_THAT(failing.messageTexts(), ElementsAre("Serial Port Open Fail"));
    closedPort.onBoxClicked(Saturday, true);
    closedPort.confirm();
    // A closed port does not keep confirm() from starting the wait; the ordinary time-out at 11 s
    // ends it.
    failing.advance(11000);
    EXPECT_THAT(failing.messageTexts(), ElementsAre("Serial Port Open Fail", "Make no Response"));
}

TEST_F(DownloadExchangeTest, RefusalShowsFailedAndStopsTheRun) {
    shell.device = [this](const RecordingExchangeShell::Write& w) {
        // The refusal arrives at 300 ms but is acted on at the first response tick, hence the
        // message at 1000 ms.
        shell.deliver(bytesOf(refusal(static_cast<char>(w.bytes[2]))), 300);
    };
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    shell.advance(30000);
    ASSERT_THAT(shell.messageTexts(), ElementsAre("Failed"));
    EXPECT_EQ(shell.messages[0].at, 1000);
    EXPECT_EQ(shell.writtenLetters(), std::vector<char>{'B'});
    EXPECT_FALSE(shell.timerRunning(kResponseTimer));
    EXPECT_FALSE(shell.timerRunning(kProgressTimer));
    EXPECT_EQ(shell.progress, 55);
    // Unlike a time-out, a refusal leaves the dialog open. A further confirm() writes nothing, and
    // it takes cancel() to close the dialog.
    EXPECT_FALSE(shell.endResult.has_value());
    exchange.confirm();
    EXPECT_EQ(shell.writes.size(), 1u);
    exchange.cancel();
    EXPECT_EQ(shell.endResult, DialogResult::Cancel);
}

struct AnswerCase {
    const char* name;
    std::vector<Bytes> chunks; // the answer to Monday's frame
    bool acknowledged;
};

class DownloadAnswerTest : public DownloadExchangeTest,
                           public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DownloadAnswerTest, OnlyTheExactAcknowledgementCounts) {
    shell.device = [this](const RecordingExchangeShell::Write&) {
        // The first chunk arrives 200 ms after the write and later ones follow at 100 ms steps, so
        // even four single bytes are in by 500 ms, before the first response tick.
        long long delay = 100;
        for (const Bytes& chunk : GetParam().chunks)
            shell.deliver(chunk, delay += 100);
    };
    click(Monday);
    exchange.confirm();
    // Has to reach past the 11 s time-out, because a wrong or incomplete answer brings no message
    // of its own.
    shell.advance(30000);
    EXPECT_THAT(shell.messageTexts(),
                ElementsAre(GetParam().acknowledged ? "Downloading complete" : "Make no Response"));
}

// Chunks are joined before they are compared, and the joined bytes must be the acknowledgement and
// nothing else. In StrayBytesBefore the right four bytes follow two others and do not count.
// OtherLetter differs from Whole in the third byte alone: 0x41 ('A') where Monday's frame needs
// 0x42 ('B').
INSTANTIATE_TEST_SUITE_P(
    Answers, DownloadAnswerTest,
    ::testing::Values(AnswerCase{"Whole", {{0x54, 0x27, 0x42, 0xFF}}, true},
                      AnswerCase{"Split", {{0x54, 0x27}, {0x42, 0xFF}}, true},
                      AnswerCase{"ByteByByte", {{0x54}, {0x27}, {0x42}, {0xFF}}, true},
                      AnswerCase{
                          "StrayBytesBefore", {{0x11, 0x03}, {0x54, 0x27, 0x42, 0xFF}}, false},
                      AnswerCase{"OtherLetter", {{0x54, 0x27, 0x41, 0xFF}}, false},
                      AnswerCase{"Unterminated", {{0x54, 0x27, 0x42}}, false},
                      AnswerCase{"Garbage", {{0x00, 0xFF, 0x54}}, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DownloadExchangeTest, StaleAcknowledgementOfThePreviousDayNeverMatches) {
    shell.device = [this](const RecordingExchangeShell::Write&) {
        // Always answers for Monday.
        shell.deliver(bytesOf(acknowledgement('B')));
    };
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    shell.advance(30000);
    // The first 'B' reply is right for Monday and releases Tuesday's 'C' at 1 s; the second one
    // does not fit the frame now waiting.
    EXPECT_EQ(shell.writtenLetters(), (std::vector<char>{'B', 'C'}));
    ASSERT_THAT(shell.messageTexts(), ElementsAre("Make no Response"));
    // The wait starts afresh with Tuesday's frame at 1 s, so its eleventh tick falls at 12 s.
    EXPECT_EQ(shell.messages[0].at, 1000 + 11000);
}

TEST_F(DownloadExchangeTest, TicksWhileAMessageIsOpenAreDropped) {
    shell.device = [this](const RecordingExchangeShell::Write& w) {
        shell.deliver(bytesOf(refusal(static_cast<char>(w.bytes[2]))));
    };
    shell.whileShown = [this](const UserMessage&) {
        // Twelve ticks are one more than the time-out takes, so if they counted, "Make no
        // Response" would join "Failed".
        for (int i = 0; i < 12; ++i)
            exchange.tick(kResponseTimer);
    };
    click(Monday);
    exchange.confirm();
    shell.advance(5000);
    EXPECT_THAT(shell.messageTexts(), ElementsAre("Failed"));
}

TEST_F(DownloadExchangeTest, CancelStopsTimersAndSendsNothingMore) {
    click(Monday);
    click(Tuesday);
    exchange.confirm();
    // Falls between the ticks at 2 s and 3 s, with Monday's frame still unanswered.
    shell.advance(2500);
    exchange.cancel();
    EXPECT_EQ(shell.endResult, DialogResult::Cancel);
    EXPECT_FALSE(shell.timerRunning(kResponseTimer));
    EXPECT_FALSE(shell.timerRunning(kProgressTimer));
    EXPECT_EQ(shell.writes.size(), 1u);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(DownloadExchangeTest, ProgressStopsItselfAtTheEnd) {
    click(Monday);
    exchange.confirm();
    // The bar reaches 55 at 5500 ms, after 55 steps of 100 ms. Its timer lives for one more tick
    // and stops at 5600 ms, which the next advance, to 5650 ms, takes in.
    shell.advance(5550);
    EXPECT_EQ(shell.progress, 55);
    EXPECT_TRUE(shell.timerRunning(kProgressTimer));
    shell.advance(100);
    EXPECT_EQ(shell.progress, 55);
    EXPECT_FALSE(shell.timerRunning(kProgressTimer));
    // A full bar does not end the wait, which belongs to the response timer.
    EXPECT_TRUE(shell.timerRunning(kResponseTimer));
}

struct LineLossCase {
    const char* name;
    std::vector<DeviceBox> boxes;
    bool acknowledgedFirst; // Monday's acknowledgement came just before the line went
    std::vector<std::string> messages;
};

class DownloadLineLossTest : public DownloadExchangeTest,
                             public ::testing::WithParamInterface<LineLossCase> {};

// The line goes 2.5 s into the wait: the exchange ends there, not at its time-out.
TEST_P(DownloadLineLossTest, ALostLineEndsTheExchangeAtOnce) {
    if (GetParam().acknowledgedFirst)
        shell.device = [this](const RecordingExchangeShell::Write& w) {
            // The reply comes at 2400 ms, between two response ticks, so it has been received but
            // not yet acted on when the line goes at 2500 ms.
            if (w.bytes[2] == 'B')
                shell.deliver(bytesOf(acknowledgement('B')), 2400);
        };
    for (DeviceBox box : GetParam().boxes)
        click(box);
    exchange.confirm();
    shell.advance(2500);
    exchange.lineLost();
    // No further tick will look at a reply already received, so lineLost() must do so. If Monday
    // was the last day the run is complete; if Tuesday is still due, the run ends as unanswered
    // and Tuesday's frame is not written.
    EXPECT_EQ(shell.messageTexts(), GetParam().messages);
    EXPECT_EQ(shell.endResult, DialogResult::OK);
    EXPECT_EQ(shell.endedAt, 2500);
    EXPECT_EQ(shell.writtenLetters(), std::vector<char>{'B'});
    EXPECT_FALSE(shell.timerRunning(kResponseTimer));
    EXPECT_FALSE(shell.timerRunning(kProgressTimer));
}

INSTANTIATE_TEST_SUITE_P(
    Losses, DownloadLineLossTest,
    ::testing::Values(
        LineLossCase{"WaitingForTheAnswer", {Monday, Tuesday}, false, {"Make no Response"}},
        LineLossCase{"AfterTheLastAnswer", {Monday}, true, {"Downloading complete"}},
        LineLossCase{"BeforeTheNextFrame", {Monday, Tuesday}, true, {"Make no Response"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DownloadExchangeTest, SendAfterTheLineWentEndsAtOnceAndAnIdleLossShowsNothing) {
    // With no run under way there is nothing to end, but the loss is remembered for the next
    // confirm().
    exchange.lineLost();
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_FALSE(shell.endResult.has_value());
    click(Friday);
    exchange.confirm();
    // The clock has not moved since confirm(), so the message comes at once and not after the 11 s
    // wait.
    EXPECT_THAT(shell.messageTexts(), ElementsAre("Make no Response"));
    EXPECT_EQ(shell.endResult, DialogResult::OK);
    EXPECT_TRUE(shell.writes.empty());
}

TEST_F(DownloadExchangeTest, ForeignTimerIsNotTheExchanges) {
    // The result tells whether the id belongs to the exchange, not whether there was work to do:
    // the progress timer has not been started by a run here and is still claimed.
    EXPECT_FALSE(exchange.tick(7));
    EXPECT_TRUE(exchange.tick(kProgressTimer));
}

} // namespace
} // namespace qm530
