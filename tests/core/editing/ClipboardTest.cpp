/*
 * Runs copy, cut and paste on a ScheduleState, whose list, tables and clip the operations share.
 * Copying moves selected list rows into the clip, cutting also removes them and commits the list,
 * and pasting merges the clip into the shown weekday, then commits and reloads it in time order.
 * List edits reach a table only through a commit, so the tests check the list and the table
 * separately. Rows of the list and the clip count from 0, rows of a ScheduleTable from 1.
 */
#include "core/editing/Clipboard.h"

#include "ScheduleRows.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

// Stored times carry eleven spaces in front of hh:mm, and comparisons with a table need them.
const std::string kPrefix(11, ' ');

class ClipboardTest : public testing::Test {
protected:
    // The rows are not in time order, 01:30 PM standing before 09:00 AM, so that a test can tell
    // whether an operation sorts. The commit puts the same three rows into Monday's table.
    void SetUp() override {
        fillList(state->list, {listRow("AM", "07:00", "Melody", "1", "", "1000"),
                               listRow("PM", "01:30", "Voice", "2"),
                               listRow("AM", "09:00", "", "0", "ON", "0010")});
        commitList(state->list, state->tables);
    }

    // A weekday switch as the gui runs it: commit, choose, reload.
    void show(Weekday day) {
        // Has to come before setCurrent, because a commit writes the list to the current weekday;
        // the other way round Monday's rows would land in the new day.
        commitList(state->list, state->tables);
        state->tables.setCurrent(day);
        reloadShownWeekday(state->tables, state->list);
    }

    // Turns a clip row back into a list row to describe it in the same form as the list. The clip
    // supplies no Id, so the text starts with a space.
    std::string clipRow(int i) const {
        ListRow row;
        fillRowFromClip(state->clip.row(i), row);
        return describe(row);
    }

    const ScheduleTable& monday() const { return state->tables.weekday(Weekday::Monday); }

    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

TEST_F(ClipboardTest, CopyTakesTheSelectedRowsLowestFirstAndChangesNothingElse) {
    // A leftover row from an earlier copy; the count of 2 below shows that a copy replaces the
    // clip and does not add to it.
    state->clip.add(clipRowOf(listRow("AM", "11:11")));
    const std::vector<std::string> before = describe(state->list);

    copySelection(state->list, {0, 2}, state->clip);

    ASSERT_EQ(state->clip.count(), 2);
    // The row lowest on the screen comes first: of the selected rows 0 and 2, row 2 is clip row 0.
    EXPECT_EQ(clipRow(0), " AM 09:00||0|ON|0010");
    EXPECT_EQ(clipRow(1), " AM 07:00|Melody|1||1000");
    EXPECT_EQ(describe(state->list), before);
    EXPECT_EQ(monday().count(), 3);
}

TEST_F(ClipboardTest, CopyWithoutSelectionEmptiesTheClip) {
    copySelection(state->list, {1}, state->clip);
    copySelection(state->list, {}, state->clip);
    EXPECT_EQ(state->clip.count(), 0);
}

// The 09:00 row moves up from Id 3 to Id 2. The table already has two rows without a separate
// commit, because the cut does it.
TEST_F(ClipboardTest, CutRemovesTheCopiedRowsRenumbersAndCommits) {
    cutSelection(state->list, {1}, state->clip, state->tables);

    ASSERT_EQ(state->clip.count(), 1);
    EXPECT_EQ(clipRow(0), " PM 01:30|Voice|2||0000");
    EXPECT_EQ(describe(state->list),
              (std::vector<std::string>{"1 AM 07:00|Melody|1||1000", "2 AM 09:00||0|ON|0010"}));
    EXPECT_EQ(state->tables.workCount(), 2);
    ASSERT_EQ(monday().count(), 2);
    EXPECT_EQ(monday().row(2).Time, kPrefix + "09:00");
}

TEST_F(ClipboardTest, CutOfAllRowsEmptiesTheWeekdayAndFillsTheClip) {
    cutSelection(state->list, {0, 1, 2}, state->clip, state->tables);
    EXPECT_TRUE(state->list.empty());
    EXPECT_EQ(monday().count(), 0);
    EXPECT_EQ(state->clip.count(), 3);
    EXPECT_EQ(clipRow(2), " AM 07:00|Melody|1||1000");
}

// Both rows at 07:00 become one. Melody 1 and Voice 2 give Voice with 1 | 2 = 3, OFF wins over the
// empty AC, and the channels 1000 and 0001 join to 1001.
TEST_F(ClipboardTest, PastingOntoAnOccupiedMinuteUnitesBothEvents) {
    copySelection(state->list, {0}, state->clip);
    show(Weekday::Tuesday);
    // These rows stand only in the list, not yet in Tuesday's table; the paste has to take them
    // into account all the same.
    fillList(state->list, {listRow("AM", "07:00", "Voice", "2", "OFF", "0001"),
                           listRow("AM", "06:00", "Melody", "4")});

    EXPECT_EQ(pasteClip(*state), std::nullopt);

    EXPECT_EQ(describe(state->list), (std::vector<std::string>{"1 AM 06:00|Melody|4||0000",
                                                               "2 AM 07:00|Voice|3|OFF|1001"}));
    const ScheduleTable& tuesday = state->tables.weekday(Weekday::Tuesday);
    ASSERT_EQ(tuesday.count(), 2);
    EXPECT_EQ(tuesday.row(2),
              (ScheduleEvent{kPrefix + "07:00", "Voice", "3", "OFF", "1", "0", "0", "1"}));
    // The paste must write to Tuesday alone; the weekday the rows were copied from keeps its
    // three.
    EXPECT_EQ(monday().count(), 3);
}

TEST_F(ClipboardTest, PastedAfternoonRowIsStoredInTwentyFourHourForm) {
    copySelection(state->list, {1}, state->clip);
    show(Weekday::Friday);

    EXPECT_EQ(pasteClip(*state), std::nullopt);

    // The table holds 13:30 while the reloaded list shows PM 01:30 again.
    const ScheduleTable& friday = state->tables.weekday(Weekday::Friday);
    ASSERT_EQ(friday.count(), 1);
    EXPECT_EQ(friday.row(1).Time, kPrefix + "13:30");
    EXPECT_EQ(describe(state->list), (std::vector<std::string>{"1 PM 01:30|Voice|2||0000"}));
}

// Even with nothing to paste, the shown list is committed and sorted. The first row, changed to
// 07:00 PM, is stored as 19:00 and moves to the end.
TEST_F(ClipboardTest, PasteOfAnEmptyClipCommitsAndSortsTheShownWeekday) {
    state->list.setCell(0, ListColumn::AmPm, "PM"); // not committed yet
    EXPECT_EQ(pasteClip(*state), std::nullopt);
    EXPECT_EQ(describe(state->list),
              (std::vector<std::string>{"1 AM 09:00||0|ON|0010", "2 PM 01:30|Voice|2||0000",
                                        "3 PM 07:00|Melody|1||1000"}));
    EXPECT_EQ(monday().row(3).Time, kPrefix + "19:00");
}

TEST(ClipboardFullDay, PasteOfAFullDayOntoAFullDayStaysWithinOneRowPerMinute) {
    auto state = std::make_unique<ScheduleState>();
    for (int minute = 0; minute < ScheduleTable::kMaxEvents; ++minute)
        state->list.append(rowAtMinute(minute, "Voice", "2", "ON", "0001"));
    RowSelection everyRow(static_cast<std::size_t>(state->list.size()));
    std::iota(everyRow.begin(), everyRow.end(), 0);
    copySelection(state->list, everyRow, state->clip);
    ASSERT_EQ(state->clip.count(), 1440);

    // Switched without a commit, and the list is cleared next, so from here on the Voice rows
    // exist in the clip alone.
    state->tables.setCurrent(Weekday::Sunday);
    state->list.clear();
    // Appended from the last minute to the first, so the ascending order checked below can only
    // come from the paste.
    for (int minute = ScheduleTable::kMaxEvents - 1; minute >= 0; --minute)
        state->list.append(rowAtMinute(minute, "Melody", "1", "", "1000"));

    EXPECT_EQ(pasteClip(*state), std::nullopt);

    const ScheduleTable& sunday = state->tables.weekday(Weekday::Sunday);
    // 1440 pasted rows meet 1440 listed ones, one pair for each minute, so the total must stay at
    // one full day and not reach 2880.
    ASSERT_EQ(sunday.count(), 1440);
    ASSERT_EQ(state->list.size(), 1440);
    EXPECT_EQ(state->tables.workCount(), 1440);
    // Table row r holds minute r - 1: row 811 is minute 810, or 13:30. Every row is the union of
    // its pair, Voice 3 with AC ON and channels 1001. The ASSERT inside ends the test at the first
    // wrong row and does not report up to 1440 of them.
    for (int r = 1; r <= sunday.count(); ++r) {
        const ScheduleEvent& event = sunday.row(r);
        const int minute = r - 1;
        const std::string hh = (minute / 60 < 10 ? "0" : "") + std::to_string(minute / 60);
        const std::string mm = (minute % 60 < 10 ? "0" : "") + std::to_string(minute % 60);
        ASSERT_EQ(event,
                  (ScheduleEvent{kPrefix + hh + ":" + mm, "Voice", "3", "ON", "1", "0", "0", "1"}))
            << "row " << r;
    }
}

} // namespace
