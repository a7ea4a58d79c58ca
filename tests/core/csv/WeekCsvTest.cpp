/*
 * Takes a week through exportWeekCsv, readWeekCsv and importWeek, and checks that it comes back as
 * the device could hold it. Reading gives either an ImportedWeek or a CsvError with a line and a
 * reason; readClean unwraps the first, and the HostileCsv cases expect the second. Reading alone
 * leaves the state untouched: importWeek is what writes the tables and reloads the list. Other
 * tests cover the fusing of rows that share a minute, the notices that tell of it, and the
 * spellings that spreadsheets produce.
 */
#include "core/csv/WeekCsv.h"

#include "../week/WeekEvents.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"
#include "core/week/WeekdayImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace qm530;
using namespace qm530::testing_week;

namespace {

// The file format others read: a change here breaks their spreadsheets.
const std::string kHeader = "weekday,time,sound,selection,ac,ch1,ch2,ch3,ch4\r\n";

// For texts that must be accepted. An error becomes a test failure with its line and reason, and
// the empty week returned lets the test run on without std::get throwing.
ImportedWeek readClean(const std::string& text) {
    auto read = readWeekCsv(text);
    if (auto* error = std::get_if<CsvError>(&read)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason;
        return {};
    }
    return std::get<ImportedWeek>(std::move(read));
}

TEST(WeekCsv, AFullWeekComesBackAsItWas) {
    auto state = std::make_unique<ScheduleState>();
    for (const Weekday day : kAllWeekdays)
        fill(state->tables.weekday(day), fullDay(weekdayNumber(day)));
    fill(state->tables.weekday(Weekday::Saturday), {}); // an empty day stays empty
    // The copy has to be taken here, because the tables are overwritten below before the import;
    // it is what the result is compared with.
    auto original = std::make_unique<WeekTables>(state->tables);

    const WeekCsvExport exported = exportWeekCsv(state->tables);
    EXPECT_EQ(exported.skippedRows, 0);
    EXPECT_TRUE(exported.text.starts_with(kHeader));
    // Puts a different event into each day, Saturday included. An import that skipped a day
    // without rows would leave this event behind, and the comparison with the empty original would
    // fail.
    for (const Weekday day : kAllWeekdays)
        fill(state->tables.weekday(day), {event(1)});

    const ImportedWeek week = readClean(exported.text);
    importWeek(*state, week);

    EXPECT_EQ(week.notice(), "");
    for (const Weekday day : kAllWeekdays)
        EXPECT_EQ(rows(state->tables.weekday(day)), rows(original->weekday(day)))
            << weekdayName(day);
    // The import also reloads the list, which held nothing before: it now has a row for each of
    // Monday's events.
    EXPECT_EQ(state->list.size(), ScheduleTable::kMaxEvents); // Monday is shown
}

TEST(WeekCsv, WritesOnlyTheProgramsOwnForms) {
    auto tables = std::make_unique<WeekTables>();
    // The second event has a valid time but unknown texts in the other fields. None of them is
    // copied out: the sound and AC become empty, the selection and the channels 0. The third has
    // no readable time, so it is left out and counted in skippedRows.
    fill(tables->weekday(Weekday::Tuesday),
         {event(7 * 60 + 5, "Voice", "12", "ON", "1010"),
          event(23 * 60 + 59, "=cmd|'/c calc'!A1", "=1+1", "@SUM", "+-"),
          {"bad time", "Melody", "3", "", "0", "0", "0", "0"}});
    const WeekCsvExport exported = exportWeekCsv(*tables);
    EXPECT_EQ(exported.text, kHeader + "Tuesday,07:05,Voice,12,ON,1,0,1,0\r\n"
                                       "Tuesday,23:59,,0,,0,0,0,0\r\n");
    EXPECT_EQ(exported.skippedRows, 1);
}

// Numbers above 999 come from events an Upload ORed into one minute (999 | 24
// is 1023); the device holds them, so the file must carry them both ways.
TEST(WeekCsv, SelectionsAboveNineHundredNinetyNineGoOutAndComeBack) {
    // Builds the events the way an upload does, by ORing slot bits into an image, since no single
    // event written here has the number 1023.
    ImageBytes image = emptyImage();
    orSlotBits(image, 8 * 60, slotBitsOf(event(8 * 60, "Melody", "999")));
    orSlotBits(image, 8 * 60, slotBitsOf(event(8 * 60, "Melody", "24")));
    orSlotBits(image, 9 * 60, slotBitsOf(event(9 * 60, "Voice", "65535", "ON")));
    const std::vector<ScheduleEvent> uploaded = eventsFromImage(image);
    // Makes sure the fused number really arose; without it the export below could pass on other
    // data. 65535 at 09:00 is the largest number sixteen bits hold.
    ASSERT_EQ(uploaded.front().Selection, "1023");
    auto tables = std::make_unique<WeekTables>();
    fill(tables->weekday(Weekday::Thursday), uploaded);

    const WeekCsvExport exported = exportWeekCsv(*tables);
    EXPECT_EQ(exported.text, kHeader + "Thursday,08:00,Melody,1023,,0,0,0,0\r\n"
                                       "Thursday,09:00,Voice,65535,ON,0,0,0,0\r\n");
    const ImportedWeek week = readClean(exported.text);
    EXPECT_EQ(week.eventsOf(Weekday::Thursday), uploaded);
    EXPECT_EQ(week.notice(), "");
}

// Whatever a table holds, the file it exports imports, and gives the rows as
// Paste would put them into the device: export then import loses nothing
// the device could hold.
TEST(WeekCsv, ImportTakesWhateverExportWrites) {
    // The first two rows share 00:10. 70000 keeps its low sixteen bits, 70000 - 65536 = 4464, and
    // 4464 | 12 is 4476; Voice wins over Melody, and OFF over an empty AC.
    const std::vector<ScheduleEvent> odd{
        event(10, "Melody", "70000"),         // past 16 bits: the slot keeps the low ones
        event(10, "Voice", "12", "OFF"),      // one minute twice: fused
        event(20, "melody", "5", "ON", "11"), // no exact sound: AC only
        event(30, "", "7", "", "1111"),       // neither sound nor AC: dropped
        event(40, "Voice", "0012abc", "ON"),  // leading digits
        event(5, "Voice", "", "OFF", "2x"),   // out of order, odd channels
    };
    auto tables = std::make_unique<WeekTables>();
    fill(tables->weekday(Weekday::Wednesday), odd);

    const WeekCsvExport exported = exportWeekCsv(*tables);
    const ImportedWeek week = readClean(exported.text);
    // The expected result comes from the code that Paste uses, not from a list written by hand, so
    // import and Paste cannot drift apart unnoticed.
    WeekdayImage pasted;
    pasted.addTable(tables->weekday(Weekday::Wednesday));
    EXPECT_EQ(week.eventsOf(Weekday::Wednesday), pasted.events());
    // Reports are indexed from Monday as 0, so 2 is Wednesday.
    EXPECT_EQ(week.reports[2], pasted.report());
    // Only the fused minute and the dropped row are told. The rows at 00:05, 00:20 and 00:40 pass
    // without a word, although their texts are not in the usual form.
    EXPECT_EQ(
        week.notice(),
        "Wednesday: 00:10: Melody 4464 and Voice 12 AC OFF became Voice 4476 AC OFF; 1 row without "
        "sound or AC removed (00:30)");
}

TEST(WeekCsv, MergesRowsOfOneMinuteAndSortsThem) {
    // Friday's rows are out of order and 12:30 comes twice. The second 12:30 row adds AC and ch1,
    // and its selection 0 leaves the 4 as it is, since 4 | 0 = 4. Sunday's row has a channel but
    // neither sound nor AC, so it is dropped and reported.
    const ImportedWeek week = readClean(kHeader + "Friday,12:30,Melody,4,,0,0,0,0\n"
                                                  "Friday,08:00,Voice,2,,0,0,0,0\n"
                                                  "Friday,12:30,,0,ON,1,0,0,0\n"
                                                  "Sunday,09:00,,0,,1,0,0,0\n");
    EXPECT_EQ(
        week.eventsOf(Weekday::Friday),
        (std::vector{event(8 * 60, "Voice", "2"), event(12 * 60 + 30, "Melody", "4", "ON", "1")}));
    EXPECT_EQ(week.notice(), "Friday: 12:30: Melody 4 and AC ON ch1 became Melody 4 AC ON ch1; "
                             "Sunday: 1 row without sound or AC removed (09:00)");
    // A weekday the file does not name is read as an empty day, not as an error.
    EXPECT_TRUE(week.eventsOf(Weekday::Monday).empty());
}

TEST(WeekCsv, ReadsQuotesBomAndLineFeeds) {
    // The text ends in a blank line, which the reader must pass over instead of refusing it for
    // its missing columns. OFF has to stay apart from an empty AC.
    const ImportedWeek week =
        readClean("\xEF\xBB\xBF\"weekday\",time,sound,selection,ac,ch1,ch2,ch3,ch4\n"
                  "\"Monday\",\"06:00\",\"Melody\",\"999\",\"OFF\",0,0,0,1\n\n");
    EXPECT_EQ(week.eventsOf(Weekday::Monday),
              std::vector{event(6 * 60, "Melody", "999", "OFF", "0001")});
}

// What a spreadsheet saves: the separator of its locale, names in its own
// case, channels as ON/OFF. Each reads as the program's own form does.
TEST(WeekCsv, ReadsWhatSpreadsheetsWrite) {
    // Each of the files below must give exactly these two events. They differ in separator, letter
    // case, the short weekday name "mon", the hour without its leading zero, and the words used
    // for the channels.
    const std::vector<ScheduleEvent> expected{event(8 * 60, "Melody", "1", "ON", "1001"),
                                              event(9 * 60, "Voice", "5", "", "0000")};
    const std::vector<std::pair<const char*, std::string>> files{
        {"semicolons (a German locale)",
         "weekday;time;sound;selection;ac;ch1;ch2;ch3;ch4\r\n"
         "Monday;8:00;Melody;1;ON;1;0;0;1\r\nmon;9:00;voice;5;;0;0;0;0\r\n"},
        {"tabs",
         "weekday\ttime\tsound\tselection\tac\tch1\tch2\tch3\tch4\n"
         "MONDAY\t08:00\tMELODY\t1\ton\tON\tOFF\toff\ton\nMon\t09:00\tVoice\t5\t\t0\t0\t0\t0\n"},
        {"capitalised header, ON/OFF channels",
         "Weekday,Time,Sound,Selection,AC,CH1,CH2,CH3,CH4\r\n"
         "monday,08:00,melody,1,On,On,Off,Off,On\r\nMON,09:00,Voice,5,,Off,Off,Off,Off\r\n"},
        {"a quoted field holding the separator",
         "\"weekday\";\"time\";sound;selection;ac;ch1;ch2;ch3;ch4\r\n"
         "\"Monday\";08:00;Melody;1;ON;1;0;0;1\r\nMonday;09:00;Voice;\"5\";;0;0;0;0\r\n"},
    };
    for (const auto& [name, text] : files)
        EXPECT_EQ(readClean(text).eventsOf(Weekday::Monday), expected) << name;
}

struct BadFile {
    const char* name;
    std::string text;
    int line;
    std::string reasonPart;
};

void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class HostileCsv : public testing::TestWithParam<BadFile> {};

TEST_P(HostileCsv, NamesTheLineAndTheReason) {
    const BadFile& c = GetParam();
    const auto read = readWeekCsv(c.text);
    // Has to be an ASSERT: std::get on the next line throws if the variant holds a week.
    ASSERT_TRUE(std::holds_alternative<CsvError>(read));
    const CsvError& error = std::get<CsvError>(read);
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.reason.find(c.reasonPart), std::string::npos) << error.reason;
}

std::string fullDayPlusOne() {
    std::string text = kHeader;
    for (int i = 0; i <= 1440; ++i)
        text += "Monday,00:00,Melody,1,,0,0,0,0\r\n";
    return text;
}

const std::string kGood = "Monday,08:00,Melody,1,,0,0,0,0\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileCsv,
    testing::Values(
        BadFile{"Empty", "", 1, "header"},
        BadFile{"WrongHeader", "day,time\r\n" + kGood, 1, "header"},
        BadFile{"TooFewColumns", kHeader + kGood + "Monday,08:00,Melody,1\r\n", 3,
                "9 columns, found 4"},
        BadFile{"TooManyColumns", kHeader + "Monday,08:00,Melody,1,,0,0,0,0,x\r\n", 2, "found 10"},
        BadFile{"BadWeekday", kHeader + "Mo,08:00,Melody,1,,0,0,0,0\r\n", 2, "weekday"},
        BadFile{"HourOutOfRange", kHeader + "Monday,24:00,Melody,1,,0,0,0,0\r\n", 2, "time"},
        BadFile{"TwelveHourTime", kHeader + "Monday,8:00 AM,Melody,1,,0,0,0,0\r\n", 2, "time"},
        BadFile{"SelectionPastASlot", kHeader + "Monday,08:00,Melody,65536,,0,0,0,0\r\n", 2,
                "selection \"65536\" is not a number 0 .. 65535"},
        BadFile{"SelectionWithLeadingZero", kHeader + "Monday,08:00,Melody,012,,0,0,0,0\r\n", 2,
                "selection"},
        BadFile{"NegativeSelection", kHeader + "Monday,08:00,Melody,-1,,0,0,0,0\r\n", 2,
                "selection"},
        BadFile{"FormulaInSound", kHeader + "Monday,08:00,=1+1,1,,0,0,0,0\r\n", 2, "sound"},
        BadFile{"BadAc", kHeader + "Monday,08:00,,0,yes,0,0,0,0\r\n", 2, "ac \"yes\""},
        BadFile{"BadChannel", kHeader + "Monday,08:00,,0,ON,0,0,2,0\r\n", 2, "ch3"},
        BadFile{"UnclosedQuote", kHeader + kGood + "\"Monday,08:00\r\n", 3, "not closed"},
        BadFile{"OneRowTooManyForADay", fullDayPlusOne(), 1442, "more than 1440"}),
    [](const testing::TestParamInfo<BadFile>& testCase) { return testCase.param.name; });

// An import replaces the whole week. Monday is not in the file, so its two events go and the list
// is empty after the reload, yet Monday stays the weekday shown.
TEST(WeekCsv, ImportLeavesTheShownWeekdayShownAndReloadsIt) {
    auto state = std::make_unique<ScheduleState>();
    fill(state->tables.weekday(Weekday::Monday), {event(1), event(2)});
    reloadShownWeekday(state->tables, state->list);
    const ImportedWeek week = readClean(kHeader + "Tuesday,01:00,Voice,1,,0,0,0,0\r\n"
                                                  "Tuesday,02:00,Voice,1,,0,0,0,0\r\n");
    importWeek(*state, week);
    EXPECT_EQ(state->tables.current(), Weekday::Monday);
    EXPECT_EQ(state->list.size(), 0);
    EXPECT_EQ(state->tables.weekday(Weekday::Tuesday).count(), 2);
}

// Melody 1 and Voice 2 fuse to 1 | 2 = 3, a number neither row had, so the preview adds a warning
// after the notice. On Tuesday 5 | 5 stays 5.
TEST(WeekCsv, ThePreviewWarnsOfANewSelectionNumber) {
    const ImportedWeek ored = readClean(kHeader + "Monday,08:00,Melody,1,,0,0,0,0\r\n"
                                                  "Monday,08:00,Voice,2,,0,0,0,0\r\n"
                                                  "Tuesday,09:00,Melody,5,,0,0,0,0\r\n"
                                                  "Tuesday,09:00,Voice,5,,0,0,0,0\r\n");
    const std::string preview = ored.previewNotice();
    EXPECT_TRUE(preview.starts_with(ored.notice())) << preview;
    EXPECT_NE(preview.find("Monday: Events that share a minute"), std::string::npos) << preview;
    EXPECT_NE(preview.find("08:00: Melody 1 and Voice 2 would become Voice 3"), std::string::npos);
    // Tuesday fuses to a number it had: told in the notice, no warning.
    EXPECT_EQ(preview.find("Tuesday: Events"), std::string::npos) << preview;
}

} // namespace
