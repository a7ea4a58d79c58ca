/*
 * Reads or sets the device's clock from the terminal and words the result as text and JSON. run()
 * opens the device first, then read() or set() couples a TerminalClockShell with a ClockExchange,
 * starts the exchange, gives it one request and lets the shell run until it returns. What happened
 * is then taken from the shell, as a reply or an outcome. The offset between the two clocks is
 * computed as the shorter way round the week or the day.
 */
#include "cli/ClockCommand.h"

#include "cli/TerminalClockShell.h"
#include "core/exchange/ClockExchange.h"

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;

// Into (-period/2, period/2].
int centred(int seconds, int period) {
    // In C++ the remainder keeps the sign of the dividend, so the period is added and the
    // remainder taken again to get 0..period-1. With a day as period, 86390 becomes -10, and -10
    // becomes 86390 and then -10 again. Exactly half a period stays positive.
    int value = ((seconds % period) + period) % period;
    if (value > period / 2)
        value -= period;
    return value;
}

int secondOfDay(const ClockTime& time) {
    return time.hour * 3600 + time.minute * 60 + time.second;
}

QJsonObject clockJson(const std::string& weekday, const std::string& time) {
    return {{u"weekday"_s, QString::fromStdString(weekday)},
            {u"time"_s, QString::fromStdString(time)}};
}

// "+3 s", or "-93784 s (1 day 02:03:04 behind the PC)" once it is a minute or more.
std::string offsetText(int seconds) {
    // Only the plus is added by hand; std::to_string brings the minus, and zero gets no sign.
    std::string text = (seconds > 0 ? "+" : "") + std::to_string(seconds) + " s";
    const int size = seconds < 0 ? -seconds : seconds;
    if (size < 60)
        return text;
    const int days = size / kSecondsPerDay;
    // For 93784 s one day is split off; the 7384 s left give hour 2, 93784 % 3600 = 184 gives
    // minute 3, and 93784 % 60 gives second 4.
    const ClockTime rest{size % kSecondsPerDay / 3600, size % 3600 / 60, size % 60};
    text += " (";
    if (days > 0)
        text += std::to_string(days) + (days == 1 ? " day " : " days ");
    return text + timeText(rest) + (seconds > 0 ? " ahead of" : " behind") + " the PC)";
}

// The exchange's own texts are "What: why"; the first part is the message.
Failure failureOf(const std::string& text) {
    // Split at the first ": ", so a later colon stays in the reason. "A: b" gives the message "A"
    // and the reason "b."; a text without the separator is all message.
    const auto colon = text.find(": ");
    if (colon == std::string::npos)
        return Failure{ExitStatus::DeviceError, text, {}};
    return Failure{ExitStatus::DeviceError, text.substr(0, colon), text.substr(colon + 2) + "."};
}

} // namespace

int clockOffsetSeconds(std::optional<Weekday> deviceDay, const ClockTime& deviceTime,
                       const QDateTime& pc) {
    const PcTime now = pcTimeOf(pc);
    // Milliseconds are cut off, because the device's time has whole seconds only.
    const int pcOfDay = now.millisecondOfDay / 1000;
    if (!deviceDay)
        return centred(secondOfDay(deviceTime) - pcOfDay, kSecondsPerDay);
    const int deviceOfWeek =
        (weekdayNumber(*deviceDay) - 1) * kSecondsPerDay + secondOfDay(deviceTime);
    // Both clocks are counted from the start of the same week. A device at 23:59:58 on the last
    // day and a PC at 00:00:03 on the first differ by 604798 - 3 = 604795 s, which centred() turns
    // into -5.
    const int pcOfWeek = (weekdayNumber(now.weekday) - 1) * kSecondsPerDay + pcOfDay;
    return centred(deviceOfWeek - pcOfWeek, kSecondsPerWeek);
}

CommandReport ClockCommand::run(const ClockRequest& request) {
    // No exchange is set up unless the device could be opened.
    if (auto failed = m_device.open())
        return CommandReport::failed(*failed);
    if (request.mode == ClockRequest::Mode::Read)
        return read();
    return set(request);
}

CommandReport ClockCommand::read() {
    TerminalClockShell shell(m_device.link(), m_pcClock);
    // The time limit is handed over as a number of reply intervals: 2000 divided by
    // kReplyInterval.
    ClockExchange exchange(shell, kReplySeconds * 1000 / ClockExchange::kReplyInterval);
    // The exchange needs the shell when it is made, so the shell can learn of the exchange only
    // afterwards.
    shell.attach(exchange);
    exchange.start(true);
    // Taken just before the request and used for both the printed PC time and the offset, so the
    // two agree. The time the reply takes is part of the offset.
    const QDateTime asked = m_pcClock();
    exchange.requestClock();
    shell.run();

    if (!shell.reply()) {
        const std::string text = shell.outcome() ? shell.outcome()->text
                                                 : std::string("No clock reply: the read stopped");
        Failure failure = failureOf(text);
        if (m_device.link().isOpen()) // it waited its time, the line is still there
            failure.reason.insert(failure.reason.size() - 1,
                                  " within " + std::to_string(kReplySeconds) + " s");
        return CommandReport::failed(failure);
    }
    const ClockReply& reply = *shell.reply();
    // A reply can arrive and still lack a time; a missing weekday, by contrast, is only named as
    // such below.
    if (!reply.time)
        return CommandReport::failed(Failure{ExitStatus::DeviceError, "Line Error",
                                             "the device's clock reply holds no time of day."});

    const std::string deviceDay =
        reply.weekday ? std::string(weekdayName(*reply.weekday)) : std::string("(no weekday)");
    const std::string deviceTime = timeText(*reply.time);
    const std::string pcDay(weekdayName(pcTimeOf(asked).weekday));
    const std::string pcTime = asked.time().toString(u"HH:mm:ss"_s).toStdString();
    const int offset = clockOffsetSeconds(reply.weekday, *reply.time, asked);

    CommandReport report;
    report.text = "Device clock: " + deviceDay + " " + deviceTime + "\nPC clock:     " + pcDay +
                  " " + pcTime + "\nOffset:       " + offsetText(offset) + "\n";
    report.json = {{u"port"_s, m_device.portPath()},
                   {u"device"_s, clockJson(deviceDay, deviceTime)},
                   {u"pc"_s, clockJson(pcDay, pcTime)},
                   {u"offsetSeconds"_s, offset}};
    return report;
}

CommandReport ClockCommand::set(const ClockRequest& request) {
    TerminalClockShell shell(m_device.link(), m_pcClock);
    ClockExchange exchange(shell);
    shell.attach(exchange);
    exchange.start(true);
    if (request.mode == ClockRequest::Mode::SetNow)
        exchange.sendPcTime();
    else
        exchange.send(DeviceClock{request.day, {request.hour, request.minute, request.second}});
    shell.run();

    // Success takes an outcome of kind Sent that also carries the clock; anything else is reported
    // as a failure with the outcome's own text.
    if (!shell.outcome() || shell.outcome()->kind != ClockOutcome::Kind::Sent ||
        !shell.outcome()->clock)
        return CommandReport::failed(
            failureOf(shell.outcome() ? shell.outcome()->text : "Clock not sent: the run stopped"));
    // The report uses the clock from the outcome, not from the request, which names no time of its
    // own under SetNow.
    const DeviceClock& sent = *shell.outcome()->clock;
    const std::string day(weekdayName(sent.weekday));
    const std::string time = timeText(sent.time);
    CommandReport report;
    report.text = shell.outcome()->text + " to " + m_device.portPath().toStdString() + ".\n";
    report.json = {{u"port"_s, m_device.portPath()}, {u"set"_s, clockJson(day, time)}};
    return report;
}

} // namespace qm530::cli
