/*
 * Keeps one path in static storage, where a handler for SIGINT, SIGTERM and SIGHUP finds the file
 * to unlink before it lets the same signal end the process.
 */
#include "cli/StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace qm530::cli {

namespace {

// A plain byte array: the handler may make async-signal-safe calls only.
std::array<char, 4096> g_file{};

void removeAndRaise(int signalNumber) {
    if (g_file[0] != 0)
        ::unlink(g_file.data());
    // With the default action back in place, the raised signal, blocked while its own handler
    // runs, ends the process once this returns.
    std::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

} // namespace

void removeFileOnStopSignals(const std::string& path) {
    if (path.empty() || path.size() >= g_file.size())
        return;
    std::memcpy(g_file.data(), path.c_str(), path.size() + 1);
    struct sigaction action {};
    action.sa_handler = removeAndRaise;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
}

} // namespace qm530::cli
