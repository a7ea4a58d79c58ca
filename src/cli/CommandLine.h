#pragma once

#include "core/schedule/Weekday.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qm530::cli {

enum class Command { Send, Receive, Clear, Clock, Diff, Ports, Export, Import, Help };

// What `clock` does: read the device's clock, or set it.
struct ClockRequest {
    enum class Mode { Read, SetNow, SetGiven };
    Mode mode = Mode::Read;
    // For SetGiven: the weekday and the time of day to send.
    Weekday day = Weekday::Monday;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const ClockRequest&) const = default;
};

// One run of qm530ctl, as its command line asks for it.
struct Request {
    Command command = Command::Help;
    std::optional<std::string> port; // nullopt: the program's own setting
    int baud = 19200;
    bool json = false;
    std::string file;          // the schedule file
    std::string csv;           // the week CSV file of export and import
    std::vector<Weekday> days; // Monday first; the whole week unless --days
    bool verify = false;
    bool force = false;
    bool yes = false;
    ClockRequest clock;

    bool operator==(const Request&) const = default;
};

struct UsageError {
    std::string reason;
};

// Reads the arguments after the program name. Global options (--port, --baud,
// --json) may stand anywhere; each command takes only its own.
std::variant<Request, UsageError> parseCommandLine(const std::vector<std::string>& arguments);

// A weekday list as --days takes it: "mon,tue" or full names, any case.
std::optional<std::vector<Weekday>> parseWeekdayList(const std::string& text);
// "Wed 07:05:09": a weekday (short or full name) and a 24-hour time.
std::optional<ClockRequest> parseClockSetting(const std::string& text);

const char* usageText();

} // namespace qm530::cli
