// A separate process that runs the file commands over the real driver, as the
// program and the command-line tool do: an odbc.ini of its own first, then the
// session. Tests start it to run a case as another user, inside a small
// mount namespace, or as two instances at once. It prints what it saw as
// "key=value" lines (line breaks in values as "\n").
#include "adapters/odbc/OdbcScheduleStore.h"
#include "adapters/odbc/PrivateOdbcIni.h"
#include "adapters/odbc/ScheduleDatabase.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"
#include "core/storage/ScheduleFileSession.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace qm530;

std::string oneLine(const std::string& text) {
    std::string line;
    for (char c : text)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

void print(const std::string& key, const std::string& value) {
    std::printf("%s=%s\n", key.c_str(), oneLine(value).c_str());
}

void printOutcome(const FileCommandOutcome& outcome) {
    print("title", outcome.title.value_or("-"));
    for (const UserMessage& message : outcome.messages) {
        print("message", message.text);
        print("detail", message.detail);
    }
}

// Monday's first time in the file the data source designates now, or "-".
std::string designatedMonday() {
    auto tables = std::make_unique<WeekTables>();
    if (!ScheduleDatabase(kConnectString).loadAllWeekdays(*tables) ||
        tables->weekday(Weekday::Monday).count() == 0)
        return "-";
    return tables->weekday(Weekday::Monday).row(1).Time.substr(11);
}

ScheduleEvent eventAt(const std::string& hhmm, const std::string& selection) {
    ScheduleEvent e;
    e.Time = std::string(11, ' ') + hhmm;
    e.MelodyVoice = "Melody";
    e.Selection = selection;
    e.ch1 = e.ch2 = e.ch3 = e.ch4 = "0";
    return e;
}

void showMonday(ScheduleState& state, const ScheduleEvent& event) {
    state.tables.setCurrent(Weekday::Monday);
    state.list.clear();
    state.list.append(displayRowFromEvent(event, 1));
}

// save <program folder> <file in use> <target> <selection>
int saveCase(char** argv) {
    OdbcScheduleStore store("SQLite3");
    ScheduleFileSession session(store, argv[2]);
    auto state = std::make_unique<ScheduleState>();
    session.newSchedule(*state);
    const FileCommandOutcome opened = session.open(*state, {argv[3]});
    if (!opened.messages.empty()) {
        print("setup", opened.messages[0].text);
        return 3;
    }
    showMonday(*state, eventAt("10:00", argv[5]));
    printOutcome(session.save(*state, argv[4]));
    print("inuse", session.scheduleFile().fullPath());
    print("designates", designatedMonday());
    return 0;
}

// instance <program folder> <own file> <hh:mm> <rounds>: New, then Save and
// Open of its own file again and again.
int instance(char** argv) {
    OdbcScheduleStore store("SQLite3");
    ScheduleFileSession session(store, argv[2]);
    auto state = std::make_unique<ScheduleState>();
    FileCommandOutcome started = session.newSchedule(*state);
    print("started", state->tables.weekday(Weekday::Monday).count() > 0
                         ? state->tables.weekday(Weekday::Monday).row(1).Time.substr(11)
                         : std::string("-"));
    print("messages", std::to_string(started.messages.size()));
    int mixed = 0;
    const int rounds = std::stoi(argv[5]);
    for (int round = 0; round < rounds; ++round) {
        showMonday(*state, eventAt(argv[4], std::to_string(round)));
        FileCommandOutcome saved = session.save(*state, argv[3]);
        FileCommandOutcome opened = session.open(*state, {argv[3]});
        for (const FileCommandOutcome* outcome : {&saved, &opened}) {
            for (const UserMessage& message : outcome->messages)
                print("message", message.text);
        }
        const ScheduleTable& monday = state->tables.weekday(Weekday::Monday);
        if (monday.count() != 1 || monday.row(1).Time.substr(11) != argv[4] ||
            monday.row(1).Selection != std::to_string(round))
            ++mixed;
    }
    print("mixed", std::to_string(mixed));
    session.end();
    return 0;
}

// saveas <program folder> <target> <events per weekday>: New, a full week,
// then Save As to a new name. Tests kill it at random moments.
int saveAs(char** argv) {
    OdbcScheduleStore store("SQLite3");
    ScheduleFileSession session(store, argv[2]);
    auto state = std::make_unique<ScheduleState>();
    session.newSchedule(*state);
    const int events = std::stoi(argv[4]);
    for (Weekday day : kAllWeekdays) {
        ScheduleTable& table = state->tables.weekday(day);
        for (int i = 0; i < events; ++i) {
            char hhmm[6];
            std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", (i / 60) % 24, i % 60);
            table.row(i + 1) = eventAt(hhmm, std::to_string(i % 100));
        }
        table.setCount(events);
    }
    reloadShownWeekday(state->tables, state->list);
    printOutcome(session.save(*state, argv[3]));
    std::fflush(stdout);
    session.end();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const PrivateOdbcIni odbcIni;
    if (!odbcIni.ok()) {
        print("setup", odbcIni.error());
        return 2;
    }
    print("odbcini", odbcIni.path());
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "save" && argc == 6)
        return saveCase(argv);
    if (command == "instance" && argc == 6)
        return instance(argv);
    if (command == "saveas" && argc == 5)
        return saveAs(argv);
    std::fprintf(stderr, "usage: save DIR IN-USE TARGET SELECTION | instance DIR FILE HH:MM N | "
                         "saveas DIR TARGET EVENTS\n");
    return 2;
}
