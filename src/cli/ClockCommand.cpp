#include "ClockCommand.h"

#include "protocol/ReplyBuffer.h"
#include "schedule/Weekday.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;

// Into (-period/2, period/2].
int centred(int seconds, int period) {
    int value = ((seconds % period) + period) % period;
    if (value > period / 2)
        value -= period;
    return value;
}

std::string clockText(int hour, int minute, int second) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour % 100, minute % 100, second % 100);
    return text;
}

std::string weekdayOfLetter(char letter) {
    if (const auto day = weekdayFromDeviceLetter(letter))
        return std::string(weekdayName(*day));
    return "(no weekday)";
}

Weekday weekdayOf(const QDate& date) {
    return *weekdayFromNumber(date.dayOfWeek()); // Qt counts Monday 1 .. Sunday 7 as well
}

QJsonObject clockJson(const std::string& weekday, const std::string& time) {
    return {{u"weekday"_s, QString::fromStdString(weekday)},
            {u"time"_s, QString::fromStdString(time)}};
}

} // namespace

int clockOffsetSeconds(const ClockReading& device, const QDateTime& pc) {
    const int deviceOfDay = device.hour * 3600 + device.minute * 60 + device.second;
    const QTime pcTime = pc.time();
    const int pcOfDay = pcTime.hour() * 3600 + pcTime.minute() * 60 + pcTime.second();
    const auto deviceDay = weekdayFromDeviceLetter(device.letter);
    if (!deviceDay)
        return centred(deviceOfDay - pcOfDay, kSecondsPerDay);
    const int deviceOfWeek = (weekdayNumber(*deviceDay) - 1) * kSecondsPerDay + deviceOfDay;
    const int pcOfWeek = (weekdayNumber(weekdayOf(pc.date())) - 1) * kSecondsPerDay + pcOfDay;
    return centred(deviceOfWeek - pcOfWeek, kSecondsPerWeek);
}

CommandReport ClockCommand::run(const ClockRequest& request) {
    if (auto failed = m_device.open())
        return CommandReport::failed(*failed);
    if (request.mode == ClockRequest::Mode::Read)
        return read();
    return set(request);
}

std::variant<ClockReading, Failure> ClockCommand::requestReading() {
    SerialLink& link = m_device.link();
    ReplyBuffer reply;
    std::optional<ClockReading> reading;
    int ignored = 0;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&link, &SerialLink::lineLost, &loop, &QEventLoop::quit);
    QObject::connect(&link, &SerialLink::commData, &loop, [&] {
        if (!reply.append(link.received()))
            return;
        // As the window: a reply that is no clock reply is passed over.
        reading = parseClockReply(reply.text());
        if (reading)
            loop.quit();
        else
            ++ignored;
    });
    link.write(readRequest(kClockLetter));
    deadline.start(kReplyMilliseconds);
    loop.exec();

    if (reading)
        return *reading;
    const std::string port = m_device.portPath().toStdString();
    if (!link.isOpen())
        return Failure{ExitStatus::DeviceError, "Make no Response",
                       port + " was closed: the line went away."};
    std::string reason =
        "no clock reply within " + std::to_string(kReplyMilliseconds / 1000) + " s";
    if (ignored > 0)
        reason += " (" + std::to_string(ignored) + " reply that was no clock reply passed over)";
    return Failure{ExitStatus::DeviceError, "Make no Response", reason + "."};
}

CommandReport ClockCommand::read() {
    const QDateTime asked = m_pcClock();
    auto result = requestReading();
    if (auto* failed = std::get_if<Failure>(&result))
        return CommandReport::failed(*failed);
    const ClockReading reading = std::get<ClockReading>(result);
    if (!QTime::isValid(reading.hour, reading.minute, reading.second))
        return CommandReport::failed(Failure{ExitStatus::DeviceError, "Line Error",
                                             "the device's clock reply holds no time of day."});

    const std::string deviceDay = weekdayOfLetter(reading.letter);
    const std::string deviceTime = clockText(reading.hour, reading.minute, reading.second);
    const std::string pcDay(weekdayName(weekdayOf(asked.date())));
    const std::string pcTime = asked.time().toString(u"HH:mm:ss"_s).toStdString();
    const int offset = clockOffsetSeconds(reading, asked);

    CommandReport report;
    report.text = "Device clock: " + deviceDay + " " + deviceTime + "\nPC clock:     " + pcDay +
                  " " + pcTime + "\nOffset:       " + (offset > 0 ? "+" : "") +
                  std::to_string(offset) + " s\n";
    report.json = {{u"port"_s, m_device.portPath()},
                   {u"device"_s, clockJson(deviceDay, deviceTime)},
                   {u"pc"_s, clockJson(pcDay, pcTime)},
                   {u"offsetSeconds"_s, offset}};
    return report;
}

QDateTime ClockCommand::nextWholeSecond() {
    const QDateTime now = m_pcClock();
    const int wait = 1000 - now.time().msec();
    QThread::msleep(static_cast<unsigned long>(wait));
    // The whole second just reached (msleep may overshoot by a little).
    const QDateTime reached = now.addMSecs(wait);
    return reached.addMSecs(-reached.time().msec());
}

CommandReport ClockCommand::set(const ClockRequest& request) {
    ClockRequest sent = request;
    if (request.mode == ClockRequest::Mode::SetNow) {
        const QDateTime at = nextWholeSecond();
        sent.day = weekdayOf(at.date());
        sent.hour = at.time().hour();
        sent.minute = at.time().minute();
        sent.second = at.time().second();
    }
    SerialLink& link = m_device.link();
    link.write(clockFrame(deviceLetter(sent.day), sent.hour, sent.minute, sent.second));
    // Closing clears the output: the ten bytes must be on the line first.
    if (!link.waitUntilWritten(kDrainMilliseconds))
        return CommandReport::failed(
            Failure{ExitStatus::DeviceError, "Communication error",
                    "the clock frame did not leave " + m_device.portPath().toStdString() + "."});
    const std::string day(weekdayName(sent.day));
    const std::string time = clockText(sent.hour, sent.minute, sent.second);
    CommandReport report;
    report.text =
        "Clock set: " + day + " " + time + " sent to " + m_device.portPath().toStdString() + ".\n";
    report.json = {{u"port"_s, m_device.portPath()}, {u"set"_s, clockJson(day, time)}};
    return report;
}

} // namespace qm530::cli
