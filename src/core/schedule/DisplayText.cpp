#include "core/schedule/DisplayText.h"

#include "core/common/OverwriteText.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace qm530 {

namespace {

constexpr std::size_t kTimePrefix = 11;
constexpr std::string_view kPrefix = "           ";
static_assert(kPrefix.size() == kTimePrefix);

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

// Turns the 12-hour hour at `at` of a shown time into the 24-hour one that
// is stored: 00..11 PM are 12..23 and 12 PM stays 12; 12 AM is midnight, 00.
// Other texts are kept as they are.
inline void putStoredHour(std::string& time, std::size_t at, std::string_view amPm) {
    const int hour = leadingHour(std::string_view(time).substr(at));
    if (amPm == "PM") {
        if (hour >= 0 && hour <= 11)
            putTwoDigits(time, at, hour + 12);
    } else if (hour == 12) {
        putTwoDigits(time, at, 0);
    }
}

std::string_view channelToDisplay(std::string_view stored) {
    return stored == "1" ? "ON" : "";
}

// The Commit rules over list columns 1..9, wherever they are kept: the texts
// a row stores, with the Time built in `time`. The Time is built and the
// channels read right here: as helpers of their own the compiler did not
// inline them, which cost an eighth of the rebuild's encode.
template <typename CellOf> EventTexts shownTextsAsStored(CellOf cellOf, std::string& time) {
    const std::string& shown = cellOf(ListColumn::Time);
    time.resize(kTimePrefix + shown.size());
    kPrefix.copy(time.data(), kTimePrefix); // a fixed length: no call
    overwriteAt(time, kTimePrefix, shown);
    putStoredHour(time, kTimePrefix, cellOf(ListColumn::AmPm));
    const auto channel = [&cellOf](ListColumn column) -> std::string_view {
        return std::string_view(cellOf(column)) == "ON" ? "1" : "0";
    };
    return {time,
            cellOf(ListColumn::MelodyVoice),
            cellOf(ListColumn::Selection),
            cellOf(ListColumn::AC),
            channel(ListColumn::Ch1),
            channel(ListColumn::Ch2),
            channel(ListColumn::Ch3),
            channel(ListColumn::Ch4)};
}

} // namespace

ListRow displayRowFromEvent(const ScheduleEvent& event, int id) {
    ListRow row;
    showEventInRow(event, id, row);
    return row;
}

void showEventInRow(const ScheduleEvent& event, int id, ListRow& row) {
    // Drop the prefix, and a seconds part ("hh:mm:ss" -> "hh:mm"): the three
    // characters after the minute go, whatever follows them.
    std::string_view stored = event.Time;
    stored.remove_prefix(std::min(stored.size(), kTimePrefix));
    constexpr std::size_t kClock = 5, kSeconds = 3;
    const std::string_view clock = stored.substr(0, kClock);
    const std::string_view rest =
        stored.size() > kClock + kSeconds ? stored.substr(kClock + kSeconds) : std::string_view();
    std::string& time = row.cell(ListColumn::Time);
    time.resize(clock.size() + rest.size());
    overwriteAt(time, 0, clock);
    overwriteAt(time, clock.size(), rest);

    std::string_view amPm = "AM";
    if (const int hour = leadingHour(time); hour >= 12 && hour <= 23) {
        amPm = "PM";
        if (hour > 12)
            putTwoDigits(time, 0, hour - 12);
    }

    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    overwriteText(row.cell(ListColumn::Id),
                  std::string_view(digits, static_cast<std::size_t>(end - digits)));
    overwriteText(row.cell(ListColumn::AmPm), amPm);
    overwriteText(row.cell(ListColumn::MelodyVoice), event.MelodyVoice);
    overwriteText(row.cell(ListColumn::Selection), event.Selection);
    overwriteText(row.cell(ListColumn::AC), event.AC);
    overwriteText(row.cell(ListColumn::Ch1), channelToDisplay(event.ch1));
    overwriteText(row.cell(ListColumn::Ch2), channelToDisplay(event.ch2));
    overwriteText(row.cell(ListColumn::Ch3), channelToDisplay(event.ch3));
    overwriteText(row.cell(ListColumn::Ch4), channelToDisplay(event.ch4));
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
    storeTexts(storedTextsOf(row, event.Time), event);
}

void storeClipRow(const ClipBuffer::Row& clipRow, ScheduleEvent& event) {
    storeTexts(storedTextsOf(clipRow, event.Time), event);
}

EventTexts storedTextsOf(const ListRow& row, std::string& time) {
    return shownTextsAsStored(cellsOf(row), time);
}

EventTexts storedTextsOf(const ClipBuffer::Row& clipRow, std::string& time) {
    return shownTextsAsStored(cellsOf(clipRow), time);
}

std::string shownTime(const ListRow& row, ClockMode mode) {
    std::string time = row.cell(ListColumn::Time);
    if (mode == ClockMode::TwentyFourHour)
        putStoredHour(time, 0, row.cell(ListColumn::AmPm));
    return time;
}

} // namespace qm530
