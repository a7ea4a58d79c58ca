#include "SimulatorOptions.h"

#include <string_view>

namespace qm530::simulator {

const char* usageText() {
    return "usage: qm530-simulator [--device PATH] [--baud 9600|19200] [--fast]\n"
           "                      [--fault=silent|refuse|damaged-image|short-image|chunked|"
           "stray|hangup]\n"
           "                      [--load FILE] [--dump FILE]\n"
           "Without --device it creates a pty pair and prints the path to point the program "
           "at.\n";
}

std::variant<SimulatorOptions, std::string> parseOptions(int argc, const char* const* argv) {
    SimulatorOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        std::optional<std::string_view> inlineValue;
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            inlineValue = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue)
                return std::string(*inlineValue);
            if (i + 1 < argc)
                return std::string(argv[++i]);
            return std::nullopt;
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--fast") {
            options.fast = true;
        } else if (argument == "--device" || argument == "--baud" || argument == "--fault" ||
                   argument == "--load" || argument == "--dump") {
            const auto given = value();
            if (!given)
                return std::string(argument) + " needs a value";
            if (argument == "--device") {
                options.device = *given;
            } else if (argument == "--baud") {
                if (*given != "9600" && *given != "19200")
                    return "--baud is 9600 or 19200, not " + *given;
                options.baud = std::stoi(*given);
            } else if (argument == "--fault") {
                const auto fault = faultFromName(*given);
                if (!fault)
                    return "unknown fault mode " + *given;
                options.fault = *fault;
            } else if (argument == "--load") {
                options.loadFile = *given;
            } else {
                options.dumpFile = *given;
            }
        } else {
            return "unknown option " + std::string(argv[i]);
        }
    }
    return options;
}

} // namespace qm530::simulator
