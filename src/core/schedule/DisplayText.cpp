#include "schedule/DisplayText.h"

#include <charconv>
#include <string>
#include <string_view>

namespace qm530 {

namespace {

constexpr std::size_t kTimePrefix = 11;

// The hour in a text's first two characters, or -1 when they are not two digits.
// (Returned as an optional, the hour went through memory, at a measurable cost.)
int leadingHour(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() < 2 || !isDigit(text[0]) || !isDigit(text[1]))
        return -1;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// Overwrites the two characters at `at` (known to be there) with the value's digits.
void putTwoDigits(std::string& text, std::size_t at, int value) {
    text[at] = static_cast<char>('0' + value / 10);
    text[at + 1] = static_cast<char>('0' + value % 10);
}

// The fixed texts as strings: copying a string costs less than assigning
// characters, which the reload and the commit do for every row.
const std::string kAm = "AM";
const std::string kPm = "PM";
const std::string kShownOn = "ON";
const std::string kShownOff;
const std::string kStoredOn = "1";
const std::string kStoredOff = "0";

const std::string& channelToDisplay(std::string_view stored) {
    return stored == "1" ? kShownOn : kShownOff;
}
const std::string& channelToStored(std::string_view shown) {
    return shown == "ON" ? kStoredOn : kStoredOff;
}

// The Commit rules over list columns 1..9, wherever they are kept.
template <typename CellOf> void storeShownTime(CellOf cellOf, std::string& stored) {
    const std::string& time = cellOf(ListColumn::Time);
    stored.assign(kTimePrefix, ' ');
    stored += time;
    if (std::string_view(cellOf(ListColumn::AmPm)) == "PM") {
        // 00..11 PM are 12..23; 12 PM stays 12. Other texts are kept as they are.
        if (const int hour = leadingHour(time); hour >= 0 && hour <= 11)
            putTwoDigits(stored, kTimePrefix, hour + 12);
    }
}

template <typename CellOf> EventTexts shownTextsAsStored(CellOf cellOf, std::string& time) {
    storeShownTime(cellOf, time);
    return {time,
            cellOf(ListColumn::MelodyVoice),
            cellOf(ListColumn::Selection),
            cellOf(ListColumn::AC),
            channelToStored(cellOf(ListColumn::Ch1)),
            channelToStored(cellOf(ListColumn::Ch2)),
            channelToStored(cellOf(ListColumn::Ch3)),
            channelToStored(cellOf(ListColumn::Ch4))};
}

template <typename CellOf> void storeShownTexts(CellOf cellOf, ScheduleEvent& event) {
    storeShownTime(cellOf, event.Time);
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

    const std::string* amPm = &kAm;
    if (const int hour = leadingHour(time); hour >= 12 && hour <= 23) {
        amPm = &kPm;
        if (hour > 12)
            putTwoDigits(time, 0, hour - 12);
    }

    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    row.cell(ListColumn::Id).assign(digits, static_cast<std::size_t>(end - digits));
    row.cell(ListColumn::AmPm) = *amPm;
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

namespace {

auto cellsOf(const ListRow& row) {
    return [&row](ListColumn column) -> const std::string& { return row.cell(column); };
}

auto cellsOf(const ClipBuffer::Row& clipRow) {
    // Clip column c holds list column c + 1.
    return [&clipRow](ListColumn column) -> const std::string& {
        return clipRow[static_cast<std::size_t>(column) - 1];
    };
}

} // namespace

void storeDisplayRow(const ListRow& row, ScheduleEvent& event) {
    storeShownTexts(cellsOf(row), event);
}

void storeClipRow(const ClipBuffer::Row& clipRow, ScheduleEvent& event) {
    storeShownTexts(cellsOf(clipRow), event);
}

EventTexts storedTextsOf(const ListRow& row, std::string& time) {
    return shownTextsAsStored(cellsOf(row), time);
}

EventTexts storedTextsOf(const ClipBuffer::Row& clipRow, std::string& time) {
    return shownTextsAsStored(cellsOf(clipRow), time);
}

} // namespace qm530
