#pragma once

#include "DeviceModel.h"
#include "IncomingLine.h"
#include "LineSpeed.h"
#include "ReplyScheduler.h"
#include "SerialLine.h"

#include <csignal>
#include <functional>
#include <vector>

namespace qm530::simulator {

// The loop around the device: bytes in through the emulated line, answers out
// at its pace, a log line for everything on standard output. On a pty it sees
// the program close its port: what was still on the line never arrives.
class DeviceServer final {
public:
    // onChange runs after a frame changed a table or the clock.
    DeviceServer(SerialLine& line, DeviceModel& model, LineSpeed speed,
                 std::function<void()> onChange);
    DeviceServer(const DeviceServer&) = delete;
    DeviceServer& operator=(const DeviceServer&) = delete;

    // Serves until the signal flag is set or the line is gone; the exit code.
    int run(const volatile std::sig_atomic_t& stopSignal);

private:
    // How often a pty that nobody has open is looked at again.
    static constexpr int kClosedPollMs = 20;

    void deliver(const std::vector<std::uint8_t>& bytes, TimePoint now);
    // The program closed its port (or opened it again).
    void noteFarEnd(bool closed);

    SerialLine& m_line;
    DeviceModel& m_model;
    std::function<void()> m_onChange;
    ReplyScheduler m_scheduler;
    IncomingLine m_incoming;
    bool m_wouldBlock = false;
    bool m_farEndClosed = false;
};

} // namespace qm530::simulator
