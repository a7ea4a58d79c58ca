/*
 * Checks what rebuildByTime makes of the shown weekday: rows in time order, one per minute,
 * without those that have neither sound nor AC. The rows start in the list, go through the
 * transfer image and come back to both the tables and the list, so the tests look at both ends.
 * Expected rows are written in the form of describe(), which lets a whole list be compared at
 * once. Further tests cover the weekdays that are not shown and a day with all 1440 minutes taken.
 */
#include "core/editing/TimeOrderRebuild.h"

#include "ScheduleRows.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

// A table row's Time holds eleven characters before hh:mm; here they are blanks.
const std::string kPrefix(11, ' ');

struct RebuildCase {
    const char* name;
    std::vector<ListRow> rows;
    std::vector<std::string> expected;
};

// GoogleTest finds this function by the argument's type and prints the name in place of the raw
// bytes.
void PrintTo(const RebuildCase& c, std::ostream* os) {
    *os << c.name;
}

class RebuildByTimeTest : public testing::TestWithParam<RebuildCase> {
protected:
    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

TEST_P(RebuildByTimeTest, OrdersFusesAndDropsThroughTheImage) {
    const RebuildCase& c = GetParam();
    for (const ListRow& row : c.rows)
        state->list.append(row);
    state->list.renumber();

    EXPECT_EQ(rebuildByTime(*state), std::nullopt);

    EXPECT_EQ(describe(state->list), c.expected);
    const int n = static_cast<int>(c.expected.size());
    // No weekday is set here: a new state shows Monday, so the rows must end up in Monday's table
    // as well as in the work table.
    EXPECT_EQ(state->tables.weekday(Weekday::Monday).count(), n);
    EXPECT_EQ(state->tables.workCount(), n);
    EXPECT_EQ(state->tables.current(), Weekday::Monday);
}

// In FlagsOfOneMinuteAreUnited, selections 5 (0101) and 10 (1010) come back as 15 (1111), the
// union of their bits, and channels 1000 and 0001 as 1001. Where the two rows differ otherwise,
// Voice wins over Melody and ON over OFF.
INSTANTIATE_TEST_SUITE_P(
    Cases, RebuildByTimeTest,
    testing::Values(
        RebuildCase{"SoundAndAcOfOneMinuteFuse",
                    {listRow("AM", "08:00", "Melody", "5"), listRow("AM", "08:00", "", "0", "ON")},
                    {"1 AM 08:00|Melody|5|ON|0000"}},
        RebuildCase{"FlagsOfOneMinuteAreUnited",
                    {listRow("AM", "07:00", "Melody", "5", "OFF", "1000"),
                     listRow("AM", "07:00", "Voice", "10", "ON", "0001")},
                    {"1 AM 07:00|Voice|15|ON|1001"}},
        RebuildCase{
            "ChannelOnlyRowDisappears",
            {listRow("AM", "09:15", "", "0", "", "0100"), listRow("AM", "10:00", "Voice", "3")},
            {"1 AM 10:00|Voice|3||0000"}},
        RebuildCase{
            "RowsComeBackInTimeOrder",
            {listRow("PM", "01:00", "Melody", "1"), listRow("AM", "07:00", "Melody", "2"),
             listRow("AM", "10:30", "Voice", "3")},
            {"1 AM 07:00|Melody|2||0000", "2 AM 10:30|Voice|3||0000", "3 PM 01:00|Melody|1||0000"}},
        RebuildCase{
            "MidnightBeforeNoon",
            {listRow("PM", "12:00", "Melody", "1"), listRow("PM", "11:59", "Voice", "2"),
             listRow("AM", "00:00", "Voice", "1")},
            {"1 AM 00:00|Voice|1||0000", "2 PM 12:00|Melody|1||0000", "3 PM 11:59|Voice|2||0000"}},
        RebuildCase{"AcWithoutSoundLosesItsSelection",
                    {listRow("AM", "06:00", "", "7", "OFF")},
                    {"1 AM 06:00||0|OFF|0000"}},
        RebuildCase{"TextsAreRewrittenInDecodedForm",
                    {listRow("AM", "06:00", "Melody", "007", "", "1111")},
                    {"1 AM 06:00|Melody|7||1111"}},
        RebuildCase{"NewRowWithoutSoundOrAcIsDropped", {listRow("AM", "00:00")}, {}},
        RebuildCase{"NewRowGivenAnAcActionStays",
                    {listRow("AM", "00:00", "", "0", "ON")},
                    {"1 AM 00:00||0|ON|0000"}},
        RebuildCase{"EmptyWeekdayStaysEmpty", {}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class RebuildWeekday : public testing::TestWithParam<Weekday> {
protected:
    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

TEST_P(RebuildWeekday, RebuildsOnlyTheShownWeekday) {
    const Weekday shown = GetParam();
    for (Weekday day : kAllWeekdays) {
        ScheduleTable& table = state->tables.weekday(day);
        // Each weekday gets the later time first. A rebuilt weekday then starts with 08:00 and an
        // untouched one with 09:00, which tells them apart below.
        table.row(1) = {kPrefix + "09:00", "Voice", "1", "", "0", "0", "0", "0"};
        table.row(2) = {kPrefix + "08:00", "Melody", "2", "", "1", "0", "0", "0"};
        table.setCount(2);
    }
    state->tables.setCurrent(shown);
    // The rebuild begins by committing the list to the current weekday, so the list must first
    // show that weekday's rows; an empty one would wipe them.
    reloadShownWeekday(state->tables, state->list);

    ASSERT_EQ(rebuildByTime(*state), std::nullopt);

    EXPECT_EQ(state->tables.current(), shown);
    EXPECT_EQ(describe(state->list),
              (std::vector<std::string>{"1 AM 08:00|Melody|2||1000", "2 AM 09:00|Voice|1||0000"}));
    for (Weekday day : kAllWeekdays) {
        const ScheduleTable& table = state->tables.weekday(day);
        ASSERT_EQ(table.count(), 2);
        EXPECT_EQ(table.row(1).Time, kPrefix + (day == shown ? "08:00" : "09:00"))
            << weekdayName(day);
    }
}

INSTANTIATE_TEST_SUITE_P(AllWeekdays, RebuildWeekday, testing::ValuesIn(kAllWeekdays),
                         [](const auto& testCase) {
                             // GoogleTest accepts just letters, digits and underscores in a test
                             // name, which the weekday names satisfy.
                             return std::string(weekdayName(testCase.param));
                         });

// The fullest day possible: 24 * 60 = 1440 rows, none of which may be lost or fused.
TEST(RebuildFullDay, KeepsOneRowForEveryMinute) {
    auto state = std::make_unique<ScheduleState>();
    // Every minute of the day, entered latest first.
    for (int minute = 1439; minute >= 0; --minute)
        state->list.append(rowAtMinute(minute));
    ASSERT_EQ(rebuildByTime(*state), std::nullopt);
    ASSERT_EQ(state->list.size(), 1440);
    EXPECT_EQ(describe(state->list.row(0)), "1 AM 00:00|Melody|1||0000");
    // Noon is minute 720 and so list row 720, counted from 0; its ID counts from 1 and is 721.
    EXPECT_EQ(describe(state->list.row(720)), "721 PM 12:00|Melody|1||0000");
    EXPECT_EQ(describe(state->list.row(1439)), "1440 PM 11:59|Melody|1||0000");
}

} // namespace
