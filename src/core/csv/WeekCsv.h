#pragma once

#include "core/csv/CsvReader.h"
#include "core/editing/MergeReport.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/WeekTables.h"
#include "core/schedule/Weekday.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm530 {

struct ScheduleState;

// A week as a spreadsheet takes it: a header line, then one line per event,
//   weekday,time,sound,selection,ac,ch1,ch2,ch3,ch4
//   Monday,08:30,Melody,12,ON,1,0,0,0
// Every value is in the program's own form (English weekday, 24-hour HH:MM,
// Melody/Voice/empty, 0..65535, ON/OFF/empty, 1/0), so no cell can start a
// formula. A Selection above 999 comes only from events an Upload fused; it
// is written and read as the device holds it.
// The header line, without its line end: "weekday" and the fields' CSV names.
const std::string& weekCsvHeader();

// The seven weekdays' table rows, Monday first, with CRLF line ends. The tables
// are read as they are: commit the list first. Rows whose time names no minute
// are left out (the device could not hold them either) and counted.
struct WeekCsvExport {
    std::string text;
    int skippedRows = 0;
};
WeekCsvExport exportWeekCsv(const WeekTables& tables);

// A file read into seven weekdays, each passed through the transfer image as
// Paste passes rows: in time order, one event per minute, with what fused.
struct ImportedWeek {
    std::array<std::vector<ScheduleEvent>, 7> days;
    std::array<MergeReport, 7> reports;

    const std::vector<ScheduleEvent>& eventsOf(Weekday day) const {
        return days[static_cast<std::size_t>(weekdayNumber(day) - 1)];
    }
    // "Monday: 08:00: Melody 1 and Voice 2 became Voice 3; ..." for the
    // weekdays with a report; empty otherwise.
    std::string notice() const;
    // What the preview shows before the import is taken: the notice, and a
    // warning for each weekday where Selections would be ORed into a new number.
    std::string previewNotice() const;
};

// The first bad line stops the reading: nothing of the file is used then.
std::variant<ImportedWeek, CsvError> readWeekCsv(std::string_view text);

// Replaces all seven weekdays (one without rows becomes empty) and reloads the
// list; the shown weekday stays shown.
void importWeek(ScheduleState& state, const ImportedWeek& week);

} // namespace qm530
