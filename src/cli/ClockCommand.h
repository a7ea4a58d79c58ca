#pragma once

#include "CommandLine.h"
#include "CommandReport.h"
#include "DeviceSession.h"
#include "protocol/DeviceFrames.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <variant>

namespace qm530::cli {

// The device's weekday and time of day, and its offset from the PC's clock.
// A reading without a weekday (a letter outside 'A'..'G') is compared within the day.
int clockOffsetSeconds(const ClockReading& device, const QDateTime& pc);

// clock: reads the device's clock (a read request 'H' and its reply, at most
// kReplyMilliseconds away) or sends a clock frame and waits until its ten bytes
// are on the line.
class ClockCommand final {
public:
    static constexpr int kReplyMilliseconds = 2000;
    static constexpr int kDrainMilliseconds = 2000;
    using PcClock = std::function<QDateTime()>;

    explicit ClockCommand(DeviceSession& device, PcClock pcClock = &QDateTime::currentDateTime)
        : m_device(device)
        , m_pcClock(std::move(pcClock)) {}

    CommandReport run(const ClockRequest& request);

private:
    CommandReport read();
    CommandReport set(const ClockRequest& request);
    // The PC's local time at the next whole second, waited for.
    QDateTime nextWholeSecond();
    std::variant<ClockReading, Failure> requestReading();

    DeviceSession& m_device;
    PcClock m_pcClock;
};

} // namespace qm530::cli
