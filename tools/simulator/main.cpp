// qm530-simulator: answers the QM-530's frames on a pty (or a given tty), so
// that the program can be tried and tested without the device.
#include "DeviceModel.h"
#include "IncomingLine.h"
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

// Milliseconds until the next reply block is due or the next received block
// has come in; -1 when nothing waits.
int pollTimeout(const ReplyScheduler& scheduler, const IncomingLine& incoming) {
    std::optional<TimePoint> due = scheduler.nextDue();
    if (const auto arrival = incoming.nextArrival(); arrival && (!due || *arrival < *due))
        due = arrival;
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

// The loop around the device: bytes in through the emulated line, answers out
// at its pace.
class Server final {
public:
    Server(SerialLine& line, DeviceModel& model, const SimulatorOptions& options)
        : m_line(line)
        , m_model(model)
        , m_options(options) {}

    int run() {
        std::vector<std::uint8_t> buffer(16384);
        while (g_stopSignal == 0) {
            pollfd pfd{m_line.fd(), static_cast<short>(POLLIN | (m_wouldBlock ? POLLOUT : 0)), 0};
            const int wait = pollTimeout(m_scheduler, m_incoming);
            int ready = 0;
            if (m_farEndClosed) {
                // Nobody has the pty open: poll() would report POLLHUP at once,
                // so look again a little later.
                ::poll(nullptr, 0, wait < 0 ? kClosedPollMs : std::min(wait, kClosedPollMs));
                ready = ::poll(&pfd, 1, 0);
            } else {
                ready = ::poll(&pfd, 1, m_wouldBlock ? 50 : wait);
            }
            if (ready < 0 && errno != EINTR)
                return 1;
            const auto now = std::chrono::steady_clock::now();
            if (ready > 0 && (pfd.revents & POLLIN)) {
                const long count = m_line.read(buffer);
                if (count < 0) {
                    std::cout << "the line is gone" << std::endl;
                    return 0;
                }
                m_incoming.put(std::span(buffer).first(static_cast<std::size_t>(count)), now);
            }
            deliver(m_incoming.takeArrived(now), now);
            if (m_line.isPty() && ready >= 0)
                noteFarEnd(ready > 0 && (pfd.revents & POLLHUP) != 0);
            if (writeDue(m_line, m_scheduler, m_wouldBlock) == LineState::Gone)
                return 0;
        }
        return 0;
    }

private:
    static constexpr int kClosedPollMs = 20;

    void deliver(const std::vector<std::uint8_t>& bytes, TimePoint now) {
        if (bytes.empty())
            return;
        const DeviceOutcome outcome = m_model.receive(bytes, now);
        for (const std::string& entry : outcome.log)
            std::cout << entry << std::endl;
        for (const DeviceReply& reply : outcome.replies)
            m_scheduler.schedule(reply, now);
        if (outcome.changed && m_options.dumpFile)
            dumpTables(*m_options.dumpFile, m_model);
    }

    // The program closed its port (or opened it again).
    void noteFarEnd(bool closed) {
        if (closed == m_farEndClosed)
            return;
        m_farEndClosed = closed;
        if (!closed)
            return;
        const std::size_t lost = m_incoming.cut();
        if (const auto cutOff = m_model.lineClosed()) {
            std::cout << *cutOff;
            if (lost > 0)
                std::cout << " (" << lost << " bytes sent never arrived)";
            std::cout << std::endl;
        }
        if (const std::size_t unsent = m_scheduler.clear(); unsent > 0)
            std::cout << "the line closed: " << unsent << " bytes of an answer were not sent"
                      << std::endl;
    }

    SerialLine& m_line;
    DeviceModel& m_model;
    const SimulatorOptions& m_options;
    ReplyScheduler m_scheduler{LineSpeed{m_options.baud, m_options.fast}};
    IncomingLine m_incoming{LineSpeed{m_options.baud, m_options.fast}};
    bool m_wouldBlock = false;
    bool m_farEndClosed = false;
};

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

    const int result = Server(line, model, options).run();
    if (options.dumpFile)
        dumpTables(*options.dumpFile, model);
    return result;
}
