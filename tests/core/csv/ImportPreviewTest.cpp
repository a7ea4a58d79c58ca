/*
 * Compares the week as it stands with a week read from CSV, and checks which minutes importPreview
 * lists as added, removed or changed for each weekday. Each test fills a ScheduleState, reads a
 * few CSV lines through imported(), and hands both to importPreview. The last two tests cover the
 * text made from the result: the short minute lists and the table with a line per weekday.
 */
#include "core/csv/ImportPreview.h"

#include "../week/WeekEvents.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace qm530;
using namespace qm530::testing_week;

namespace {

const std::string kHeader = "weekday,time,sound,selection,ac,ch1,ch2,ch3,ch4\r\n";

// A parse error is recorded as a test failure and an empty week is returned, so std::get is
// reached only when the variant holds a week.
ImportedWeek imported(const std::string& lines) {
    auto read = readWeekCsv(kHeader + lines);
    if (auto* error = std::get_if<CsvError>(&read)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason;
        return {};
    }
    return std::get<ImportedWeek>(std::move(read));
}

// The preview is indexed by weekday number minus one, Monday being 0. The first test checks that
// each entry carries the day of its index.
const WeekdayChange& of(const ImportPreview& preview, Weekday day) {
    return preview[static_cast<std::size_t>(weekdayNumber(day) - 1)];
}

using Minutes = std::vector<int>;

TEST(ImportPreview, ListsTheMinutesAddedRemovedAndChanged) {
    auto state = std::make_unique<ScheduleState>();
    // Tuesday keeps its count of two while both its events change.
    fill(state->tables.weekday(Weekday::Tuesday), {event(60, "Voice", "1"), event(120)});
    fill(state->tables.weekday(Weekday::Friday),
         {event(8 * 60, "Melody", "4"), event(9 * 60, "Voice", "2", "ON"), event(10 * 60)});
    // Same event as the file's Sunday row: the channel text "1001" corresponds to the columns
    // 1,0,0,1, so the day must count as unchanged.
    fill(state->tables.weekday(Weekday::Sunday), {event(6 * 60, "Voice", "7", "", "1001")});

    const ImportPreview preview =
        importPreview(*state, imported("Tuesday,01:00,Voice,1,,0,0,0,1\r\n"
                                       "Tuesday,03:00,Melody,1,,0,0,0,0\r\n"
                                       "Friday,08:00,Melody,4,,0,0,0,0\r\n"
                                       "Friday,09:00,Voice,3,ON,0,0,0,0\r\n"
                                       "Friday,11:00,Melody,1,,0,0,0,0\r\n"
                                       "Sunday,06:00,Voice,7,,1,0,0,1\r\n"));

    const WeekdayChange& tuesday = of(preview, Weekday::Tuesday);
    EXPECT_EQ(tuesday.rowsNow, 2);
    EXPECT_EQ(tuesday.rowsAfter, 2);
    EXPECT_EQ(tuesday.added, Minutes{180});
    EXPECT_EQ(tuesday.removed, Minutes{120});
    EXPECT_EQ(tuesday.changed, Minutes{60}); // ch4 switched on
    EXPECT_FALSE(tuesday.unchanged());

    const WeekdayChange& friday = of(preview, Weekday::Friday);
    // 08:00 is the same on both sides and so appears in none of the three lists; 09:00 differs
    // only in its selection, 2 against 3.
    EXPECT_EQ(friday.added, Minutes{11 * 60});
    EXPECT_EQ(friday.removed, Minutes{10 * 60});
    EXPECT_EQ(friday.changed, Minutes{9 * 60});

    EXPECT_TRUE(of(preview, Weekday::Sunday).unchanged());
    // Monday has no events now and no rows in the file; empty against empty is no change.
    EXPECT_TRUE(of(preview, Weekday::Monday).unchanged());
    for (const Weekday day : kAllWeekdays)
        EXPECT_EQ(of(preview, day).day, day);
}

// The list is what the user sees: rows not yet committed count, and rows the
// device would hold as one event compare as that event.
TEST(ImportPreview, ReadsTheShownWeekdayFromItsList) {
    auto state = std::make_unique<ScheduleState>();
    fill(state->tables.weekday(Weekday::Monday), {event(8 * 60, "Melody", "5")});
    // Has to run before the two appends: it fills the list from the table, and the appended rows
    // then exist in the list alone.
    reloadShownWeekday(state->tables, state->list);
    state->list.append(displayRowFromEvent(event(8 * 60, "", "0", "ON"), 2)); // fuses at 08:00
    state->list.append(displayRowFromEvent(event(12 * 60, "Voice", "3"), 3));

    const ImportPreview preview =
        importPreview(*state, imported("Monday,08:00,Melody,5,ON,0,0,0,0\r\n"));
    const WeekdayChange& monday = of(preview, Weekday::Monday);
    // Counts list rows, not fused events: the two 08:00 rows count separately. Together they make
    // Melody 5 with AC ON, which is what the file holds, so 08:00 is not listed as changed.
    EXPECT_EQ(monday.rowsNow, 3);
    EXPECT_EQ(monday.rowsAfter, 1);
    EXPECT_EQ(monday.changed, Minutes{});
    EXPECT_EQ(monday.removed, Minutes{12 * 60});
    EXPECT_EQ(monday.added, Minutes{});
}

TEST(ImportPreview, MinuteListsShowTheCountAndTheFirstFew) {
    struct Case {
        Minutes minutes;
        std::string text;
    };
    // Three minutes are written out in full; with five, the first three are followed by dots,
    // while the count in front stays 5.
    for (const Case& c :
         {Case{{}, "0"}, Case{{0}, "1: 00:00"}, Case{{5, 61, 1439}, "3: 00:05, 01:01, 23:59"},
          Case{{1, 2, 3, 4, 5}, "5: 00:01, 00:02, 00:03, ..."}})
        EXPECT_EQ(minuteListText(c.minutes), c.text);
}

TEST(ImportPreview, TextTableHasALinePerWeekday) {
    auto state = std::make_unique<ScheduleState>();
    fill(state->tables.weekday(Weekday::Saturday), {event(30)});
    const std::string table =
        importPreviewTable(importPreview(*state, imported("Saturday,07:00,Voice,1,,0,0,0,0\r\n")));
    // The numbers are the rows now, the rows after and the added minutes. The search includes the
    // padding, so a new column width breaks it.
    EXPECT_NE(table.find("Saturday   1     1     1: 07:00"), std::string::npos) << table;
    EXPECT_NE(table.find("1: 00:30"), std::string::npos) << table;
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 8) << table; // header + 7 days
}

} // namespace
