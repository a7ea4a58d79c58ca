#include "core/csv/WeekCsv.h"

#include "../week/WeekEvents.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace qm530;
using namespace qm530::testing_week;

namespace {

const std::string kHeader = std::string(kWeekCsvHeader) + "\r\n";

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
    auto original = std::make_unique<WeekTables>(state->tables);

    const WeekCsvExport exported = exportWeekCsv(state->tables);
    EXPECT_EQ(exported.skippedRows, 0);
    EXPECT_TRUE(exported.text.starts_with(kHeader));
    for (const Weekday day : kAllWeekdays)
        fill(state->tables.weekday(day), {event(1)});

    const ImportedWeek week = readClean(exported.text);
    importWeek(*state, week);

    EXPECT_EQ(week.notice(), "");
    for (const Weekday day : kAllWeekdays)
        EXPECT_EQ(rows(state->tables.weekday(day)), rows(original->weekday(day)))
            << weekdayName(day);
    EXPECT_EQ(state->list.size(), ScheduleTable::kMaxEvents); // Monday is shown
}

TEST(WeekCsv, WritesOnlyTheProgramsOwnForms) {
    auto tables = std::make_unique<WeekTables>();
    fill(tables->weekday(Weekday::Tuesday),
         {event(7 * 60 + 5, "Voice", "12", "ON", "1010"),
          event(23 * 60 + 59, "=cmd|'/c calc'!A1", "=1+1", "@SUM", "+-"),
          {"bad time", "Melody", "3", "", "0", "0", "0", "0"}});
    const WeekCsvExport exported = exportWeekCsv(*tables);
    EXPECT_EQ(exported.text, kHeader + "Tuesday,07:05,Voice,12,ON,1,0,1,0\r\n"
                                       "Tuesday,23:59,,0,,0,0,0,0\r\n");
    EXPECT_EQ(exported.skippedRows, 1);
}

TEST(WeekCsv, MergesRowsOfOneMinuteAndSortsThem) {
    const ImportedWeek week = readClean(kHeader + "Friday,12:30,Melody,4,,0,0,0,0\n"
                                                  "Friday,08:00,Voice,2,,0,0,0,0\n"
                                                  "Friday,12:30,,0,ON,1,0,0,0\n"
                                                  "Sunday,09:00,,0,,1,0,0,0\n");
    EXPECT_EQ(
        week.eventsOf(Weekday::Friday),
        (std::vector{event(8 * 60, "Voice", "2"), event(12 * 60 + 30, "Melody", "4", "ON", "1")}));
    EXPECT_EQ(week.notice(), "Friday: 12:30: Melody 4 and AC ON ch1 became Melody 4 AC ON ch1; "
                             "Sunday: 1 row without sound or AC removed (09:00)");
    EXPECT_TRUE(week.eventsOf(Weekday::Monday).empty());
}

TEST(WeekCsv, ReadsQuotesBomAndLineFeeds) {
    const ImportedWeek week =
        readClean("\xEF\xBB\xBF\"weekday\",time,sound,selection,ac,ch1,ch2,ch3,ch4\n"
                  "\"Monday\",\"06:00\",\"Melody\",\"999\",\"OFF\",0,0,0,1\n\n");
    EXPECT_EQ(week.eventsOf(Weekday::Monday),
              std::vector{event(6 * 60, "Melody", "999", "OFF", "0001")});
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
        BadFile{"BadWeekday", kHeader + "monday,08:00,Melody,1,,0,0,0,0\r\n", 2, "weekday"},
        BadFile{"HourOutOfRange", kHeader + "Monday,24:00,Melody,1,,0,0,0,0\r\n", 2, "time"},
        BadFile{"TwelveHourTime", kHeader + "Monday,8:00 AM,Melody,1,,0,0,0,0\r\n", 2, "time"},
        BadFile{"Selection1500", kHeader + "Monday,08:00,Melody,1500,,0,0,0,0\r\n", 2, "selection"},
        BadFile{"NegativeSelection", kHeader + "Monday,08:00,Melody,-1,,0,0,0,0\r\n", 2,
                "selection"},
        BadFile{"FormulaInSound", kHeader + "Monday,08:00,=1+1,1,,0,0,0,0\r\n", 2, "sound"},
        BadFile{"BadAc", kHeader + "Monday,08:00,,0,on,0,0,0,0\r\n", 2, "AC"},
        BadFile{"BadChannel", kHeader + "Monday,08:00,,0,ON,0,0,2,0\r\n", 2, "ch3"},
        BadFile{"UnclosedQuote", kHeader + kGood + "\"Monday,08:00\r\n", 3, "not closed"},
        BadFile{"OneRowTooManyForADay", fullDayPlusOne(), 1442, "more than 1440"}),
    [](const testing::TestParamInfo<BadFile>& testCase) { return testCase.param.name; });

TEST(WeekCsv, PreviewCountsTheShownListAndTheTables) {
    auto state = std::make_unique<ScheduleState>();
    fill(state->tables.weekday(Weekday::Monday), {event(1), event(2)});
    fill(state->tables.weekday(Weekday::Tuesday), {event(3)});
    reloadShownWeekday(state->tables, state->list);
    state->list.appendEmpty(); // not committed yet: still a row the user sees

    const ImportedWeek week = readClean(kHeader + "Tuesday,01:00,Voice,1,,0,0,0,0\r\n"
                                                  "Tuesday,02:00,Voice,1,,0,0,0,0\r\n");
    const auto preview = importPreview(*state, week);
    EXPECT_EQ(preview[0].rowsNow, 3);
    EXPECT_EQ(preview[0].rowsAfter, 0);
    EXPECT_EQ(preview[1].rowsNow, 1);
    EXPECT_EQ(preview[1].rowsAfter, 2);

    importWeek(*state, week);
    EXPECT_EQ(state->tables.current(), Weekday::Monday);
    EXPECT_EQ(state->list.size(), 0);
    EXPECT_EQ(state->tables.weekday(Weekday::Tuesday).count(), 2);
}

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
