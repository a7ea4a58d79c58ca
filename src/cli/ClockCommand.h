#pragma once

#include "cli/CommandLine.h"
#include "cli/CommandReport.h"
#include "cli/DeviceSession.h"
#include "core/exchange/DeviceClock.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace qm530::cli {

// The device's clock minus the PC's, in seconds, the shorter way round the
// week; without a weekday (a reply that names none) the shorter way round the day.
int clockOffsetSeconds(std::optional<Weekday> deviceDay, const ClockTime& deviceTime,
                       const QDateTime& pc);

// clock: reads the device's clock (no reply within kReplySeconds is a device
// error) or sets it, through the window's clock exchange.
class ClockCommand final {
public:
    static constexpr int kReplySeconds = 2;
    using PcClock = std::function<QDateTime()>;

    explicit ClockCommand(DeviceSession& device, PcClock pcClock = &QDateTime::currentDateTime)
        : m_device(device)
        , m_pcClock(std::move(pcClock)) {}

    CommandReport run(const ClockRequest& request);

private:
    CommandReport read();
    CommandReport set(const ClockRequest& request);

    DeviceSession& m_device;
    PcClock m_pcClock;
};

} // namespace qm530::cli
