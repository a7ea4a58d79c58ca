#pragma once

#include "cli/CommandLine.h"
#include "cli/CommandReport.h"
#include "cli/DeviceSession.h"
#include "cli/ScheduleFileStore.h"

#include <functional>

namespace qm530::cli {

// send, receive, diff and clear: schedule files and the device's weekday
// tables, one exchange after another on an open session.
class ScheduleCommands final {
public:
    // Asked before ALL Clear on a terminal; true to go ahead.
    using Confirmation = std::function<bool(const std::string& question)>;

    ScheduleCommands(DeviceSession& device, ScheduleFileStore& files)
        : m_device(device)
        , m_files(files) {}

    CommandReport send(const Request& request);
    CommandReport receive(const Request& request);
    CommandReport diff(const Request& request);
    // Without a terminal (confirm empty) it goes ahead only with --yes.
    CommandReport clear(const Request& request, const Confirmation& confirm);

private:
    // Reads the weekdays back and compares them with the tables.
    std::variant<std::vector<WeekdayDifferences>, Failure>
    compareWithDevice(const WeekTables& intended, const std::vector<Weekday>& days);
    // A folder given to receive gets a new dated backup file in it; a name
    // ending in "/" is a folder, made when it is missing.
    std::variant<std::string, Failure> receiveTarget(const std::string& given) const;

    DeviceSession& m_device;
    ScheduleFileStore& m_files;
};

} // namespace qm530::cli
