#include "core/csv/WeekCsv.h"

#include "core/common/ClockText.h"
#include "core/editing/ScheduleState.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/TableListSync.h"
#include "core/week/WeekdayImage.h"

#include <optional>

namespace qm530 {

namespace {

constexpr std::size_t kColumns = 9;
constexpr std::string_view kTimePrefix = "           ";

std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// Exact texts only: anything else in a table is written as the device reads it.
std::string_view soundText(const ScheduleEvent& e) {
    return e.MelodyVoice == "Melody" || e.MelodyVoice == "Voice" ? std::string_view(e.MelodyVoice)
                                                                 : std::string_view();
}
std::string_view acText(const ScheduleEvent& e) {
    return e.AC == "ON" || e.AC == "OFF" ? std::string_view(e.AC) : std::string_view();
}
std::string_view channelText(const std::string& ch) {
    return ch == "1" ? "1" : "0";
}
std::string selectionText(const ScheduleEvent& e) {
    const SlotBits bits = slotBitsOf(e);
    return std::to_string(bits.withSelection ? bits.selection : 0);
}

void appendLine(std::string& text, Weekday day, int minute, const ScheduleEvent& e) {
    text += weekdayName(day);
    text += ',' + twoDigits(minute / 60) + ':' + twoDigits(minute % 60) + ',';
    text += soundText(e);
    text += ',' + selectionText(e) + ',';
    text += acText(e);
    for (const std::string* ch : {&e.ch1, &e.ch2, &e.ch3, &e.ch4}) {
        text += ',';
        text += channelText(*ch);
    }
    text += "\r\n";
}

std::optional<Weekday> weekdayNamed(std::string_view name) {
    for (const Weekday day : kAllWeekdays) {
        if (weekdayName(day) == name)
            return day;
    }
    return std::nullopt;
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isSelection(std::string_view text) {
    return isDigits(text) && text.size() <= 3 && (text == "0" || text[0] != '0');
}

struct RowReading {
    Weekday day = Weekday::Monday;
    ScheduleEvent event;
};

std::variant<RowReading, std::string> readRow(const std::vector<std::string>& f) {
    if (f.size() != kColumns)
        return "expected 9 columns, found " + std::to_string(f.size());
    const auto day = weekdayNamed(f[0]);
    if (!day)
        return "\"" + f[0] + "\" is not a weekday (Monday .. Sunday)";
    // The one reading of a typed time: 24-hour, so 12:30 is half past noon.
    const auto time = readTimeOfDay(f[1]);
    if (const auto* reason = std::get_if<std::string>(&time))
        return "time " + *reason + " (00:00 .. 23:59)";
    const ClockReading clock = std::get<ClockReading>(time);
    if (f[2] != "Melody" && f[2] != "Voice" && !f[2].empty())
        return "sound \"" + f[2] + "\" is not Melody, Voice or empty";
    if (!isSelection(f[3]))
        return "selection \"" + f[3] + "\" is not a number 0 .. 999";
    if (f[4] != "ON" && f[4] != "OFF" && !f[4].empty())
        return "AC \"" + f[4] + "\" is not ON, OFF or empty";
    for (std::size_t c = 5; c < kColumns; ++c) {
        if (f[c] != "1" && f[c] != "0")
            return "ch" + std::to_string(c - 4) + " \"" + f[c] + "\" is not 1 or 0";
    }
    RowReading row;
    row.day = *day;
    row.event = {std::string(kTimePrefix) + clockText(clock.hour, clock.minute),
                 f[2],
                 f[3],
                 f[4],
                 f[5],
                 f[6],
                 f[7],
                 f[8]};
    return row;
}

bool isBlankLine(const CsvRecord& record) {
    return record.fields.size() == 1 && record.fields[0].empty();
}

std::size_t indexOf(Weekday day) {
    return static_cast<std::size_t>(weekdayNumber(day) - 1);
}

} // namespace

WeekCsvExport exportWeekCsv(const WeekTables& tables) {
    WeekCsvExport result;
    result.text.reserve(64 * 1024);
    result.text += kWeekCsvHeader;
    result.text += "\r\n";
    for (const Weekday day : kAllWeekdays) {
        const ScheduleTable& table = tables.weekday(day);
        for (int r = 1; r <= table.count(); ++r) {
            const ScheduleEvent& event = table.row(r);
            if (const auto slot = slotOfTime(event.Time))
                appendLine(result.text, day, static_cast<int>(*slot), event);
            else
                ++result.skippedRows;
        }
    }
    return result;
}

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

std::string ImportedWeek::previewNotice() const {
    std::string text = notice();
    for (const Weekday day : kAllWeekdays) {
        if (const std::string warning = newSelectionWarning(reports[indexOf(day)]);
            !warning.empty())
            text += (text.empty() ? "" : "\n") + std::string(weekdayName(day)) + ": " + warning;
    }
    return text;
}

std::variant<ImportedWeek, CsvError> readWeekCsv(std::string_view text) {
    CsvRecordReader reader(text);
    CsvRecord record;
    if (!reader.next(record))
        return reader.error().value_or(
            CsvError{1, "the file is empty; the first line must be the header"});
    std::string headerText;
    for (std::size_t i = 0; i < record.fields.size(); ++i)
        headerText += (i ? "," : "") + record.fields[i];
    if (headerText != kWeekCsvHeader)
        return CsvError{record.line, "the header must be " + std::string(kWeekCsvHeader)};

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
        if (++rowCounts[d] > ScheduleTable::kMaxEvents)
            return CsvError{record.line,
                            "more than 1440 events for " + std::string(weekdayName(reading.day))};
        images[d].add(reading.event);
    }
    if (reader.error())
        return *reader.error();
    ImportedWeek week;
    for (std::size_t d = 0; d < images.size(); ++d) {
        week.days[d] = images[d].events();
        week.reports[d] = images[d].report();
    }
    return week;
}

std::array<WeekdayRowChange, 7> importPreview(const ScheduleState& state,
                                              const ImportedWeek& week) {
    std::array<WeekdayRowChange, 7> changes;
    for (const Weekday day : kAllWeekdays) {
        const int now =
            day == state.tables.current() ? state.list.size() : state.tables.weekday(day).count();
        changes[indexOf(day)] = {day, now, static_cast<int>(week.eventsOf(day).size())};
    }
    return changes;
}

void importWeek(ScheduleState& state, const ImportedWeek& week) {
    for (const Weekday day : kAllWeekdays)
        replaceTableRows(state.tables.weekday(day), week.eventsOf(day));
    reloadShownWeekday(state.tables, state.list);
}

} // namespace qm530
