/*
 * Converts all eight day images to editable text and back. Writing walks each table minute by
 * minute, skips blank slots and picks the readable or the raw form for the rest. Reading goes line
 * by line: a heading selects the current table, and each event line is split into words, checked
 * and turned into a minute and a Slot, which is ORed into that table's image. Parsers hand
 * failures up as an empty optional or a reason string, and tablesFromText adds the line number and
 * stops at the first one.
 */
#include "TableText.h"

#include "DeviceClock.h"
#include "Slot.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

namespace qm530::simulator {

namespace {

// Counting '\r' as blank lets files with CRLF line ends parse like those with LF. The result is a
// view into the caller's text, so it must not outlive it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Each pass trims before it cuts, so runs of spaces and tabs never yield an empty word. The words
// are views into the line, not copies.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    while (!(line = trimmed(line)).empty()) {
        const auto end = line.find_first_of(" \t");
        result.push_back(line.substr(0, end));
        line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
    }
    return result;
}

// Accepts the text only if all of it is a number from 0 to maximum. With maximum 59, "59" gives
// 59, while "60", "5x" and an empty text give nullopt.
std::optional<int> number(std::string_view text, int maximum, int base = 10) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops quietly at the first character that is no digit, so comparing end with the
    // end of the text is what rejects "12x". A value too large for int arrives here as an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > maximum)
        return std::nullopt;
    return value;
}

// "[A]" or "[A] Sunday": the table letter.
std::optional<char> heading(std::string_view line) {
    // The length is tested first, which makes the three index reads valid. Whatever follows the
    // bracket is ignored: "[B] Sunday" still selects table B.
    if (line.size() < 3 || line[0] != '[' || line[2] != ']' || line[1] < wire::kFirstLetter ||
        line[1] > wire::kLastLetter)
        return std::nullopt;
    return line[1];
}

// Both parts need two digits, so "7:59" fails on its length. "07:59" gives 7 * 60 + 59 = 479, and
// the limits 23 and 59 keep the result below 1440, the number of slots in an image.
std::optional<std::size_t> minuteOfDay(std::string_view time) {
    if (time.size() != 5 || time[2] != ':')
        return std::nullopt;
    const auto hour = number(time.substr(0, 2), 23);
    const auto minute = number(time.substr(3, 2), 59);
    if (!hour || !minute)
        return std::nullopt;
    return static_cast<std::size_t>(*hour * 60 + *minute);
}

// Sound bits of 1 and AC bits of 4 have no word in the readable form: they would print as "-" and
// read back as 0. An action of 0x6, Melody with AC bits 4, is an event but must therefore be
// written raw.
bool hasReadableForm(const Slot& slot) {
    return slot.isEvent() && slot.sound() != 0x1 && slot.acSwitch() != 0x4;
}

std::string readableLine(const Slot& slot) {
    const char* sound = slot.sound() == Slot::kVoice    ? "Voice"
                        : slot.sound() == Slot::kMelody ? "Melody"
                                                        : "-";
    const char* ac = slot.acSwitch() == Slot::kAcOn    ? "ON"
                     : slot.acSwitch() == Slot::kAcOff ? "OFF"
                                                       : "-";
    std::string line = std::string(sound) + ' ' + std::to_string(slot.selection) + ' ' + ac + ' ';
    // Channel 1 is bit 3, so going from the high bit down prints it first: 0x8 becomes "1000".
    // readableSlot reads the digits in the same order.
    for (const int bit : {3, 2, 1, 0})
        line += (slot.channels >> bit & 1) != 0 ? '1' : '0';
    return line;
}

std::string rawLine(const wire::DayImage& image, std::size_t minute) {
    std::string line = "raw";
    // Room for a space, two hex digits and the terminating null; an image byte never needs more.
    char hex[4];
    for (std::size_t i = 0; i < wire::kBytesPerSlot; ++i) {
        std::snprintf(hex, sizeof hex, " %02x", image[minute * wire::kBytesPerSlot + i]);
        line += hex;
    }
    return line;
}

// A readable line's fields after the time: sound selection AC channels.
std::variant<Slot, std::string> readableSlot(const std::vector<std::string_view>& fields) {
    Slot slot;
    if (fields[1] == "Melody")
        slot.action |= Slot::kMelody;
    else if (fields[1] == "Voice")
        slot.action |= Slot::kVoice;
    else if (fields[1] != "-")
        return std::string("the sound must be Melody, Voice or -");
    const auto selection = number(fields[2], 65535);
    if (!selection)
        return std::string("the selection must be a number from 0 to 65535");
    slot.selection = static_cast<std::uint16_t>(*selection);
    if (fields[3] == "ON")
        slot.action |= Slot::kAcOn;
    else if (fields[3] == "OFF")
        slot.action |= Slot::kAcOff;
    else if (fields[3] != "-")
        return std::string("AC must be ON, OFF or -");
    const auto channels = fields[4];
    if (channels.size() != 4 || channels.find_first_not_of("01") != std::string_view::npos)
        return std::string("the channels must be four digits 0 or 1, ch1 first");
    for (std::size_t i = 0; i < 4; ++i) {
        // The first digit sets 0x8 and the fourth 0x1, so "1010" gives 0xA.
        if (channels[i] == '1')
            slot.channels |= static_cast<std::uint8_t>(0x8 >> i);
    }
    // Two dashes leave action at 0, and such a line would store a selection and channels without
    // an event. hasReadableForm sends these slots to the raw form, so text from tablesToText never
    // ends up here.
    if (!slot.isEvent())
        return std::string("an event needs a sound or an AC switch (or write the slot raw)");
    return slot;
}

// "raw" and six tagged bytes in hex.
std::variant<Slot, std::string> rawSlot(const std::vector<std::string_view>& fields) {
    // The bytes go into slot 0 of a scratch image so that slotAt undoes the nibble order of the
    // selection, and that order is not repeated here.
    wire::DayImage one = blankDay();
    for (std::size_t i = 0; i < wire::kBytesPerSlot; ++i) {
        const auto byte = number(fields[2 + i], 0xFF, 16);
        // The length test refuses "021" and "1", which number would accept. The tag must fit the
        // position: "21" is valid as the first byte but not as the second, where 3x is due.
        if (!byte || fields[2 + i].size() != 2 || (*byte & 0xF0) != wire::kTags[i])
            return std::string("a raw slot is six hex bytes tagged 2x 3x 4x 2x 3x 4x");
        one[i] = static_cast<std::uint8_t>(*byte);
    }
    return slotAt(one, 0);
}

std::variant<std::pair<std::size_t, Slot>, std::string> slotOfLine(std::string_view line) {
    const auto fields = words(line);
    const bool raw = fields.size() > 1 && fields[1] == "raw";
    // The exact count, eight words for a raw line and five for a readable one, is what allows
    // rawSlot and readableSlot to index fields without checks of their own.
    if (fields.size() != (raw ? 2 + wire::kBytesPerSlot : 5))
        return std::string("expected five fields: time sound selection AC channels");
    const auto minute = minuteOfDay(fields[0]);
    if (!minute)
        return "the time \"" + std::string(fields[0]) + "\" is not hh:mm between 00:00 and 23:59";
    auto slot = raw ? rawSlot(fields) : readableSlot(fields);
    if (auto* reason = std::get_if<std::string>(&slot))
        return std::move(*reason);
    return std::pair{*minute, std::get<Slot>(slot)};
}

} // namespace

std::string tablesToText(const DeviceTables& tables) {
    std::ostringstream out;
    out << "# QM-530 simulator tables: time sound selection AC channels(ch1..ch4)\n";
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const char letter = static_cast<char>(wire::kFirstLetter + i);
        out << '[' << letter << ']';
        // Table H belongs to no weekday, so its heading is the bare "[H]". The name is only for
        // the reader, since heading looks at the letter alone.
        if (letter != wire::kLastLetter)
            out << ' ' << weekdayName(static_cast<int>(i));
        out << '\n';
        for (std::size_t minute = 0; minute < wire::kSlotsPerDay; ++minute) {
            const Slot slot = slotAt(tables[i], minute);
            // Skipped minutes come back through the blank images that tablesFromText starts from.
            // A slot that is no event but has some bit set is not blank, and is kept as a raw
            // line.
            if (slot.isBlank())
                continue;
            char time[8];
            std::snprintf(time, sizeof time, "%02zu:%02zu", minute / 60, minute % 60);
            out << time << ' '
                << (hasReadableForm(slot) ? readableLine(slot) : rawLine(tables[i], minute))
                << '\n';
        }
    }
    return out.str();
}

std::variant<DeviceTables, TableTextError> tablesFromText(std::string_view text) {
    DeviceTables tables;
    // The array starts with indeterminate bytes, and orIntoSlot only adds bits, so every image
    // needs its tags and zero nibbles before the first event.
    tables.fill(blankDay());
    std::optional<std::size_t> table;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its newline: find then returns npos, substr takes the rest, and
        // the empty view ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // The comment is cut before trimming, so a line holding only a comment counts as empty,
        // yet it has already been counted for error messages.
        if (const auto comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        line = trimmed(line);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            const auto letter = heading(line);
            if (!letter)
                return TableTextError{lineNumber, "a heading is [A] to [H]"};
            table = static_cast<std::size_t>(*letter - wire::kFirstLetter);
            continue;
        }
        if (!table)
            return TableTextError{lineNumber, "an event before the first table heading"};
        auto parsed = slotOfLine(line);
        if (auto* reason = std::get_if<std::string>(&parsed))
            return TableTextError{lineNumber, std::move(*reason)};
        const auto& [minute, slot] = std::get<std::pair<std::size_t, Slot>>(parsed);
        // A repeated minute is no error. Melody (2) and Voice (3) in one minute give 3, thus
        // Voice, and selections 1 and 2 give 3.
        orIntoSlot(tables[*table], minute, slot);
    }
    return tables;
}

} // namespace qm530::simulator
