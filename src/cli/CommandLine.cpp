/*
 * Turns the terminal tool's arguments into a Request, or into a UsageError with the text to show.
 * A Parser walks the arguments once, left to right. It must know the command before it can judge
 * that command's options and files, while --port, --baud and --json may stand anywhere. Rules that
 * span several arguments, such as missing files or options that exclude each other, wait until the
 * walk is over. The parsers for weekday lists and clock settings return nothing on bad input and
 * leave the wording of the error to their caller.
 */
#include "cli/CommandLine.h"

#include "core/common/ClockText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

namespace qm530::cli {

namespace {

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Takes the full name or its first three letters, in upper or lower case: "wed" and "Wednesday"
// match, "wedn" does not. Blanks are not trimmed, so " wed" fails as well.
std::optional<Weekday> weekdayOfName(const std::string& text) {
    const std::string name = lowered(text);
    for (Weekday day : kAllWeekdays) {
        const std::string full = lowered(std::string(weekdayName(day)));
        if (name == full || name == full.substr(0, 3))
            return day;
    }
    return std::nullopt;
}

// Two decimal digits at text[at], at most limit.
std::optional<int> twoDigits(const std::string& text, std::size_t at, int limit) {
    // The length is tested first, so neither digit is read past the end of the text. "7" and "7:"
    // are refused, "07" gives 7.
    if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
        !std::isdigit(static_cast<unsigned char>(text[at + 1])))
        return std::nullopt;
    const int value = (text[at] - '0') * 10 + (text[at + 1] - '0');
    if (value > limit)
        return std::nullopt;
    return value;
}

struct Commands {
    const char* name;
    Command command;
};
// Read in both directions: run() looks up the command for a typed name, nameOf() the name for an
// error text. A command added here also needs its options in commandAccepts() and its files in
// fileArguments().
constexpr std::array<Commands, 9> kCommands{{
    {"send", Command::Send},
    {"receive", Command::Receive},
    {"clear", Command::Clear},
    {"clock", Command::Clock},
    {"diff", Command::Diff},
    {"ports", Command::Ports},
    {"export", Command::Export},
    {"import", Command::Import},
    {"help", Command::Help},
}};

// These commands also work on chosen weekdays: run() gives them the whole week when --days is
// absent. Export and import are left out although they take files too.
bool takesFile(Command command) {
    return command == Command::Send || command == Command::Receive || command == Command::Diff;
}

// The files a command names, in the order it takes them: export FILE.mdb
// OUT.csv, import IN.csv FILE.mdb, the others FILE.
std::vector<std::string Request::*> fileArguments(Command command) {
    // Pointers to members let one routine fill the right field for each command. Their order is
    // the order on the command line, which is why export and import list the same two fields the
    // other way round.
    switch (command) {
    case Command::Export:
        return {&Request::file, &Request::csv};
    case Command::Import:
        return {&Request::csv, &Request::file};
    default:
        if (takesFile(command))
            return {&Request::file};
        return {};
    }
}

// Reads the arguments one at a time; an option's value comes inline
// ("--port=/dev/ttyS0") or as the next argument.
class Parser final {
public:
    // Only a reference is kept, so the arguments must outlive the parser; parseCommandLine uses it
    // within a single expression.
    explicit Parser(const std::vector<std::string>& arguments)
        : m_arguments(arguments) {}

    // The first error met ends the parse, so a line with several mistakes reports only one of
    // them.
    std::variant<Request, UsageError> run() {
        bool commandSeen = false;
        bool haveDays = false, haveWeek = false;
        bool setNow = false, setGiven = false;
        while (m_next < m_arguments.size()) {
            std::string argument = m_arguments[m_next++];
            std::optional<std::string> inlineValue;
            // Only arguments that begin with "--" are split at "=", so a file called "a=b.csv"
            // stays whole. The split is at the first "=", and a value may contain more of them.
            if (argument.rfind("--", 0) == 0) {
                if (const auto equals = argument.find('='); equals != std::string::npos) {
                    inlineValue = argument.substr(equals + 1);
                    argument.resize(equals);
                }
            }
            // Help returns at once: whatever follows it is not checked, but a mistake before it
            // has already been reported.
            if (argument == "--help" || argument == "-h") {
                m_request.command = Command::Help;
                return m_request;
            }
            if (argument == "--port" || argument == "--baud" || argument == "--days" ||
                argument == "--set") {
                // Without an inline value the next argument is used up whatever it looks like,
                // even if it begins with a dash.
                const auto value = inlineValue ? inlineValue : takeValue();
                if (!value)
                    return UsageError{argument + " needs a value"};
                if (argument == "--port") {
                    // "--port=" gives a value that is present but empty, which the test above lets
                    // through.
                    if (value->empty())
                        return UsageError{"--port needs a device path"};
                    m_request.port = *value;
                } else if (argument == "--baud") {
                    // Compared as text, so forms such as "09600" are refused and the choice below
                    // has just two outcomes.
                    if (*value != "9600" && *value != "19200")
                        return UsageError{"--baud is 9600 or 19200, not " + *value};
                    m_request.baud = *value == "9600" ? 9600 : 19200;
                } else if (argument == "--days") {
                    if (!commandAccepts(argument))
                        return notHere(argument);
                    const auto days = parseWeekdayList(*value);
                    if (!days)
                        return UsageError{"--days takes weekdays such as mon,tue,sun, not \"" +
                                          *value + "\""};
                    // A repeated --days replaces the earlier list instead of adding to it.
                    m_request.days = *days;
                    haveDays = true;
                } else {
                    if (!commandAccepts(argument))
                        return notHere(argument);
                    const auto setting = parseClockSetting(*value);
                    if (!setting)
                        return UsageError{"--set takes a weekday and a time such as \"Wed "
                                          "07:05:09\", not \"" +
                                          *value + "\""};
                    m_request.clock = *setting;
                    setGiven = true;
                }
                continue;
            }
            // The options that take a value have all been dealt with above, so an inline value
            // here, as in "--json=1", is an error.
            if (inlineValue)
                return UsageError{argument + " takes no value"};
            if (argument == "--json") {
                m_request.json = true;
            } else if (argument == "--week" || argument == "--verify" || argument == "--force" ||
                       argument == "--yes" || argument == "--set-now") {
                // Until a command has been read none of these flags is accepted, so "--force
                // export" fails where "export --force" works up to its files.
                if (!commandAccepts(argument))
                    return notHere(argument);
                if (argument == "--week")
                    haveWeek = true;
                else if (argument == "--verify")
                    m_request.verify = true;
                else if (argument == "--force")
                    m_request.force = true;
                else if (argument == "--yes")
                    m_request.yes = true;
                else
                    setNow = true;
            } else if (!argument.empty() && argument[0] == '-' && argument != "-") {
                // A lone "-" is not treated as an option and goes on as a command or file name.
                return UsageError{"unknown option " + argument};
            } else if (!commandSeen) {
                // The first argument that is no option must be the command, spelled exactly as in
                // the table; unlike weekday names, it is not lowered.
                const auto found =
                    std::find_if(kCommands.begin(), kCommands.end(),
                                 [&](const Commands& entry) { return argument == entry.name; });
                if (found == kCommands.end())
                    return UsageError{"unknown command \"" + argument + "\""};
                m_request.command = found->command;
                commandSeen = true;
            } else if (std::string* file = nextFileArgument()) {
                *file = argument;
            } else {
                return UsageError{"unexpected argument \"" + argument + "\""};
            }
        }
        if (!commandSeen)
            return UsageError{"no command given"};
        // A file field still empty means too few files were given. The text names all the files
        // the command takes, not just the missing one.
        if (nextFileArgument())
            return UsageError{std::string(nameOf(m_request.command)) + " needs " +
                              filesNeeded(m_request.command)};
        // Tested after the loop, so the order of the two options does not matter.
        if (haveDays && haveWeek)
            return UsageError{"--days and --week exclude each other"};
        if (setNow && setGiven)
            return UsageError{"--set-now and --set exclude each other"};
        // Set here and not in the loop, so the pair can first be checked for exclusion.
        if (setNow)
            m_request.clock = ClockRequest{ClockRequest::Mode::SetNow};
        // --week needs no step of its own: it asks for what happens anyway without --days, and
        // haveWeek serves only the exclusion above.
        if (takesFile(m_request.command) && !haveDays)
            m_request.days.assign(kAllWeekdays.begin(), kAllWeekdays.end());
        return m_request;
    }

private:
    // Where the next file named goes; nullptr when the command has all it takes.
    std::string* nextFileArgument() {
        // The first empty field is the next to fill. For "import a.csv b.mdb" the csv field takes
        // "a.csv", and once it is filled the second call yields the file field for "b.mdb".
        for (std::string Request::*file : fileArguments(m_request.command)) {
            if ((m_request.*file).empty())
                return &(m_request.*file);
        }
        return nullptr;
    }

    static const char* filesNeeded(Command command) {
        switch (command) {
        case Command::Export:
            return "a schedule file and the CSV file to write";
        case Command::Import:
            return "the CSV file to read and a schedule file";
        default:
            return "a schedule file";
        }
    }

    // Moves past the value, so the main loop does not meet it again as an argument.
    std::optional<std::string> takeValue() {
        if (m_next >= m_arguments.size())
            return std::nullopt;
        return m_arguments[m_next++];
    }

    static const char* nameOf(Command command) {
        for (const Commands& entry : kCommands) {
            if (entry.command == command)
                return entry.name;
        }
        return "";
    }

    // Command options come after their command.
    bool commandAccepts(const std::string& option) const {
        // --port, --baud and --json are never asked about here, since they belong to no single
        // command.
        switch (m_request.command) {
        case Command::Send:
            return option == "--days" || option == "--week" || option == "--verify";
        case Command::Receive:
            return option == "--days" || option == "--week" || option == "--force";
        case Command::Diff:
            return option == "--days" || option == "--week";
        case Command::Clear:
        case Command::Import:
            return option == "--yes";
        case Command::Export:
            return option == "--force";
        case Command::Clock:
            return option == "--set-now" || option == "--set";
        default:
            return false;
        }
    }

    UsageError notHere(const std::string& option) const {
        // Here Help also stands for the state before any command was read, hence a text about
        // order rather than about the command.
        if (m_request.command == Command::Help)
            return UsageError{option + " needs a command before it"};
        return UsageError{std::string(nameOf(m_request.command)) + " takes no option " + option};
    }

    const std::vector<std::string>& m_arguments;
    std::size_t m_next = 0;
    Request m_request;
};

} // namespace

std::variant<Request, UsageError> parseCommandLine(const std::vector<std::string>& arguments) {
    return Parser(arguments).run();
}

std::optional<std::vector<Weekday>> parseWeekdayList(const std::string& text) {
    // One flag for each weekday drops duplicates and forgets the typed order: "sun,mon,sun" gives
    // two days, in the order of kAllWeekdays.
    std::array<bool, 7> chosen{};
    std::stringstream items(text);
    std::string item;
    bool any = false;
    while (std::getline(items, item, ',')) {
        // An empty item, as between the commas of "mon,,tue", matches no weekday and fails the
        // whole list.
        const auto day = weekdayOfName(item);
        if (!day)
            return std::nullopt;
        chosen[static_cast<std::size_t>(weekdayNumber(*day) - 1)] = true;
        any = true;
    }
    // std::getline yields no last empty item for "mon,", so a trailing comma needs its own test.
    // back() is reached only when an item was found, so the text is not empty then.
    if (!any || text.back() == ',')
        return std::nullopt;
    std::vector<Weekday> days;
    for (Weekday day : kAllWeekdays) {
        if (chosen[static_cast<std::size_t>(weekdayNumber(day) - 1)])
            days.push_back(day);
    }
    return days;
}

std::optional<ClockRequest> parseClockSetting(const std::string& text) {
    // For "Wed 07:05:09" the blank is at 3 and the time starts at 4. A leading blank leaves an
    // empty day name, which is refused below.
    const auto blank = text.find(' ');
    if (blank == std::string::npos)
        return std::nullopt;
    // Several blanks between day and time are accepted; blanks with nothing after them are not.
    const auto timeStart = text.find_first_not_of(' ', blank);
    if (timeStart == std::string::npos)
        return std::nullopt;
    const auto day = weekdayOfName(text.substr(0, blank));
    const std::string time = text.substr(timeStart);
    // Hour and minute by the program's one reading of a typed time, then ":ss".
    const auto secondsColon = time.rfind(':');
    // Exactly two characters must follow the last colon. In "07:05:09" it is at 5 and the length
    // is 8, which is 5 + 3; "07:05:9" and "07:05:09 " are refused.
    if (!day || secondsColon == std::string::npos || time.size() != secondsColon + 3)
        return std::nullopt;
    const std::string clock = time.substr(0, secondsColon);
    const auto second = twoDigits(time, secondsColon + 1, 59);
    const auto reading = readTimeOfDay(clock);
    // A separator must remain between hour and minute once the seconds are cut off, so "07:05" and
    // "0705:09" are refused even if readTimeOfDay could make sense of the "07" or "0705" left
    // over.
    if (!second || clock.find_first_of(":.") == std::string::npos ||
        !std::holds_alternative<ClockReading>(reading))
        return std::nullopt;
    // The variant was tested just above, so std::get cannot throw here.
    const ClockReading hourMinute = std::get<ClockReading>(reading);
    return ClockRequest{ClockRequest::Mode::SetGiven, *day, hourMinute.hour, hourMinute.minute,
                        *second};
}

const char* usageText() {
    // Written by hand, not built from kCommands, so a change to a command, its options or its
    // files must be repeated here.
    return "usage: qm530ctl [--port PATH] [--baud 9600|19200] [--json] COMMAND ...\n"
           "  send FILE [--days mon,tue,...|--week] [--verify]\n"
           "                        schedule file -> device; --verify reads it back\n"
           "  receive FILE [--days ...|--week] [--force]\n"
           "                        device -> schedule file (a new file from the template;\n"
           "                        an existing one only with --force; a folder gets a\n"
           "                        new dated backup file)\n"
           "  clear [--yes]         ALL Clear: empties all eight tables of the device\n"
           "  clock                 the device's weekday and time, and its offset from the PC\n"
           "  clock --set-now | --set \"Wed 07:05:09\"\n"
           "                        sets the device's clock\n"
           "  diff FILE [--days ...] compares the device with a schedule file\n"
           "  ports                 lists the serial ports found\n"
           "  export FILE OUT.csv [--force]\n"
           "                        the week of a schedule file as CSV (an existing\n"
           "                        CSV file only with --force)\n"
           "  import IN.csv FILE [--yes]\n"
           "                        replaces the week of a schedule file with a CSV\n"
           "                        file's; shows what changes, writes with --yes\n"
           "The port defaults to the program's setting (or $QM530_COM1), the speed to 19200.\n"
           "Exit status: 0 success, 1 difference found, 2 usage error (or a question\n"
           "that needs --yes), 3 port error, 4 device error, 5 file error.\n";
}

} // namespace qm530::cli
