/*
 * Judges a device path from facts the caller has gathered, without asking the system itself, and
 * words the result for the user. The first check that fails decides the verdict.
 */
#include "core/port/DevicePathHint.h"

namespace qm530 {

namespace {
DevicePathAdvice advice(DevicePathVerdict verdict, std::string_view path, std::string_view what) {
    std::string problem(path);
    problem += what;
    return {verdict, std::move(problem)};
}
} // namespace

DevicePathAdvice adviseDevicePath(std::string_view path, const DevicePathFacts& facts) {
    // Tested before the facts, because the later messages begin with the path and would have
    // nothing to name.
    if (path.empty())
        return advice(DevicePathVerdict::Missing, "No serial device", " is set.");
    if (!facts.exists)
        return advice(DevicePathVerdict::Missing, path,
                      " does not exist: is the adapter plugged in?");
    if (!facts.characterDevice)
        return advice(DevicePathVerdict::NotADevice, path, " is not a serial device.");
    // A pseudo-terminal passes even when the scan does not list it. The default advice means
    // Usable with no problem text.
    if (facts.foundByScan || facts.pseudoTerminal)
        return {};
    return advice(DevicePathVerdict::NoPort, path,
                  " exists, but the system finds no serial port behind it.");
}

std::string portChoiceHint(const DevicePathAdvice& advice) {
    if (advice.verdict == DevicePathVerdict::Usable)
        return {};
    return advice.problem + " Choose the port with Port... in the Baudrate menu (a USB adapter is "
                            "usually /dev/ttyUSB0).";
}

} // namespace qm530
