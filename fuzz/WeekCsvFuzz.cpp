// The week CSV reader: arbitrary bytes never read out of bounds or hang, a
// file it takes is a fixed point of export -> import, and whatever a table
// holds, its export imports as Paste would put the rows in the device.
#include "FuzzCheck.h"
#include "ScheduleInput.h"

#include "core/csv/CsvReader.h"
#include "core/csv/WeekCsv.h"
#include "core/schedule/WeekTables.h"
#include "core/week/WeekdayImage.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

using namespace qm530;

namespace {

std::unique_ptr<WeekTables> tablesOf(const ImportedWeek& week) {
    auto tables = std::make_unique<WeekTables>();
    for (const Weekday day : kAllWeekdays)
        replaceTableRows(tables->weekday(day), week.eventsOf(day));
    return tables;
}

// Records written back with csvField read as they were.
void recordsRoundTrip(std::string_view text) {
    const CsvParse parse = readCsv(text);
    // The reader skips one byte order mark: written first, it keeps a first
    // field that starts with those bytes.
    std::string written = "\xEF\xBB\xBF";
    for (const CsvRecord& record : parse.records) {
        for (std::size_t f = 0; f < record.fields.size(); ++f)
            written += (f ? "," : "") + csvField(record.fields[f]);
        written += "\r\n";
    }
    const CsvParse again = readCsv(written);
    FUZZ_CHECK(!again.error);
    FUZZ_CHECK(again.records.size() == parse.records.size());
    for (std::size_t r = 0; r < parse.records.size(); ++r) {
        // A record of one empty field writes as an empty line, which reads the same.
        FUZZ_CHECK(again.records[r].fields == parse.records[r].fields);
    }
}

void importedWeekIsAFixedPoint(std::string_view text) {
    const auto read = readWeekCsv(text);
    if (const auto* error = std::get_if<CsvError>(&read)) {
        const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        FUZZ_CHECK(error->line >= 1 && error->line <= lines + 1);
        FUZZ_CHECK(!error->reason.empty());
        return;
    }
    const ImportedWeek& week = std::get<ImportedWeek>(read);
    const WeekCsvExport exported = exportWeekCsv(*tablesOf(week));
    FUZZ_CHECK(exported.skippedRows == 0);
    const auto again = readWeekCsv(exported.text);
    FUZZ_CHECK(std::holds_alternative<ImportedWeek>(again));
    const ImportedWeek& second = std::get<ImportedWeek>(again);
    FUZZ_CHECK(second.notice().empty());
    for (const Weekday day : kAllWeekdays)
        FUZZ_CHECK(second.eventsOf(day) == week.eventsOf(day));
}

void anyTableExportsWhatImportTakes(FuzzedDataProvider& in) {
    auto tables = std::make_unique<WeekTables>();
    const Weekday day = *weekdayFromNumber(in.ConsumeIntegralInRange(1, 7));
    ScheduleTable& table = tables->weekday(day);
    const int rows = in.ConsumeIntegralInRange(0, 40);
    for (int r = 1; r <= rows; ++r)
        table.row(r) = fuzz::anyEvent(in);
    table.setCount(rows);

    const WeekCsvExport exported = exportWeekCsv(*tables);
    const auto read = readWeekCsv(exported.text);
    FUZZ_CHECK(std::holds_alternative<ImportedWeek>(read));
    const ImportedWeek& week = std::get<ImportedWeek>(read);
    WeekdayImage pasted;
    int timed = 0;
    for (int r = 1; r <= rows; ++r) {
        if (slotOfTime(table.row(r).Time)) {
            pasted.add(table.row(r));
            ++timed;
        }
    }
    FUZZ_CHECK(exported.skippedRows == rows - timed);
    FUZZ_CHECK(week.eventsOf(day) == pasted.events());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    recordsRoundTrip(text);
    importedWeekIsAFixedPoint(text);
    FuzzedDataProvider in(data, size);
    anyTableExportsWhatImportTakes(in);
    return 0;
}
