#include "schedule/DisplayText.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace qm530 {

namespace {

constexpr std::size_t kTimePrefix = 11;

std::optional<int> twoDigitHour(const std::string& text) {
    if (text.size() < 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        !std::isdigit(static_cast<unsigned char>(text[1])))
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// Overwrites the two characters at `at` (known to be there) with the value's digits.
void putTwoDigits(std::string& text, std::size_t at, int value) {
    text[at] = static_cast<char>('0' + value / 10);
    text[at + 1] = static_cast<char>('0' + value % 10);
}

std::string_view channelToDisplay(const std::string& stored) {
    return stored == "1" ? "ON" : "";
}
std::string_view channelToStored(const std::string& shown) {
    return shown == "ON" ? "1" : "0";
}

// The Commit rules over list columns 1..9, wherever they are kept.
template <typename CellOf> void storeShownTexts(CellOf cellOf, ScheduleEvent& event) {
    const std::string& time = cellOf(ListColumn::Time);
    event.Time.assign(kTimePrefix, ' ');
    event.Time += time;
    if (cellOf(ListColumn::AmPm) == "PM") {
        // 00..11 PM are 12..23; 12 PM stays 12. Other texts are kept as they are.
        if (const auto hour = twoDigitHour(time); hour && *hour <= 11)
            putTwoDigits(event.Time, kTimePrefix, *hour + 12);
    }
    event.MelodyVoice = cellOf(ListColumn::MelodyVoice);
    event.Selection = cellOf(ListColumn::Selection);
    event.AC = cellOf(ListColumn::AC);
    event.ch1 = channelToStored(cellOf(ListColumn::Ch1));
    event.ch2 = channelToStored(cellOf(ListColumn::Ch2));
    event.ch3 = channelToStored(cellOf(ListColumn::Ch3));
    event.ch4 = channelToStored(cellOf(ListColumn::Ch4));
}

} // namespace

ListRow displayRowFromEvent(const ScheduleEvent& event, int id) {
    ListRow row;
    showEventInRow(event, id, row);
    return row;
}

void showEventInRow(const ScheduleEvent& event, int id, ListRow& row) {
    // Drop the prefix, and a seconds part ("hh:mm:ss" -> "hh:mm").
    std::string& time = row.cell(ListColumn::Time);
    if (event.Time.size() > kTimePrefix)
        time.assign(event.Time, kTimePrefix);
    else
        time.clear();
    if (time.size() > 5)
        time.erase(5, 3);

    const char* amPm = "AM";
    if (const auto hour = twoDigitHour(time); hour && *hour >= 12 && *hour <= 23) {
        amPm = "PM";
        if (*hour > 12)
            putTwoDigits(time, 0, *hour - 12);
    }

    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    row.cell(ListColumn::Id).assign(digits, static_cast<std::size_t>(end - digits));
    row.cell(ListColumn::AmPm) = amPm;
    row.cell(ListColumn::MelodyVoice) = event.MelodyVoice;
    row.cell(ListColumn::Selection) = event.Selection;
    row.cell(ListColumn::AC) = event.AC;
    row.cell(ListColumn::Ch1) = channelToDisplay(event.ch1);
    row.cell(ListColumn::Ch2) = channelToDisplay(event.ch2);
    row.cell(ListColumn::Ch3) = channelToDisplay(event.ch3);
    row.cell(ListColumn::Ch4) = channelToDisplay(event.ch4);
}

ScheduleEvent eventFromDisplayRow(const ListRow& row) {
    ScheduleEvent event;
    storeDisplayRow(row, event);
    return event;
}

void storeDisplayRow(const ListRow& row, ScheduleEvent& event) {
    storeShownTexts([&row](ListColumn column) -> const std::string& { return row.cell(column); },
                    event);
}

void storeClipRow(const ClipBuffer::Row& clipRow, ScheduleEvent& event) {
    // Clip column c holds list column c + 1.
    storeShownTexts(
        [&clipRow](ListColumn column) -> const std::string& {
            return clipRow[static_cast<std::size_t>(column) - 1];
        },
        event);
}

} // namespace qm530
