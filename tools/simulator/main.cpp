// qm530-simulator: answers the QM-530's frames on a pty (or a given tty), so
// that the program can be tried and tested without the device.
#include "DeviceModel.h"
#include "ReplyScheduler.h"
#include "SerialLine.h"
#include "SimulatorOptions.h"
#include "TableText.h"

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace qm530::simulator;

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void onStopSignal(int signal) {
    g_stopSignal = signal;
}

void installStopHandlers() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: poll() returns so that the loop sees the flag
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

ClockTime pcClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ClockTime{local.tm_wday, local.tm_hour, local.tm_min, local.tm_sec};
}

DeviceTables tablesOf(const DeviceModel& model) {
    DeviceTables tables;
    for (std::size_t i = 0; i < tables.size(); ++i)
        tables[i] = model.table(static_cast<char>('A' + i));
    return tables;
}

bool loadTables(const std::string& file, DeviceModel& model) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "qm530-simulator: cannot read " << file << '\n';
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto loaded = tablesFromText(text.str());
    if (const auto* error = std::get_if<TableTextError>(&loaded)) {
        std::cerr << "qm530-simulator: " << file << ':' << error->line << ": " << error->reason
                  << '\n';
        return false;
    }
    const auto& tables = std::get<DeviceTables>(loaded);
    for (std::size_t i = 0; i < tables.size(); ++i)
        model.setTable(static_cast<char>('A' + i), tables[i]);
    return true;
}

// Written beside and renamed, so that a reader never sees half a dump.
void dumpTables(const std::string& file, const DeviceModel& model) {
    const std::string temporary = file + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << tablesToText(tablesOf(model));
        if (!out) {
            std::cerr << "qm530-simulator: cannot write " << file << '\n';
            return;
        }
    }
    std::rename(temporary.c_str(), file.c_str());
}

int pollTimeout(const ReplyScheduler& scheduler) {
    const auto due = scheduler.nextDue();
    if (!due)
        return -1;
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(*due - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(0, wait.count()));
}

enum class LineState { Open, Gone };

// Writes what is due; a write that takes only part keeps the rest first in line.
LineState writeDue(SerialLine& line, ReplyScheduler& scheduler, bool& wouldBlock) {
    wouldBlock = false;
    while (auto block = scheduler.takeDue(std::chrono::steady_clock::now())) {
        if (block->hangUpAfter) {
            std::cout << "hung up the line in the middle of a reply (fault mode)" << std::endl;
            line.hangUp();
            return LineState::Gone;
        }
        const long written = line.write(block->bytes);
        if (written < 0)
            return LineState::Gone;
        if (static_cast<std::size_t>(written) < block->bytes.size()) {
            block->bytes.erase(block->bytes.begin(), block->bytes.begin() + written);
            scheduler.putBack(std::move(*block));
            wouldBlock = true;
            break;
        }
    }
    return LineState::Open;
}

int serve(SerialLine& line, DeviceModel& model, const SimulatorOptions& options) {
    ReplyScheduler scheduler(options.baud, options.fast);
    std::vector<std::uint8_t> buffer(16384);
    bool wouldBlock = false;
    while (g_stopSignal == 0) {
        pollfd pfd{line.fd(), static_cast<short>(POLLIN | (wouldBlock ? POLLOUT : 0)), 0};
        const int ready = ::poll(&pfd, 1, wouldBlock ? 50 : pollTimeout(scheduler));
        if (ready < 0 && errno != EINTR)
            return 1;
        if (ready > 0 && (pfd.revents & POLLIN)) {
            const long count = line.read(buffer);
            if (count < 0) {
                std::cout << "the line is gone" << std::endl;
                return 0;
            }
            const auto now = std::chrono::steady_clock::now();
            const DeviceOutcome outcome =
                model.receive(std::span(buffer).first(static_cast<std::size_t>(count)), now);
            for (const std::string& entry : outcome.log)
                std::cout << entry << std::endl;
            for (const DeviceReply& reply : outcome.replies)
                scheduler.schedule(reply, now);
            if (outcome.changed && options.dumpFile)
                dumpTables(*options.dumpFile, model);
        }
        if (writeDue(line, scheduler, wouldBlock) == LineState::Gone)
            return 0;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    auto parsed = parseOptions(argc, argv);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "qm530-simulator: " << *error << '\n' << usageText();
        return 2;
    }
    const auto& options = std::get<SimulatorOptions>(parsed);
    if (options.help) {
        std::cout << usageText();
        return 0;
    }

    DeviceModel model(options.fault);
    model.clock().set(pcClock(), std::chrono::steady_clock::now());
    if (options.loadFile && !loadTables(*options.loadFile, model))
        return 1;

    auto opened = options.device ? SerialLine::openDevice(*options.device, options.baud)
                                 : SerialLine::openPty();
    if (const auto* error = std::get_if<std::string>(&opened)) {
        std::cerr << "qm530-simulator: " << *error << '\n';
        return 1;
    }
    auto& line = *std::get<std::unique_ptr<SerialLine>>(opened);
    installStopHandlers();
    std::cout << "QM-530 simulator on " << line.path() << std::endl;
    if (options.dumpFile)
        dumpTables(*options.dumpFile, model);

    const int result = serve(line, model, options);
    if (options.dumpFile)
        dumpTables(*options.dumpFile, model);
    return result;
}
