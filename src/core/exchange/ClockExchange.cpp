/*
 * Runs an exchange with the device's clock: asks for its time, or sends it a given time or the
 * PC's. Writing, timers and display go through the shell, whose events come back in through tick,
 * receive and lineLost. start comes first, as it records whether the port is open. A clock reply
 * is shown without ending the exchange; finish ends it, and once it has stored m_outcome, further
 * requests, sends and received bytes are ignored.
 */
#include "core/exchange/ClockExchange.h"

#include "core/protocol/DeviceFrames.h"
#include "core/protocol/DeviceMessages.h"

#include <string>

namespace qm530 {

namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerDay = 24 * 60 * 60;

Weekday nextWeekday(Weekday day) {
    // Day 7 wraps to 1 and day 3 goes to 4, so the number stays within 1 to 7 and the result can
    // be dereferenced.
    return *weekdayFromNumber(weekdayNumber(day) % 7 + 1);
}

// The PC's time at the nearest whole second: a timer aimed at a second may
// fire a little after it.
DeviceClock nearestSecond(const PcTime& now) {
    // Adding half a second before the division rounds to the nearest: 08:00:00.600 gives 08:00:01.
    // Tuesday 23:59:59.700 gives second 86400, which the step below turns into Wednesday 00:00:00.
    int second = (now.millisecondOfDay + kMillisecondsPerSecond / 2) / kMillisecondsPerSecond;
    Weekday day = now.weekday;
    if (second >= kSecondsPerDay) {
        second -= kSecondsPerDay;
        day = nextWeekday(day);
    }
    return {day, {second / 3600, second / 60 % 60, second % 60}};
}

const std::string kNotSent = "Clock not sent: ";
const std::string kNoReply = "No clock reply: ";

} // namespace

ClockExchange::ClockExchange(ClockShell& shell, int replyLimitTicks)
    : m_shell(shell)
    , m_replyLimitTicks(replyLimitTicks) {}

void ClockExchange::start(bool portOpened) {
    m_portOpen = portOpened;
    // Drops bytes collected earlier, so that they cannot run into the next reply.
    m_reply.reset();
    if (!portOpened)
        m_shell.showMessage(serialPortOpenFailMessage());
}

void ClockExchange::requestClock() {
    if (m_outcome)
        return;
    const bool limited = m_replyLimitTicks != kNoReplyLimit;
    if (!m_portOpen || m_lineLost) {
        // Nothing can answer; only a driver that waits for the answer needs to hear it.
        if (limited)
            finish(ClockOutcome::Kind::NoReply,
                   kNoReply + (m_lineLost ? "the line went away" : "the serial port is not open"));
        return;
    }
    m_shell.write(readRequest(kClockLetter));
    m_waitingForReply = true;
    if (limited) {
        m_replyTicks = 0;
        m_shell.startTimer(kReplyTimer, kReplyInterval);
    }
}

void ClockExchange::send(const DeviceClock& clock) {
    if (m_outcome)
        return;
    // An explicit send takes the place of a PC time still waiting for its second; otherwise that
    // timer would send a second clock.
    m_shell.stopTimer(kPcTimeTimer);
    m_waitingForPcSecond = false;
    if (!clock.time.isValid())
        return finish(ClockOutcome::Kind::NotSent,
                      kNotSent + timeText(clock.time) + " is no time of day");
    if (m_lineLost)
        return finish(ClockOutcome::Kind::NotSent, kNotSent + "the line went away");
    if (!m_portOpen)
        return finish(ClockOutcome::Kind::NotSent, kNotSent + "the serial port is not open");
    m_shell.write(clockFrame(deviceLetter(clock.weekday), clock.time.hour, clock.time.minute,
                             clock.time.second));
    // Closing the port clears its output: the ten bytes must be on the line first.
    if (!m_shell.waitUntilWritten())
        return finish(ClockOutcome::Kind::NotSent,
                      kNotSent + "the serial port did not put it on the line in time");
    finish(ClockOutcome::Kind::Sent, "Clock sent: " + clockText(clock), clock);
}

void ClockExchange::sendPcTime() {
    if (m_outcome || m_waitingForPcSecond)
        return;
    // Nothing can go out: say so now rather than at the next second.
    if (!m_portOpen || m_lineLost)
        return sendPcTimeNow();
    // The frame carries whole seconds only, so the send waits for the next one: 250 ms into a
    // second, the timer is set to 750 ms.
    const int intoSecond = m_shell.pcTime().millisecondOfDay % kMillisecondsPerSecond;
    if (intoSecond == 0)
        return sendPcTimeNow();
    m_waitingForPcSecond = true;
    m_shell.startTimer(kPcTimeTimer, kMillisecondsPerSecond - intoSecond);
}

void ClockExchange::sendPcTimeNow() {
    send(nearestSecond(m_shell.pcTime()));
}

void ClockExchange::cancel() {
    if (!m_outcome)
        finish(ClockOutcome::Kind::Cancelled, {});
}

bool ClockExchange::tick(int id) {
    if (id == kPcTimeTimer) {
        // Stopped on its first tick, so the PC time goes out once per request.
        m_shell.stopTimer(kPcTimeTimer);
        if (!m_outcome && m_waitingForPcSecond)
            sendPcTimeNow();
        return true;
    }
    if (id == kReplyTimer) {
        if (!m_outcome)
            replyTick();
        // True says the timer belongs to this exchange, even when it has already ended and the
        // tick does nothing.
        return true;
    }
    return false;
}

void ClockExchange::replyTick() {
    if (!m_waitingForReply) {
        m_shell.stopTimer(kReplyTimer);
        return;
    }
    // With a limit of 3, the third tick without a reply ends the exchange.
    if (++m_replyTicks >= m_replyLimitTicks)
        finish(ClockOutcome::Kind::NoReply, kNoReply + "the device made no response");
}

void ClockExchange::receive(std::span<const std::uint8_t> chunk) {
    if (m_outcome || !m_reply.append(chunk))
        return;
    // A reply that is no clock reply, or ends before its six digits, is ignored.
    const auto reading = parseClockReply(m_reply.text());
    if (!reading)
        return;
    // Any parsed clock reply ends the wait, even one whose digits are no valid time; that one is
    // shown with the time left empty.
    m_waitingForReply = false;
    m_shell.stopTimer(kReplyTimer);
    const ClockTime time{reading->hour, reading->minute, reading->second};
    m_shell.showReply({weekdayFromDeviceLetter(reading->letter),
                       time.isValid() ? std::optional(time) : std::nullopt});
}

void ClockExchange::lineLost() {
    if (m_outcome || m_lineLost)
        return;
    m_lineLost = true;
    // A pending send or a limited wait for a reply ends here with its own outcome. With neither,
    // the exchange stays open, and a later send reports the lost line.
    if (m_waitingForPcSecond)
        return finish(ClockOutcome::Kind::NotSent, kNotSent + "the line went away");
    if (m_waitingForReply && m_replyLimitTicks != kNoReplyLimit)
        return finish(ClockOutcome::Kind::NoReply, kNoReply + "the line went away");
    m_waitingForReply = false;
}

void ClockExchange::finish(ClockOutcome::Kind kind, std::string text,
                           std::optional<DeviceClock> clock) {
    // Flags, timers and m_outcome are settled before the shell is told, so a call it makes back
    // into the exchange already finds it ended.
    m_waitingForReply = false;
    m_waitingForPcSecond = false;
    m_shell.stopTimer(kReplyTimer);
    m_shell.stopTimer(kPcTimeTimer);
    m_outcome = ClockOutcome{kind, std::move(text), clock};
    m_shell.finish(*m_outcome);
}

} // namespace qm530
