/*
 * Tests copying the shown weekday to others, by Replace and by Merge, and the warning that can be
 * asked for before a merge. The usual path is to fill the tables, load the shown day into the
 * list, copy, and compare the tables' rows and the notice. The order matters: the copy commits the
 * list first, so a table filled without reloading the list would lose its rows.
 */
#include "core/week/WeekdayCopy.h"

#include "WeekEvents.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace qm530;
using namespace qm530::testing_week;

namespace {

struct CopyCase {
    const char* name;
    std::vector<ScheduleEvent> source; // Monday, the shown weekday
    std::vector<ScheduleEvent> target; // Wednesday before
    CopyMode mode;
    std::vector<ScheduleEvent> after; // Wednesday after
    // The complete text, empty when there is nothing to tell.
    std::string notice;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class CopyWeekday : public testing::TestWithParam<CopyCase> {
protected:
    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

TEST_P(CopyWeekday, WritesTheTargetAsTheModeSays) {
    const CopyCase& c = GetParam();
    fill(state->tables.weekday(Weekday::Monday), c.source);
    fill(state->tables.weekday(Weekday::Wednesday), c.target);
    // Without this the list would still be empty, and committing it would wipe the source filled
    // above.
    reloadShownWeekday(state->tables, state->list);

    const WeekdayCopyResult result = copyWeekdayTo(*state, {Weekday::Wednesday}, c.mode);

    EXPECT_EQ(rows(state->tables.weekday(Weekday::Wednesday)), c.after);
    // The source keeps its own row order as well: in MergePutsBothInTimeOrder it is 18:00 before
    // 08:00, and only the target comes out sorted.
    EXPECT_EQ(rows(state->tables.weekday(Weekday::Monday)), c.source);
    ASSERT_EQ(result.targets.size(), 1U);
    EXPECT_EQ(result.notice(), c.notice);
    EXPECT_EQ(state->tables.current(), Weekday::Monday);
}

const ScheduleEvent kBell = event(8 * 60, "Melody", "5");
const ScheduleEvent kLunch = event(12 * 60 + 30, "Voice", "7", "ON", "1000");
// No sound but an AC command, which is enough for a merge to keep the row.
const ScheduleEvent kLate = event(18 * 60, "", "0", "OFF", "0001");

// The notice names the target's event before the source's. In MergeFusesACollision Wednesday's
// Melody 5 meets Monday's AC ON at 08:00, and one row with both remains. A row with nothing but a
// channel set survives Replace, which copies rows unchanged, but is dropped by Merge.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyWeekday,
    testing::Values(
        CopyCase{"ReplaceDropsWhatTheTargetHad",
                 {kBell, kLunch},
                 {kLate},
                 CopyMode::Replace,
                 {kBell, kLunch},
                 ""},
        CopyCase{"ReplaceWithAnEmptyDayEmptiesTheTarget", {}, {kLate}, CopyMode::Replace, {}, ""},
        CopyCase{"ReplaceKeepsRowsAsTheyAre",
                 {kLate, event(1, "", "0", "", "1000")},
                 {},
                 CopyMode::Replace,
                 {kLate, event(1, "", "0", "", "1000")},
                 ""},
        CopyCase{"MergePutsBothInTimeOrder",
                 {kLate, kBell},
                 {kLunch},
                 CopyMode::Merge,
                 {kBell, kLunch, kLate},
                 ""},
        CopyCase{"MergeOfTheSameEventsIsToldToo",
                 {kBell},
                 {kBell},
                 CopyMode::Merge,
                 {kBell},
                 "Wednesday: 08:00: Melody 5 and Melody 5 became Melody 5"},
        CopyCase{"MergeFusesACollision",
                 {event(8 * 60, "", "0", "ON")},
                 {kBell},
                 CopyMode::Merge,
                 {event(8 * 60, "Melody", "5", "ON")},
                 "Wednesday: 08:00: Melody 5 and AC ON became Melody 5 AC ON"},
        CopyCase{"MergeDropsRowsWithoutSoundOrAc",
                 {event(9 * 60, "", "0", "", "1000")},
                 {kBell},
                 CopyMode::Merge,
                 {kBell},
                 "Wednesday: 1 row without sound or AC removed (09:00)"}),
    [](const testing::TestParamInfo<CopyCase>& testCase) { return testCase.param.name; });

TEST(CopyWeekdayTo, FullDaysMergeIntoFullDaysWithoutExceedingTheLimit) {
    auto state = std::make_unique<ScheduleState>();
    fill(state->tables.weekday(Weekday::Monday), fullDay(1));
    // The other six days get a different seed, so an event meets another one at every minute.
    // Fused they stay at 1440 rows; merely put together they would be 2880.
    for (const Weekday day : kAllWeekdays) {
        if (day != Weekday::Monday)
            fill(state->tables.weekday(day), fullDay(2));
    }
    reloadShownWeekday(state->tables, state->list);

    const WeekdayCopyResult result =
        copyWeekdayTo(*state, {kAllWeekdays.begin(), kAllWeekdays.end()}, CopyMode::Merge);

    EXPECT_EQ(result.targets.size(), 6U); // the source is no target
    for (const Weekday day : kAllWeekdays)
        EXPECT_EQ(state->tables.weekday(day).count(), ScheduleTable::kMaxEvents);
    // At minute 0 Tuesday's Melody 15 meets Monday's Melody 8, so the notice has to mention that
    // time.
    EXPECT_NE(result.notice().find("Tuesday: 00:00"), std::string::npos) << result.notice();
}

TEST(CopyWeekdayTo, CopiesTheListAsShownAndLeavesItAlone) {
    auto state = std::make_unique<ScheduleState>();
    reloadShownWeekday(state->tables, state->list);
    // Makes Friday the source. The list is filled by hand below and Friday's table stays empty, so
    // whatever arrives in the targets came from the list.
    state->tables.setCurrent(Weekday::Friday);
    ListRow& row = state->list.appendEmpty();
    row.cell(ListColumn::AmPm) = "PM";
    row.cell(ListColumn::Time) = "02:15";
    row.cell(ListColumn::MelodyVoice) = "Voice";
    row.cell(ListColumn::Selection) = "3";

    // Monday is named twice but counts once, hence two targets. It is a valid target here because
    // Friday is shown.
    const WeekdayCopyResult result = copyWeekdayTo(
        *state, {Weekday::Monday, Weekday::Monday, Weekday::Sunday}, CopyMode::Replace);

    ASSERT_EQ(result.targets.size(), 2U);
    EXPECT_EQ(state->tables.weekday(Weekday::Monday).count(), 1);
    // The list's PM 02:15 arrives as 14:15 in the table's 24-hour form.
    EXPECT_EQ(state->tables.weekday(Weekday::Sunday).row(1).Time, tableTime(14 * 60 + 15));
    EXPECT_EQ(state->list.size(), 1);
}

TEST(CopyMergeWarning, NamesTheTargetsWhereANewNumberWouldComeAndChangesNothing) {
    auto state = std::make_unique<ScheduleState>();
    fill(state->tables.weekday(Weekday::Monday), {event(8 * 60, "Melody", "1")});
    fill(state->tables.weekday(Weekday::Tuesday), {event(8 * 60, "Voice", "2")});
    fill(state->tables.weekday(Weekday::Wednesday), {event(8 * 60, "Melody", "1")});
    reloadShownWeekday(state->tables, state->list);
    // An edit of the shown list not committed yet counts: the copy commits it.
    state->list.setCell(0, ListColumn::Selection, "4");

    // The numbers are combined bit by bit: 2 | 4 is 6 for Tuesday. Wednesday appears only because
    // the edit is taken into account; with the table's old Melody 1, 1 | 1 would stay 1 and bring
    // no new number. Monday is the source and is passed over.
    const std::string warning =
        copyMergeWarning(*state, {Weekday::Tuesday, Weekday::Wednesday, Weekday::Monday});
    EXPECT_TRUE(warning.starts_with("Tuesday: ")) << warning;
    EXPECT_NE(warning.find("08:00: Voice 2 and Melody 4 would become Voice 6"), std::string::npos)
        << warning;
    EXPECT_NE(warning.find("Wednesday: "), std::string::npos) << warning; // 1 | 4 is 5
    EXPECT_EQ(warning.find("Monday"), std::string::npos) << warning;
    // Asking for the warning must not carry out the merge.
    EXPECT_EQ(rows(state->tables.weekday(Weekday::Tuesday)),
              std::vector<ScheduleEvent>{event(8 * 60, "Voice", "2")});
    // An empty target has nothing to collide with, so the warning is empty.
    EXPECT_EQ(copyMergeWarning(*state, {Weekday::Thursday}), "");
}

} // namespace
