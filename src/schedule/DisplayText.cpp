/*
 * Converts events between the form kept in the week tables and the texts of a list row. Both
 * directions rest on the same helpers for two-digit hours and channel flags, and neither reports
 * an error: an hour that cannot be read is passed through unchanged. The row number exists in the
 * list alone and is not carried back.
 */
#include "schedule/DisplayText.h"

#include <cctype>
#include <optional>
#include <string>

namespace qm530 {

namespace {

constexpr std::size_t kTimePrefix = 11;

// Accepts 00 to 99, so callers check the range themselves. The casts matter because isdigit is
// undefined for negative char values.
std::optional<int> twoDigitHour(const std::string& text) {
    if (text.size() < 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        !std::isdigit(static_cast<unsigned char>(text[1])))
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// Valid for 0 to 99; 5 gives "05".
std::string twoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string channelToDisplay(const std::string& stored) {
    return stored == "1" ? "ON" : "";
}
std::string channelToStored(const std::string& shown) {
    return shown == "ON" ? "1" : "0";
}

} // namespace

// With the prefix removed, "14:05:00" becomes "14:05" and then "02:05" PM. "12:30" keeps its hour
// and turns PM, and "00:15" stays "00:15" AM. A text no longer than the prefix gives an empty time
// marked AM.
ListRow displayRowFromEvent(const ScheduleEvent& event, int id) {
    // Drop the prefix, and a seconds part ("hh:mm:ss" -> "hh:mm").
    std::string time = event.Time.size() > kTimePrefix ? event.Time.substr(kTimePrefix) : "";
    if (time.size() > 5)
        time.erase(5, 3);

    std::string amPm = "AM";
    if (const auto hour = twoDigitHour(time); hour && *hour >= 12 && *hour <= 23) {
        amPm = "PM";
        if (*hour > 12)
            time.replace(0, 2, twoDigits(*hour - 12));
    }

    ListRow row;
    row.cell(ListColumn::Id) = std::to_string(id);
    row.cell(ListColumn::AmPm) = amPm;
    row.cell(ListColumn::Time) = time;
    row.cell(ListColumn::MelodyVoice) = event.MelodyVoice;
    row.cell(ListColumn::Selection) = event.Selection;
    row.cell(ListColumn::AC) = event.AC;
    row.cell(ListColumn::Ch1) = channelToDisplay(event.ch1);
    row.cell(ListColumn::Ch2) = channelToDisplay(event.ch2);
    row.cell(ListColumn::Ch3) = channelToDisplay(event.ch3);
    row.cell(ListColumn::Ch4) = channelToDisplay(event.ch4);
    return row;
}

ScheduleEvent eventFromDisplayRow(const ListRow& row) {
    std::string time = row.cell(ListColumn::Time);
    if (row.cell(ListColumn::AmPm) == "PM") {
        // 00..11 PM are 12..23; 12 PM stays 12. Other texts are kept as they are.
        if (const auto hour = twoDigitHour(time); hour && *hour <= 11)
            time.replace(0, 2, twoDigits(*hour + 12));
    }

    ScheduleEvent event;
    // The prefix is filled with blanks, so whatever stood there in the original event is not
    // restored.
    event.Time = std::string(kTimePrefix, ' ') + time;
    event.MelodyVoice = row.cell(ListColumn::MelodyVoice);
    event.Selection = row.cell(ListColumn::Selection);
    event.AC = row.cell(ListColumn::AC);
    event.ch1 = channelToStored(row.cell(ListColumn::Ch1));
    event.ch2 = channelToStored(row.cell(ListColumn::Ch2));
    event.ch3 = channelToStored(row.cell(ListColumn::Ch3));
    event.ch4 = channelToStored(row.cell(ListColumn::Ch4));
    return event;
}

} // namespace qm530
