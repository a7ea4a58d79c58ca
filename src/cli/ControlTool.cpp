/*
 * Takes one run from its arguments to its exit code. runControlTool answers usage errors and help
 * itself; for the rest it chooses the port, lets runCommand produce a report and prints that.
 * runCommand sorts commands by what they need: export and import only files, ports only the port
 * path, clock a device session, the others a session and a file store. Questions and progress go
 * to standard error, which leaves standard output to previews and results.
 */
#include "cli/ControlTool.h"

#include "adapters/settings/AppSettings.h"
#include "cli/ClockCommand.h"
#include "cli/CommandLine.h"
#include "cli/CsvCommands.h"
#include "cli/DeviceSession.h"
#include "cli/PortChoice.h"
#include "cli/PortList.h"
#include "cli/ProgressReporter.h"
#include "cli/ScheduleCommands.h"
#include "cli/ScheduleFileStore.h"
#include "cli/TextConversions.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace qm530::cli {

namespace {

// The name ends up under "command" in the JSON report.
const char* commandName(Command command) {
    switch (command) {
    case Command::Send:
        return "send";
    case Command::Receive:
        return "receive";
    case Command::Clear:
        return "clear";
    case Command::Clock:
        return "clock";
    case Command::Diff:
        return "diff";
    case Command::Ports:
        return "ports";
    case Command::Export:
        return "export";
    case Command::Import:
        return "import";
    case Command::Help:
        return "help";
    }
    return "";
}

// Asks on the terminal; anything but y or yes is no.
bool askOnTerminal(const std::string& question) {
    std::fputs(question.c_str(), stderr);
    std::fflush(stderr);
    std::string answer;
    // End of input counts as no, so a closed terminal never confirms anything.
    if (!std::getline(std::cin, answer))
        return false;
    // The whole line must match: "YES" or "y" with a blank after it is a no.
    return answer == "y" || answer == "Y" || answer == "yes";
}

// export and import need no device.
CommandReport runCsvCommand(const Request& request, const AppSettings& settings) {
    // Declared before commands, which keeps a reference to it.
    ScheduleFileStore files(ScheduleFileStore::findTemplateDirectory(),
                            settings.odbcDriver().toStdString());
    CsvCommands commands(files);
    if (request.command == Command::Export)
        return commands.exportWeek(request);
    // The answer would be read from standard input, so that is the stream tested. The empty
    // confirmation tells importWeek that it cannot ask, and it then refuses unless --yes was
    // given.
    if (::isatty(STDIN_FILENO) != 1)
        return commands.importWeek(request, {});
    // JSON on standard output stays JSON: the preview goes there only as text.
    const bool json = request.json;
    return commands.importWeek(request,
                               [json](const std::string& preview, const std::string& question) {
                                   // With --json only the question is shown here; the preview's
                                   // content is in the final report under "weekdays". The flush
                                   // puts the preview on the screen before the question, which
                                   // goes out by another stream.
                                   if (!json) {
                                       std::fputs(preview.c_str(), stdout);
                                       std::fflush(stdout);
                                   }
                                   return askOnTerminal(question);
                               });
}

CommandReport runCommand(const Request& request, const AppSettings& settings, const QString& port) {
    // These commands return before a device session is made, so they work with no device
    // connected.
    if (request.command == Command::Export || request.command == Command::Import)
        return runCsvCommand(request, settings);
    if (request.command == Command::Ports)
        return listPorts(port);

    // Made before the session, which receives it by reference, and so destroyed after it. The flag
    // says whether standard error is a terminal.
    ProgressReporter progress(stderr, ::isatty(STDERR_FILENO) == 1);
    DeviceSession device(port, request.baud, progress);
    if (request.command == Command::Clock)
        return ClockCommand(device).run(request.clock);

    ScheduleFileStore files(ScheduleFileStore::findTemplateDirectory(),
                            settings.odbcDriver().toStdString());
    ScheduleCommands commands(device, files);
    switch (request.command) {
    case Command::Send:
        return commands.send(request);
    case Command::Receive:
        return commands.receive(request);
    case Command::Diff:
        return commands.diff(request);
    case Command::Clear: {
        const bool terminal = ::isatty(STDIN_FILENO) == 1;
        // Both branches are spelled out as Confirmation because a function name and an empty
        // function object have no common type of their own. Empty means there is no terminal to
        // ask on.
        return commands.clear(request, terminal ? ScheduleCommands::Confirmation(askOnTerminal)
                                                : ScheduleCommands::Confirmation());
    }
    default:
        // Help is answered in runControlTool and the other commands have returned above, so no
        // command takes this path today. A command added to the enum but not to this switch would
        // end here with an empty report, which counts as Success.
        return {};
    }
}

} // namespace

int runControlTool(const std::vector<std::string>& arguments) {
    const auto parsed = parseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        // A script that asked for JSON gets it even when its arguments are wrong.
        const bool json =
            std::find(arguments.begin(), arguments.end(), "--json") != arguments.end();
        // The raw arguments are searched because a failed parse yields no Request to read json
        // from. The command name is passed empty for the same reason. printReport also writes its
        // error line to standard error, but the usage text is printed only without --json.
        if (json)
            printReport(CommandReport::failed(
                            Failure{ExitStatus::UsageError, "usage error", error->reason}),
                        "", true);
        else
            std::fprintf(stderr, "qm530ctl: %s\n%s", error->reason.c_str(), usageText());
        return exitCode(ExitStatus::UsageError);
    }
    const Request& request = std::get<Request>(parsed);
    // Help that was asked for is a result: it goes to standard output with Success, while the
    // usage text after an error goes to standard error. No settings are read for either.
    if (request.command == Command::Help) {
        std::fputs(usageText(), stdout);
        return exitCode(ExitStatus::Success);
    }
    const AppSettings settings;
    // request.port is nullopt when --port was not given; the program's own setting then decides.
    const PortChoice port = choosePort(request.port, settings);
    const CommandReport report = withPortNamed(runCommand(request, settings, port.path), port);
    return printReport(report, commandName(request.command), request.json);
}

} // namespace qm530::cli
