/*
 * Converts a week of schedule tables to the simulator's text format and back. Both directions meet
 * in DeviceWeek, where index 0 is table 'A', so a test can compare what it sent with what the
 * simulator dumped. Reading is all or nothing: one line that does not fit discards the whole
 * result.
 */
#include "SimulatorTableFile.h"

#include "core/schedule/Weekday.h"

#include <cstdio>
#include <sstream>

namespace qm530::test {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

std::optional<ScheduleEvent> eventOfLine(const std::vector<std::string>& f) {
    if (f.size() != 5 || f[0].size() != 5 || f[4].size() != 4)
        return std::nullopt;
    ScheduleEvent event;
    // Eleven blanks stand where a date would be, so "07:59" becomes a text of 16 characters;
    // simulatorTableText() drops them again with substr(11).
    event.Time = std::string(11, ' ') + f[0];
    if (f[1] != "-" && f[1] != "Melody" && f[1] != "Voice")
        return std::nullopt;
    event.MelodyVoice = f[1] == "-" ? "" : f[1];
    // Without a sound the selection becomes "0" whatever the file says, so that events compare
    // equal to the form the program sends.
    event.Selection = event.MelodyVoice.empty() ? "0" : f[2];
    if (f[3] != "-" && f[3] != "ON" && f[3] != "OFF")
        return std::nullopt;
    event.AC = f[3] == "-" ? "" : f[3];
    event.ch1 = f[4].substr(0, 1);
    event.ch2 = f[4].substr(1, 1);
    event.ch3 = f[4].substr(2, 1);
    event.ch4 = f[4].substr(3, 1);
    return event;
}

std::string orDash(const std::string& text) {
    return text.empty() ? "-" : text;
}

} // namespace

DeviceWeek deviceWeekOf(const WeekTables& week) {
    DeviceWeek tables;
    for (Weekday day : kAllWeekdays) {
        const ScheduleTable& table = week.weekday(day);
        // The device letter, not the order of kAllWeekdays, picks the slot in the array: 'B' goes
        // to index 1.
        auto& events = tables[static_cast<std::size_t>(deviceLetter(day) - 'A')];
        for (int r = 1; r <= table.count(); ++r)
            events.push_back(table.row(r));
    }
    return tables;
}

std::string simulatorTableText(const DeviceWeek& tables) {
    std::string text;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        text += "[" + std::string(1, static_cast<char>('A' + i)) + "]\n";
        for (const ScheduleEvent& e : tables[i]) {
            const bool sound = e.MelodyVoice == "Melody" || e.MelodyVoice == "Voice";
            text += e.Time.substr(11) + ' ' + (sound ? e.MelodyVoice : "-") + ' ' +
                    (sound ? e.Selection : "0") + ' ' + orDash(e.AC) + ' ' + e.ch1 + e.ch2 + e.ch3 +
                    e.ch4 + '\n';
        }
    }
    return text;
}

std::optional<DeviceWeek> parseSimulatorTables(std::string_view text) {
    DeviceWeek tables;
    std::optional<std::size_t> table;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        // Without a '#', find() gives npos and substr() keeps the whole line. A line with only a
        // comment has no words left and is skipped.
        line = line.substr(0, line.find('#'));
        const auto fields = words(line);
        if (fields.empty())
            continue;
        if (fields[0].size() == 3 && fields[0][0] == '[' && fields[0][2] == ']') {
            // A letter below 'A' wraps round to a huge unsigned number, so the single comparison
            // with size() rejects both sides of the range.
            table = static_cast<std::size_t>(fields[0][1] - 'A');
            if (*table >= tables.size())
                return std::nullopt;
            continue;
        }
        auto event = eventOfLine(fields);
        // An event ahead of the first table heading has no table to go to and fails the parse too.
        if (!table || !event)
            return std::nullopt;
        tables[*table].push_back(std::move(*event));
    }
    return tables;
}

} // namespace qm530::test
