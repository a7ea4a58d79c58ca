// qm530-simulator: answers the QM-530's frames on a pty (or a given tty), so
// that the program can be tried and tested without the device.
#include "DeviceModel.h"
#include "DeviceServer.h"
#include "SerialLine.h"
#include "SimulatorOptions.h"
#include "TableText.h"

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace qm530::simulator;

namespace {

// The handler and the server loop share nothing but this. 0 means that no signal has come;
// otherwise it holds the signal's number.
volatile std::sig_atomic_t g_stopSignal = 0;

// Does no more than store the number, because few operations are allowed inside a signal handler.
// The dump and the exit happen in main once run returns.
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

// Local time, not UTC, with weekdays counted from 0 for Sunday, as tm_wday gives them.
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

// The whole text is parsed before the first setTable, so a file with an error leaves the model as
// it was. Tables the file does not name are set too, as blank ones.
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
    // Being in the same directory keeps both names on one file system, which rename needs in order
    // to replace the target in one step.
    const std::string temporary = file + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << tablesToText(tablesOf(model));
        if (!out) {
            std::cerr << "qm530-simulator: cannot write " << file << '\n';
            return;
        }
    }
    std::rename(temporary.c_str(), file.c_str());
}

} // namespace

// Returns 2 for bad options and 1 when the tables cannot be loaded or the line cannot be opened;
// otherwise the server's result.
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
    // Loading comes before the line is opened, so a faulty table file ends the program without
    // touching the device.
    if (options.loadFile && !loadTables(*options.loadFile, model))
        return 1;

    auto opened = options.device ? SerialLine::openDevice(*options.device, options.baud)
                                 : SerialLine::openPty();
    if (const auto* error = std::get_if<std::string>(&opened)) {
        std::cerr << "qm530-simulator: " << *error << '\n';
        return 1;
    }
    // opened keeps ownership, so it has to live as long as the server that uses this reference.
    auto& line = *std::get<std::unique_ptr<SerialLine>>(opened);
    // Installed before the path is printed, so whoever waits for that line can already stop the
    // simulator by signal.
    installStopHandlers();
    // endl flushes, so a program reading this output through a pipe gets the path at once.
    std::cout << "QM-530 simulator on " << line.path() << std::endl;
    // The file thus exists with the starting tables before the server runs.
    if (options.dumpFile)
        dumpTables(*options.dumpFile, model);

    const auto onChange = [&] {
        if (options.dumpFile)
            dumpTables(*options.dumpFile, model);
    };
    // The server gets g_stopSignal itself, and run blocks until it is done; onChange refers to
    // locals of main, which outlive the call.
    const int result = DeviceServer(line, model, LineSpeed{options.baud, options.fast}, onChange)
                           .run(g_stopSignal);
    if (options.dumpFile)
        dumpTables(*options.dumpFile, model);
    return result;
}
