/*
 * Writes the week's tables as CSV and reads such a file back, also when a spreadsheet has changed
 * its separator, letter case or time format. Both directions walk kEventFields, so header, columns
 * and stored members keep one order. readWeekCsv checks the whole file and gathers the rows in one
 * image per weekday; the ImportedWeek made from them can be previewed, and only importWeek changes
 * the schedule.
 */
#include "core/csv/WeekCsv.h"

#include "core/common/ClockText.h"
#include "core/editing/ScheduleState.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/EventFields.h"
#include "core/schedule/TableListSync.h"
#include "core/week/WeekdayImage.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace qm530 {

namespace {

// The weekday, then the event's fields.
constexpr std::size_t kColumns = 1 + kEventFields.size();
constexpr std::string_view kTimePrefix = "           ";
// The most a slot's four selection nibbles carry: an Upload that ORed events
// of one minute (999 and 24 give 1023) hands on numbers above 999.
constexpr unsigned kLargestSelection = 0xFFFF;

// Pads only; a value of 100 or more would come out longer. The callers pass hours and minutes of a
// day.
std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

bool isExactly(std::string_view text, std::string_view a, std::string_view b) {
    return text == a || text == b;
}

// A field as the CSV writes it. Exact texts only: anything else in a table is
// written as the device reads it.
void appendField(std::string& text, const EventField& field, const ScheduleEvent& e, int minute,
                 const SlotBits& bits) {
    const std::string& value = e.*field.member;
    switch (field.kind) {
    case FieldKind::Time:
        // Taken from the slot and not from the stored text, so every time has one form: minute 485
        // gives 8 and 5, "08:05".
        text += twoDigits(minute / 60) + ':' + twoDigits(minute % 60);
        return;
    case FieldKind::Sound:
        // The case must match here, unlike on import: a stored "melody" leaves the column empty.
        // The comma before it is already written, so later columns do not shift.
        if (isExactly(value, "Melody", "Voice"))
            text += value;
        return;
    case FieldKind::Number:
        // Without a selection the column holds 0, since the import refuses an empty number.
        text += std::to_string(bits.withSelection ? bits.selection : 0);
        return;
    case FieldKind::Ac:
        if (isExactly(value, "ON", "OFF"))
            text += value;
        return;
    case FieldKind::Channel:
        text += value == "1" ? '1' : '0';
        return;
    }
}

// Each field brings its own comma, so a line has kColumns columns even where texts are empty. The
// fields are digits, a colon or fixed words, so none needs quoting.
void appendLine(std::string& text, Weekday day, int minute, const ScheduleEvent& e) {
    const SlotBits bits = slotBitsOf(e);
    text += weekdayName(day);
    for (const EventField& field : kEventFields) {
        text += ',';
        appendField(text, field, e, minute, bits);
    }
    text += "\r\n";
}

// Folds A to Z only, whatever the locale; other bytes must be equal.
bool sameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// "Monday", "monday", "MON", "Mon": as spreadsheets and people write weekdays.
std::optional<Weekday> weekdayNamed(std::string_view name) {
    // Only the full name or its first three letters match: "Tues" is neither and gives nothing.
    for (const Weekday day : kAllWeekdays) {
        const std::string_view full = weekdayName(day);
        if (sameLetters(name, full) || sameLetters(name, full.substr(0, 3)))
            return day;
    }
    return std::nullopt;
}

// The spelling the tables keep for a text a spreadsheet may have written in
// another case ("on", "MELODY") or, for a channel, as ON/OFF; nothing when the
// field takes no such text.
std::optional<std::string> tableSpelling(const EventField& field, std::string_view value) {
    const auto oneOf =
        [value](std::initializer_list<std::string_view> texts) -> std::optional<std::string> {
        for (const std::string_view text : texts) {
            if (sameLetters(value, text))
                return std::string(text);
        }
        return std::nullopt;
    };
    switch (field.kind) {
    case FieldKind::Sound:
        // An empty text is a value of its own here, apart from nullopt, which means refused. A
        // channel has no such case, so an empty channel is refused.
        return value.empty() ? std::optional<std::string>("") : oneOf({"Melody", "Voice"});
    case FieldKind::Ac:
        return value.empty() ? std::optional<std::string>("") : oneOf({"ON", "OFF"});
    case FieldKind::Channel:
        if (value == "1" || sameLetters(value, "ON"))
            return std::string("1");
        if (value == "0" || sameLetters(value, "OFF"))
            return std::string("0");
        return std::nullopt;
    case FieldKind::Time:
    case FieldKind::Number:
        break;
    }
    return std::string(value);
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The length is checked before the conversion, so stoul gets at most five digits and cannot
// overflow; the comparison then stops 65536 to 99999. "0" passes but "007" does not, so each
// number has one spelling.
bool isSelection(std::string_view text) {
    if (!isDigits(text) || text.size() > 5 || (text.size() > 1 && text[0] == '0'))
        return false;
    return std::stoul(std::string(text)) <= kLargestSelection;
}

// Stores the field's text as the table keeps it ("8:00" as "           08:00",
// "on" as "ON"); when the CSV does not take it, says why and stores nothing.
std::optional<std::string> storeField(const EventField& field, const std::string& value,
                                      ScheduleEvent& event) {
    const auto isNot = [&](const char* takes) {
        return std::string(field.csvHeader) + " \"" + value + "\" is not " + takes;
    };
    std::string& stored = event.*field.member;
    switch (field.kind) {
    case FieldKind::Time: {
        // The one reading of a typed time: 24-hour, so 12:30 is half past noon.
        const auto time = readTimeOfDay(value);
        // readTimeOfDay is called without endOfDay, so "24:00" comes back as a reason too.
        if (const auto* reason = std::get_if<std::string>(&time))
            return std::string(field.csvHeader) + " " + *reason + " (00:00 .. 23:59)";
        const ClockReading clock = std::get<ClockReading>(time);
        // Rebuilt from the numbers, so "7:5" and "07:05" are stored as the same text.
        stored = std::string(kTimePrefix) + clockText(clock.hour, clock.minute);
        return std::nullopt;
    }
    case FieldKind::Number:
        if (!isSelection(value))
            return isNot("a number 0 .. ") + std::to_string(kLargestSelection);
        // Can be kept as typed, because isSelection lets no second spelling of a number through.
        stored = value;
        return std::nullopt;
    case FieldKind::Sound:
    case FieldKind::Ac:
    case FieldKind::Channel:
        break;
    }
    std::optional<std::string> spelled = tableSpelling(field, value);
    if (!spelled)
        return isNot(field.kind == FieldKind::Sound ? "Melody, Voice or empty"
                     : field.kind == FieldKind::Ac  ? "ON, OFF or empty"
                                                    : "1, 0, ON or OFF");
    stored = std::move(*spelled);
    return std::nullopt;
}

struct RowReading {
    Weekday day = Weekday::Monday;
    ScheduleEvent event;
};

std::variant<RowReading, std::string> readRow(const std::vector<std::string>& f) {
    // Must come first: f[0] and f[c + 1] below rely on this count.
    if (f.size() != kColumns)
        return "expected " + std::to_string(kColumns) + " columns, found " +
               std::to_string(f.size());
    const auto day = weekdayNamed(f[0]);
    if (!day)
        return "\"" + f[0] + "\" is not a weekday (Monday .. Sunday, or Mon .. Sun)";
    RowReading row;
    row.day = *day;
    for (std::size_t c = 0; c < kEventFields.size(); ++c) {
        const EventField& field = kEventFields[c];
        // The first bad field ends the row, and the event filled so far is dropped with it.
        if (auto problem = storeField(field, f[c + 1], row.event))
            return std::move(*problem);
    }
    return row;
}

// The reader turns an empty line into one empty field, not into a record without fields.
bool isBlankLine(const CsvRecord& record) {
    return record.fields.size() == 1 && record.fields[0].empty();
}

// Weekday numbers start at 1, the arrays at 0. Images, row counts, days and reports all share this
// index.
std::size_t indexOf(Weekday day) {
    return static_cast<std::size_t>(weekdayNumber(day) - 1);
}

} // namespace

// Built once, on the first call, and kept, so the returned reference stays valid. The export
// writes it and the import compares against it, so a change to kEventFields changes both and files
// with the old header are refused.
const std::string& weekCsvHeader() {
    static const std::string header = [] {
        std::string text = "weekday";
        for (const EventField& field : kEventFields)
            text += "," + std::string(field.csvHeader);
        return text;
    }();
    return header;
}

WeekCsvExport exportWeekCsv(const WeekTables& tables) {
    WeekCsvExport result;
    result.text.reserve(64 * 1024);
    result.text += weekCsvHeader();
    result.text += "\r\n";
    for (const Weekday day : kAllWeekdays) {
        const ScheduleTable& table = tables.weekday(day);
        // Table rows count from 1, and the last one is count() itself.
        for (int r = 1; r <= table.count(); ++r) {
            const ScheduleEvent& event = table.row(r);
            // A row whose time has no slot cannot be written as hh:mm; it is counted so that the
            // caller can tell the user.
            if (const auto slot = slotOfTime(event.Time))
                appendLine(result.text, day, static_cast<int>(*slot), event);
            else
                ++result.skippedRows;
        }
    }
    return result;
}

// Weekdays with nothing to report are left out, so an empty result means that no weekday has a
// notice.
std::string ImportedWeek::notice() const {
    std::string text;
    for (const Weekday day : kAllWeekdays) {
        const MergeReport& report = reports[indexOf(day)];
        if (!report.empty())
            text += (text.empty() ? "" : "; ") + std::string(weekdayName(day)) + ": " +
                    mergeNotice(report);
    }
    return text;
}

// The warnings follow the notice on lines of their own, one per weekday that has any; when there
// is neither, the text is empty.
std::string ImportedWeek::previewNotice() const {
    std::string text = notice();
    for (const Weekday day : kAllWeekdays) {
        if (const std::string warning = newSelectionWarning(reports[indexOf(day)]);
            !warning.empty())
            text += (text.empty() ? "" : "\n") + std::string(weekdayName(day)) + ": " + warning;
    }
    return text;
}

// All or nothing: the first bad line ends the reading with its line number, and the rows read
// before it are discarded.
std::variant<ImportedWeek, CsvError> readWeekCsv(std::string_view text) {
    // Spreadsheets save with the separator of their locale: a semicolon where
    // the comma is the decimal sign, or a tab.
    const char separator = detectSeparator(text);
    CsvRecordReader reader(text, separator);
    CsvRecord record;
    // False without an error means that the text holds no record at all. A blank first line is a
    // record and fails at the header check instead.
    if (!reader.next(record))
        return reader.error().value_or(
            CsvError{1, "the file is empty; the first line must be the header"});
    // Joined with commas whatever the separator was, so a header saved with semicolons or tabs
    // compares equal to weekCsvHeader().
    std::string headerText;
    for (std::size_t i = 0; i < record.fields.size(); ++i)
        headerText += (i ? "," : "") + record.fields[i];
    if (!sameLetters(headerText, weekCsvHeader()))
        return CsvError{record.line, "the header must be " + weekCsvHeader() +
                                         " (commas, semicolons or tabs between the names)"};

    std::array<WeekdayImage, 7> images;
    std::array<int, 7> rowCounts{};
    while (reader.next(record)) {
        if (isBlankLine(record))
            continue;
        auto row = readRow(record.fields);
        if (auto* reason = std::get_if<std::string>(&row))
            return CsvError{record.line, std::move(*reason)};
        const RowReading& reading = std::get<RowReading>(row);
        const std::size_t d = indexOf(reading.day);
        // Counts the file's rows, not the events the image makes of them: two rows for the same
        // minute count twice. The limit holds for each weekday by itself.
        if (++rowCounts[d] > ScheduleTable::kMaxEvents)
            return CsvError{record.line,
                            "more than 1440 events for " + std::string(weekdayName(reading.day))};
        images[d].add(reading.event);
    }
    // next also returns false at an error, so without this check a file broken halfway would pass
    // as a shorter week.
    if (reader.error())
        return *reader.error();
    ImportedWeek week;
    for (std::size_t d = 0; d < images.size(); ++d) {
        week.days[d] = images[d].events();
        week.reports[d] = images[d].report();
    }
    return week;
}

// Replaces the rows of all seven weekdays, including those the file does not mention; nothing is
// merged with the old rows. The reload comes last because it fills the shown list from the tables,
// which must hold the new rows by then.
void importWeek(ScheduleState& state, const ImportedWeek& week) {
    for (const Weekday day : kAllWeekdays)
        replaceTableRows(state.tables.weekday(day), week.eventsOf(day));
    reloadShownWeekday(state.tables, state.list);
}

} // namespace qm530
