#include "TableText.h"

#include "DeviceClock.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

namespace qm530::simulator {

namespace {

std::string orDash(const std::string& text) {
    return text.empty() ? "-" : text;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    while (!(line = trimmed(line)).empty()) {
        const auto end = line.find_first_of(" \t");
        result.push_back(line.substr(0, end));
        line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
    }
    return result;
}

std::optional<int> number(std::string_view text, int maximum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > maximum)
        return std::nullopt;
    return value;
}

// "[A]" or "[A] Sunday": the table letter.
std::optional<char> heading(std::string_view line) {
    if (line.size() < 3 || line[0] != '[' || line[2] != ']' || line[1] < 'A' || line[1] > 'H')
        return std::nullopt;
    return line[1];
}

std::variant<ScheduleEvent, std::string> eventOfLine(std::string_view line) {
    const auto fields = words(line);
    if (fields.size() != 5)
        return std::string("expected five fields: time sound selection AC channels");
    const auto time = fields[0];
    std::optional<int> hour, minute;
    if (time.size() == 5 && time[2] == ':') {
        hour = number(time.substr(0, 2), 23);
        minute = number(time.substr(3, 2), 59);
    }
    if (!hour || !minute)
        return "the time \"" + std::string(time) + "\" is not hh:mm between 00:00 and 23:59";
    ScheduleEvent event;
    char timeText[32];
    std::snprintf(timeText, sizeof timeText, "           %02d:%02d", *hour, *minute);
    event.Time = timeText;
    if (fields[1] != "Melody" && fields[1] != "Voice" && fields[1] != "-")
        return std::string("the sound must be Melody, Voice or -");
    event.MelodyVoice = fields[1] == "-" ? "" : std::string(fields[1]);
    if (!number(fields[2], 65535))
        return std::string("the selection must be a number from 0 to 65535");
    event.Selection = std::string(fields[2]);
    if (fields[3] != "ON" && fields[3] != "OFF" && fields[3] != "-")
        return std::string("AC must be ON, OFF or -");
    event.AC = fields[3] == "-" ? "" : std::string(fields[3]);
    const auto channels = fields[4];
    if (channels.size() != 4 || channels.find_first_not_of("01") != std::string_view::npos)
        return std::string("the channels must be four digits 0 or 1, ch1 first");
    event.ch1 = std::string(1, channels[0]);
    event.ch2 = std::string(1, channels[1]);
    event.ch3 = std::string(1, channels[2]);
    event.ch4 = std::string(1, channels[3]);
    if (event.MelodyVoice.empty() && event.AC.empty())
        return std::string("an event needs a sound or an AC switch");
    return event;
}

} // namespace

std::string tablesToText(const DeviceTables& tables) {
    std::ostringstream out;
    out << "# QM-530 simulator tables: time sound selection AC channels(ch1..ch4)\n";
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const char letter = static_cast<char>('A' + i);
        out << '[' << letter << ']';
        if (letter != 'H')
            out << ' ' << weekdayName(static_cast<int>(i));
        out << '\n';
        for (const ScheduleEvent& event : eventsFromImage(tables[i])) {
            out << trimmed(event.Time) << ' ' << orDash(event.MelodyVoice) << ' ' << event.Selection
                << ' ' << orDash(event.AC) << ' ' << event.ch1 << event.ch2 << event.ch3
                << event.ch4 << '\n';
        }
    }
    return out.str();
}

std::variant<DeviceTables, TableTextError> tablesFromText(std::string_view text) {
    DeviceTables tables;
    tables.fill(emptyImage());
    std::optional<std::size_t> table;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (const auto comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        line = trimmed(line);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            const auto letter = heading(line);
            if (!letter)
                return TableTextError{lineNumber, "a heading is [A] to [H]"};
            table = static_cast<std::size_t>(*letter - 'A');
            continue;
        }
        if (!table)
            return TableTextError{lineNumber, "an event before the first table heading"};
        auto parsed = eventOfLine(line);
        if (auto* reason = std::get_if<std::string>(&parsed))
            return TableTextError{lineNumber, std::move(*reason)};
        const auto& event = std::get<ScheduleEvent>(parsed);
        orSlotBits(tables[*table], *slotOfTime(event.Time), slotBitsOf(event));
    }
    return tables;
}

} // namespace qm530::simulator
