/*
 * Drives ClockExchange through its three jobs: reading the device's clock, sending a given clock
 * and sending the PC's time on a whole second. The exchange writes, starts timers and reports
 * through a ClockShell, played here by VirtualClockShell, which records every call. Tests feed
 * reply bytes with receive() and let time pass with advance(), which fires the timers into tick().
 * Each exchange must be started before use, and once finish() has been called it is over, so tests
 * with several cases build a new pair for each. No real time passes, which lets the tests demand
 * exact milliseconds.
 */
#include "core/exchange/ClockExchange.h"
#include "core/protocol/DeviceFrames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace qm530 {
namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;
using Kind = ClockOutcome::Kind;

const Bytes kReadClock{0x54, 0x21, 0x48, 0xFF};
// These bytes and kFriday describe the same reply, so one cannot be changed without the other.
const Bytes kFridayReply{0x54, 0x21, 0x46, 0x21, 0x33, 0x44, 0x25, 0x31, 0x42, 0xFF};
const ClockReply kFriday{Weekday::Friday, ClockTime{13, 45, 12}};

// For example, 7:05:08.400 is ((7 * 60 + 5) * 60 + 8) * 1000 + 400 = 25508400. msOfDay(24, 0, 0)
// is the length of a day.
constexpr int msOfDay(int hour, int minute, int second, int millisecond = 0) {
    return ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
}

// A driver in virtual time: timers fire when the test advances the clock, and
// the PC's clock runs on from where the test set it.
class VirtualClockShell final : public ClockShell {
public:
    struct Write {
        long long at = 0;
        Bytes bytes;
    };

    // Fires the due timers one by one in order of time. With a 1000 ms timer started at 0,
    // advance(2500) ticks at 1000 and 2000 and leaves the clock at 2500. An outcome ends the
    // firing, even of timers that are still set.
    void advance(long long milliseconds) {
        const long long until = m_now + milliseconds;
        while (!outcome) {
            auto next = m_timers.end();
            // The strict comparison lets the lower id go first when two timers are due together.
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (next == m_timers.end() || it->second.due < next->second.due)
                    next = it;
            if (next == m_timers.end() || next->second.due > until)
                break;
            // The clock moves before the callback, so that pcTime(), writes and endedAt see the
            // moment of the tick.
            m_now = next->second.due;
            // The next due time is set before the callback because tick() may stop this timer,
            // which erases the entry and leaves next invalid.
            next->second.due += next->second.interval;
            onTimer(next->first);
        }
        // The clock reaches the end of the span even if an outcome cut the loop short; endedAt,
        // not now(), tells when the exchange ended.
        m_now = std::max(m_now, until);
    }
    long long now() const { return m_now; }
    bool timerRunning(int id) const { return m_timers.contains(id); }

    // The bytes are copied, as the span need not outlive the call.
    void write(std::span<const std::uint8_t> bytes) override {
        writes.push_back({m_now, {bytes.begin(), bytes.end()}});
    }
    // Setting drains to false plays a port that does not get its bytes out in time.
    bool waitUntilWritten() override { return drains; }
    // Starting an id that already runs replaces it, and its interval counts afresh from now.
    void startTimer(int id, int milliseconds) override {
        m_timers[id] = {milliseconds, m_now + milliseconds};
    }
    void stopTimer(int id) override { m_timers.erase(id); }
    // Adds the virtual time to the set start and carries whole days into the weekday. From
    // 23:59:59.001, 999 ms later is exactly 86400000, which gives one day and millisecond 0.
    PcTime pcTime() override {
        const long long ms = pcStart.millisecondOfDay + m_now;
        const long long days = ms / msOfDay(24, 0, 0);
        // The number goes down to 0..6 for the modulo and back to 1..7, so day 7 is followed by (6
        // + 1) % 7 + 1 = 1 and the lookup below has a value to return.
        const int day = (weekdayNumber(pcStart.weekday) - 1 + static_cast<int>(days)) % 7 + 1;
        return {*weekdayFromNumber(day), static_cast<int>(ms % msOfDay(24, 0, 0))};
    }
    void showReply(const ClockReply& reply) override { replies.push_back(reply); }
    void showMessage(const UserMessage& message) override { messages.push_back(message.text); }
    void finish(const ClockOutcome& ended) override {
        outcome = ended;
        endedAt = m_now;
    }

    // Must be set before a timer fires, since calling an empty std::function throws.
    std::function<void(int)> onTimer;
    PcTime pcStart{Weekday::Wednesday, msOfDay(10, 20, 30)};
    bool drains = true;
    std::vector<Write> writes;
    std::vector<ClockReply> replies;
    std::vector<std::string> messages;
    std::optional<ClockOutcome> outcome;
    // Stays -1 until finish() is called.
    long long endedAt = -1;

private:
    // Repeats until stopped; due is a point on the virtual clock, not a remaining time.
    struct Timer {
        int interval = 0;
        long long due = 0;
    };
    long long m_now = 0;
    std::map<int, Timer> m_timers;
};

class ClockExchangeTest : public ::testing::Test {
protected:
    // By default there is no reply limit, as for a dialog whose user decides when to stop waiting.
    explicit ClockExchangeTest(int replyLimit = ClockExchange::kNoReplyLimit)
        : exchange(shell, replyLimit) {
        shell.onTimer = [this](int id) { exchange.tick(id); };
    }

    void receive(const Bytes& bytes) { exchange.receive(bytes); }
    std::vector<Bytes> written() const {
        std::vector<Bytes> all;
        for (const auto& w : shell.writes)
            all.push_back(w.bytes);
        return all;
    }

    // The shell is declared first so that it exists before the exchange that refers to it and is
    // destroyed after it.
    VirtualClockShell shell;
    ClockExchange exchange;
};

TEST_F(ClockExchangeTest, APortThatDidNotOpenIsReportedAndNothingIsWritten) {
    exchange.start(false);
    EXPECT_THAT(shell.messages, ElementsAre("Serial Port Open Fail"));
    exchange.requestClock();
    EXPECT_TRUE(shell.writes.empty());
    EXPECT_FALSE(shell.outcome); // the dialog waits for its user, not for the device
    exchange.send({Weekday::Friday, {13, 45, 12}});
    EXPECT_TRUE(shell.writes.empty());
    ASSERT_TRUE(shell.outcome);
    EXPECT_EQ(*shell.outcome,
              (ClockOutcome{Kind::NotSent, "Clock not sent: the serial port is not open", {}}));

    // The first exchange has ended, so the PC time needs a new one. At 7:05:08.100 an open port
    // would mean waiting 900 ms; endedAt 0 shows that a closed one ends it at once.
    VirtualClockShell driver;
    driver.pcStart.millisecondOfDay = msOfDay(7, 5, 8, 100);
    ClockExchange clock(driver);
    clock.start(false);
    clock.sendPcTime(); // no wait for the next second
    ASSERT_TRUE(driver.outcome);
    EXPECT_EQ(driver.outcome->kind, Kind::NotSent);
    EXPECT_EQ(driver.endedAt, 0);
}

TEST_F(ClockExchangeTest, ReceiveAsksForTheClockAndAReplyInAnyChunksIsShownOnce) {
    exchange.start(true);
    EXPECT_TRUE(shell.messages.empty());
    // Each cut splits the ten bytes in two: 0 makes the first chunk empty, and 9 leaves just the
    // last byte for the second. Nothing may be shown before that byte has arrived.
    for (std::size_t cut : {0u, 1u, 2u, 5u, 9u}) {
        SCOPED_TRACE(cut);
        shell.replies.clear();
        exchange.requestClock();
        EXPECT_EQ(shell.writes.back().bytes, kReadClock);
        EXPECT_TRUE(exchange.isWaitingForReply());
        receive({kFridayReply.begin(), kFridayReply.begin() + static_cast<long>(cut)});
        EXPECT_TRUE(shell.replies.empty());
        receive({kFridayReply.begin() + static_cast<long>(cut), kFridayReply.end()});
        EXPECT_THAT(shell.replies, ElementsAre(kFriday));
        EXPECT_FALSE(exchange.isWaitingForReply());
    }
    EXPECT_FALSE(shell.timerRunning(ClockExchange::kReplyTimer)); // no limit: no timer
    EXPECT_FALSE(shell.outcome);
}

// An empty shown means that the reply is complete but nothing is displayed for it.
struct ReplyCase {
    const char* name;
    Bytes reply;
    std::vector<ClockReply> shown;
};

class ClockReplyTest : public ClockExchangeTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ClockReplyTest, ShowsWhatTheReplyHoldsAndTheNextReplyStartsAfresh) {
    exchange.start(true);
    exchange.requestClock();
    receive(GetParam().reply);
    EXPECT_EQ(shell.replies, GetParam().shown);
    shell.replies.clear();
    // No new request is sent in between, so a left-over byte of the first reply would spoil this
    // one.
    receive(kFridayReply);
    EXPECT_THAT(shell.replies, ElementsAre(kFriday));
}

// Weekday and time are judged apart: a reply with one unreadable half still shows the other, as in
// 07:05:09 without a weekday or Sunday without a time.
INSTANTIATE_TEST_SUITE_P(
    Replies, ClockReplyTest,
    ::testing::Values(
        ReplyCase{"Acknowledgement", {0x54, 0x27, 0x42, 0xFF}, {}},
        ReplyCase{"RefusalShape", {0x54, 0x25, 0x46, 0x21, 0x33, 0x44, 0x25, 0x31, 0x42, 0xFF}, {}},
        ReplyCase{"ClockLetterNamesNoWeekday",
                  {0x54, 0x21, 0x48, 0x20, 0x37, 0x40, 0x25, 0x30, 0x49, 0xFF},
                  {ClockReply{std::nullopt, ClockTime{7, 5, 9}}}},
        ReplyCase{"Hour25IsNoTime",
                  {0x54, 0x21, 0x41, 0x22, 0x35, 0x40, 0x20, 0x30, 0x40, 0xFF},
                  {ClockReply{Weekday::Sunday, std::nullopt}}},
        ReplyCase{"Second60IsNoTime",
                  {0x54, 0x21, 0x42, 0x21, 0x32, 0x40, 0x20, 0x36, 0x40, 0xFF},
                  {ClockReply{Weekday::Monday, std::nullopt}}},
        ReplyCase{"CompleteButShort", {0x54, 0x21, 0x46, 0x21, 0xFF}, {}},
        ReplyCase{"TerminatorAlone", {0xFF}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct SendCase {
    const char* name;
    DeviceClock clock;
    Bytes frame;
    std::string text;
};

class ClockSendTest : public ClockExchangeTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(ClockSendTest, WritesTheClockFrameThenEndsSent) {
    exchange.start(true);
    exchange.send(GetParam().clock);
    EXPECT_THAT(written(), ElementsAre(GetParam().frame));
    ASSERT_TRUE(shell.outcome);
    // A sent outcome carries the clock that went out; the NotSent outcomes in the other tests
    // carry none.
    EXPECT_EQ(*shell.outcome, (ClockOutcome{Kind::Sent, GetParam().text, GetParam().clock}));
    // Over: nothing more goes out.
    exchange.requestClock();
    exchange.send(GetParam().clock);
    EXPECT_EQ(shell.writes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockSendTest,
    ::testing::Values(SendCase{"Wednesday",
                               {Weekday::Wednesday, {7, 5, 9}},
                               {0x54, 0x24, 0x44, 0x20, 0x37, 0x40, 0x25, 0x30, 0x49, 0xFF},
                               "Clock sent: Wednesday 07:05:09"},
                      SendCase{"SundayLastSecond",
                               {Weekday::Sunday, {23, 59, 59}},
                               {0x54, 0x24, 0x41, 0x22, 0x33, 0x45, 0x29, 0x35, 0x49, 0xFF},
                               "Clock sent: Sunday 23:59:59"},
                      SendCase{"SaturdayMidnight",
                               {Weekday::Saturday, {0, 0, 0}},
                               {0x54, 0x24, 0x47, 0x20, 0x30, 0x40, 0x20, 0x30, 0x40, 0xFF},
                               "Clock sent: Saturday 00:00:00"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The write counts tell the cases apart: a bad time and a lost line are caught before anything is
// written, while the third case has written its frame and fails at waitUntilWritten().
TEST_F(ClockExchangeTest, SendSaysWhyNothingWasSent) {
    struct Case {
        const char* name;
        DeviceClock clock;
        bool lineLost;
        bool drains;
        std::size_t writes;
        std::string text;
    };
    const std::vector<Case> cases{
        {"no time of day",
         {Weekday::Monday, {24, 0, 0}},
         false,
         true,
         0,
         "Clock not sent: 24:00:00 is no time of day"},
        {"line gone",
         {Weekday::Monday, {8, 0, 0}},
         true,
         true,
         0,
         "Clock not sent: the line went away"},
        {"never on the line",
         {Weekday::Monday, {8, 0, 0}},
         false,
         false,
         1,
         "Clock not sent: the serial port did not put it on the line in time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualClockShell driver;
        driver.drains = c.drains;
        ClockExchange clock(driver);
        clock.start(true);
        if (c.lineLost)
            clock.lineLost();
        clock.send(c.clock);
        EXPECT_EQ(driver.writes.size(), c.writes);
        ASSERT_TRUE(driver.outcome);
        EXPECT_EQ(*driver.outcome, (ClockOutcome{Kind::NotSent, c.text, {}}));
    }
}

// The wait is the rest of the current second: from 7:05:08.400 it is 600 ms and 7:05:09 is sent. A
// time already on a whole second goes out without a wait, and the last second of Sunday becomes
// Monday 00:00:00.
TEST_F(ClockExchangeTest, PcTimeGoesOutAtTheNextWholeSecond) {
    struct Case {
        const char* name;
        PcTime pc;
        long long sentAt;
        DeviceClock sent;
    };
    const std::vector<Case> cases{
        {"mid second",
         {Weekday::Wednesday, msOfDay(7, 5, 8, 400)},
         600,
         {Weekday::Wednesday, {7, 5, 9}}},
        {"on a whole second",
         {Weekday::Wednesday, msOfDay(7, 5, 9)},
         0,
         {Weekday::Wednesday, {7, 5, 9}}},
        {"into the next day",
         {Weekday::Sunday, msOfDay(23, 59, 59, 1)},
         999,
         {Weekday::Monday, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualClockShell driver;
        ClockExchange clock(driver);
        driver.onTimer = [&](int id) { clock.tick(id); };
        driver.pcStart = c.pc;
        clock.start(true);
        clock.sendPcTime();
        clock.sendPcTime(); // a second press while it waits changes nothing
        driver.advance(2000);
        ASSERT_EQ(driver.writes.size(), 1u);
        EXPECT_EQ(driver.writes[0].at, c.sentAt);
        // The expected frame is built from the expected clock with clockFrame; ClockSendTest
        // compares such frames with fixed bytes.
        const ClockFrame frame = clockFrame(deviceLetter(c.sent.weekday), c.sent.time.hour,
                                            c.sent.time.minute, c.sent.time.second);
        EXPECT_EQ(driver.writes[0].bytes, Bytes(frame.begin(), frame.end()));
        ASSERT_TRUE(driver.outcome);
        EXPECT_EQ(driver.outcome->kind, Kind::Sent);
        EXPECT_EQ(driver.outcome->clock, c.sent);
        EXPECT_FALSE(driver.timerRunning(ClockExchange::kPcTimeTimer));
    }
}

TEST_F(ClockExchangeTest, WhileWaitingForTheSecondCancelSendsNothingAndALostLineEndsAtOnce) {
    shell.pcStart = {Weekday::Wednesday, msOfDay(7, 5, 8, 100)};
    exchange.start(true);
    exchange.sendPcTime();
    EXPECT_TRUE(exchange.isWaitingForPcSecond());
    // The whole second is due at 900 ms, so at 500 the exchange is still waiting when the line
    // goes.
    shell.advance(500);
    exchange.lineLost();
    ASSERT_TRUE(shell.outcome);
    EXPECT_EQ(*shell.outcome,
              (ClockOutcome{Kind::NotSent, "Clock not sent: the line went away", {}}));
    EXPECT_EQ(shell.endedAt, 500);

    VirtualClockShell driver;
    ClockExchange clock(driver);
    driver.onTimer = [&](int id) { clock.tick(id); };
    driver.pcStart = shell.pcStart;
    clock.start(true);
    clock.sendPcTime();
    clock.cancel();
    // Runs well past the whole second at 900 ms, when the frame would have gone out.
    driver.advance(5000);
    EXPECT_TRUE(driver.writes.empty());
    ASSERT_TRUE(driver.outcome);
    EXPECT_EQ(driver.outcome->kind, Kind::Cancelled);
}

TEST_F(ClockExchangeTest, WithoutALimitALostLineLeavesTheDialogToItsUser) {
    exchange.start(true);
    exchange.requestClock();
    // The loss ends the wait for the reply but not the exchange.
    exchange.lineLost();
    EXPECT_FALSE(exchange.isWaitingForReply());
    EXPECT_FALSE(shell.outcome);
    exchange.requestClock();
    EXPECT_EQ(shell.writes.size(), 1u); // not to a port that is gone
}

// A driver that must not wait for ever (the command line) gives a reply limit.
class LimitedClockExchangeTest : public ClockExchangeTest {
protected:
    // Counted in ticks of the reply timer, not in milliseconds.
    static constexpr int kLimit = 3;
    LimitedClockExchangeTest()
        : ClockExchangeTest(kLimit) {
        exchange.start(true);
    }
};

TEST_F(LimitedClockExchangeTest, ASilentDeviceEndsTheReadAtTheLimitTick) {
    exchange.requestClock();
    shell.advance(10000);
    ASSERT_TRUE(shell.outcome);
    EXPECT_EQ(*shell.outcome,
              (ClockOutcome{Kind::NoReply, "No clock reply: the device made no response", {}}));
    // Ten seconds were allowed, so this shows that the end came on the third tick and not later.
    EXPECT_EQ(shell.endedAt, kLimit * ClockExchange::kReplyInterval);
    EXPECT_FALSE(shell.timerRunning(ClockExchange::kReplyTimer));
}

TEST_F(LimitedClockExchangeTest, AReplyInTimeStopsTheTimer) {
    exchange.requestClock();
    // The reply must come before the limit of kLimit * kReplyInterval, and the ten seconds after
    // it must go beyond that limit to show that the timer no longer counts.
    shell.advance(2500);
    receive(kFridayReply);
    shell.advance(10000);
    EXPECT_THAT(shell.replies, ElementsAre(kFriday));
    EXPECT_FALSE(shell.outcome);
    EXPECT_FALSE(shell.timerRunning(ClockExchange::kReplyTimer));
}

TEST_F(LimitedClockExchangeTest, ALostLineEndsTheReadAtOnce) {
    exchange.requestClock();
    shell.advance(1200);
    exchange.lineLost();
    ASSERT_TRUE(shell.outcome);
    EXPECT_EQ(*shell.outcome,
              (ClockOutcome{Kind::NoReply, "No clock reply: the line went away", {}}));
    // The end comes at the moment of the loss and does not wait for the next tick.
    EXPECT_EQ(shell.endedAt, 1200);
}

} // namespace
} // namespace qm530
