/*
 * Checks how typed words become a Request or a UsageError, how a clock's offset is measured and
 * how a progress bar is drawn. The accepted and the refused lines each form a table that runs
 * through split and parseCommandLine. An accepted line is compared with a whole Request, a refused
 * one with a part of the message. Settings that contain a blank go to the parser as ready-made
 * words.
 */
#include "cli/CommandLine.h"
#include "cli/ClockCommand.h"
#include "cli/ProgressReporter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qm530::cli {
namespace {

using W = Weekday;
// Expected both when a line names no days and when it says --week.
const std::vector<Weekday> kWeek(kAllWeekdays.begin(), kAllWeekdays.end());

// Cuts at white space and knows no quotes, so no word can contain a blank. An empty line gives no
// words at all, which is the "no command" case.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Leaves everything but the command at its default, so comparing whole Requests also catches an
// option that was set without being typed.
Request request(Command command) {
    Request r;
    r.command = command;
    return r;
}

struct Accepted {
    const char* line;
    Request expected;
};

Request withFile(Command command, std::vector<Weekday> days) {
    Request r = request(command);
    r.file = "week.mdb";
    r.days = std::move(days);
    return r;
}

std::vector<Accepted> acceptedCases() {
    std::vector<Accepted> cases;
    cases.push_back({"send week.mdb", withFile(Command::Send, kWeek)});
    // Weekdays may be short or full and in any case; the repeated Monday counts once, and the
    // result runs Monday first although Sunday was typed first.
    Request verify = withFile(Command::Send, {W::Monday, W::Sunday});
    verify.verify = true;
    cases.push_back({"send week.mdb --days sun,MON,monday --verify", verify});
    // The port stands before the command and the baud rate after it, one with a blank and one with
    // an equals sign; the file is found between the options.
    Request global = withFile(Command::Receive, kWeek);
    global.port = "/dev/ttyUSB0";
    global.baud = 9600;
    global.json = true;
    global.force = true;
    cases.push_back(
        {"--port /dev/ttyUSB0 receive --json week.mdb --week --force --baud=9600", global});
    cases.push_back({"diff week.mdb --days=fri", withFile(Command::Diff, {W::Friday})});
    Request clear = request(Command::Clear);
    clear.yes = true;
    cases.push_back({"clear --yes", clear});
    cases.push_back({"clock", request(Command::Clock)});
    Request now = request(Command::Clock);
    now.clock.mode = ClockRequest::Mode::SetNow;
    cases.push_back({"clock --set-now", now});
    cases.push_back({"ports", request(Command::Ports)});
    // export names the schedule file first, import the CSV file.
    Request exported = request(Command::Export);
    exported.file = "week.mdb";
    exported.csv = "out.csv";
    // The option stands between the two names and must not shift which one is the CSV file.
    exported.force = true;
    cases.push_back({"export week.mdb --force out.csv", exported});
    Request imported = request(Command::Import);
    imported.csv = "in.csv";
    imported.file = "week.mdb";
    imported.yes = true;
    imported.json = true;
    cases.push_back({"import in.csv week.mdb --yes --json", imported});
    // Asking for help replaces the command, and the missing schedule file is no longer an error.
    cases.push_back({"send --help", request(Command::Help)});
    return cases;
}

TEST(CommandLineTest, Accepted) {
    for (const Accepted& c : acceptedCases()) {
        const auto parsed = parseCommandLine(split(c.line));
        const auto* request = std::get_if<Request>(&parsed);
        // The message is evaluated only on failure, so std::get does not throw while a Request is
        // held. ASSERT leaves the test before the null pointer would be dereferenced.
        ASSERT_NE(request, nullptr) << c.line << ": " << std::get<UsageError>(parsed).reason;
        EXPECT_EQ(*request, c.expected) << c.line;
    }
}

TEST(CommandLineTest, ClockSettingKeepsItsBlank) {
    const auto parsed = parseCommandLine({"clock", "--set", "Wed 07:05:09"});
    ASSERT_TRUE(std::holds_alternative<Request>(parsed));
    const ClockRequest expected{ClockRequest::Mode::SetGiven, W::Wednesday, 7, 5, 9};
    EXPECT_EQ(std::get<Request>(parsed).clock, expected);
    EXPECT_EQ(parseClockSetting("sunday 23:59:59"),
              (ClockRequest{ClockRequest::Mode::SetGiven, W::Sunday, 23, 59, 59}));
    // The hour and minute are read as everywhere a time is typed: 12 is noon.
    EXPECT_EQ(parseClockSetting("Wed 7:05:09"),
              (ClockRequest{ClockRequest::Mode::SetGiven, W::Wednesday, 7, 5, 9}));
    EXPECT_EQ(parseClockSetting("Wed 12:30:00"),
              (ClockRequest{ClockRequest::Mode::SetGiven, W::Wednesday, 12, 30, 0}));
}

struct Refused {
    const char* line;
    const char* reason; // part of the message
};

TEST(CommandLineTest, Refused) {
    // An empty item between or after commas spoils the whole --days list. In the line with both
    // --set-now and --set=Wed_07:05:09 the unreadable value is reported, not the conflict between
    // the two options.
    const Refused cases[] = {
        {"", "no command"},
        {"sned week.mdb", "unknown command"},
        {"send", "needs a schedule file"},
        {"send a.mdb b.mdb", "unexpected argument"},
        {"send week.mdb --days mon --week", "exclude each other"},
        {"send week.mdb --days", "--days needs a value"},
        {"send week.mdb --days mon,", "--days takes weekdays"},
        {"send week.mdb --days mon,,tue", "--days takes weekdays"},
        {"send week.mdb --days moon", "--days takes weekdays"},
        {"send week.mdb --force", "send takes no option --force"},
        {"receive week.mdb --verify", "receive takes no option --verify"},
        {"--verify send week.mdb", "needs a command before it"},
        {"clock --set-now --set", "--set needs a value"},
        {"clock --set-now --set=Wed_07:05:09", "--set takes a weekday and a time"},
        {"clock --set-now --yes", "clock takes no option --yes"},
        {"--baud 4800 clock", "--baud is 9600 or 19200"},
        {"--port= clock", "--port needs a device path"},
        {"--json=yes clock", "takes no value"},
        {"clock -x", "unknown option -x"},
        {"export", "export needs a schedule file and the CSV file to write"},
        {"export week.mdb", "export needs a schedule file and the CSV file to write"},
        {"import in.csv", "import needs the CSV file to read and a schedule file"},
        {"import in.csv week.mdb extra.mdb", "unexpected argument \"extra.mdb\""},
        {"export week.mdb out.csv --yes", "export takes no option --yes"},
        {"import in.csv week.mdb --force", "import takes no option --force"},
        {"import in.csv week.mdb --days mon", "import takes no option --days"},
    };
    for (const Refused& c : cases) {
        const auto parsed = parseCommandLine(split(c.line));
        const auto* error = std::get_if<UsageError>(&parsed);
        ASSERT_NE(error, nullptr) << c.line;
        EXPECT_NE(error->reason.find(c.reason), std::string::npos)
            << c.line << ": " << error->reason;
    }
    // Both settings are good by themselves here, so it is their combination that is refused.
    EXPECT_TRUE(std::holds_alternative<UsageError>(
        parseCommandLine({"clock", "--set-now", "--set", "Wed 07:05:09"})));
}

// Hours end at 23, minutes and seconds at 59. Seconds need two digits, though a single-digit hour
// is accepted, and neither the weekday nor the time may be missing.
TEST(CommandLineTest, ClockSettingsThatAreNoTime) {
    for (const char* text :
         {"Wed 24:00:00", "Wed 07:60:00", "Wed 07:05:60", "Wed 07:05:9", "Wed 07:05",
          "Wed 1O:05:09", "Xyz 07:05:09", "Wed", "Wed   ", "07:05:09"})
        EXPECT_FALSE(parseClockSetting(text)) << text;
}

TEST(ClockOffsetTest, AcrossTheWeekAndWithinTheDay) {
    // 2026-12-30 is a Wednesday.
    const QDateTime wednesday(QDate(2026, 12, 30), QTime(7, 5, 9));
    // The offset is the given clock minus the reference: 07:05:07 against 07:05:09 is -2.
    EXPECT_EQ(clockOffsetSeconds(W::Wednesday, {7, 5, 9}, wednesday), 0);
    EXPECT_EQ(clockOffsetSeconds(W::Wednesday, {7, 5, 7}, wednesday), -2);
    EXPECT_EQ(clockOffsetSeconds(W::Thursday, {7, 5, 9}, wednesday), 24 * 3600);
    // Sunday is close to Monday across the end of the week.
    const QDateTime sunday(QDate(2027, 1, 3), QTime(23, 59, 59));
    // The shorter way round the week counts, so this is two seconds ahead and not almost a week
    // behind.
    EXPECT_EQ(clockOffsetSeconds(W::Monday, {0, 0, 1}, sunday), 2);
    // No weekday in the reply: the time of day only.
    EXPECT_EQ(clockOffsetSeconds(std::nullopt, {23, 59, 58},
                                 QDateTime(QDate(2026, 12, 30), QTime(0, 0, 1))),
              -3);
}

TEST(ProgressReporterTest, BarShowsBytes) {
    // Short labels are padded to ten characters plus a blank, which lines the bars up.
    EXPECT_EQ(ProgressReporter::barLine("Monday", "sent", 0, 8644),
              "Monday     [------------------------------] 0/8644 bytes sent");
    // Half of the bytes fill 15 of the 30 cells.
    EXPECT_EQ(ProgressReporter::barLine("Wednesday", "received", 4322, 8644),
              "Wednesday  [###############---------------] 4322/8644 bytes received");
    // A count above the total is cut to it, and a label of eleven characters pushes the bar one
    // place right.
    EXPECT_EQ(ProgressReporter::barLine("ALL Clear H", "sent", 9000, 8644),
              "ALL Clear H [##############################] 8644/8644 bytes sent");
}

} // namespace
} // namespace qm530::cli
