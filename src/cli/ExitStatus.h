#pragma once

#include <string>

namespace qm530::cli {

// qm530ctl's exit status, for scripts and cron.
enum class ExitStatus : int {
    Success = 0,
    Different = 1,   // diff or --verify found a difference
    UsageError = 2,  // bad arguments, or a question that needs --yes
    PortError = 3,   // the port is missing, busy or not permitted
    DeviceError = 4, // refused, no response, a damaged reply, the line went away
    FileError = 5,   // the schedule file cannot be read or written
};

constexpr int exitCode(ExitStatus status) {
    return static_cast<int>(status);
}

// A command's failure: the program's own message text, and why.
struct Failure {
    ExitStatus status = ExitStatus::DeviceError;
    std::string message; // "Make no Response", "Serial Port Open Fail", ...
    std::string reason;  // what happened, in words
};

} // namespace qm530::cli
