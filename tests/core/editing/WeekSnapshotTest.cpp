/*
 * Checks the undo steps of the week: snapshotOf takes the state before and after a change,
 * keepDifferences cuts the pair down to what differs and says whether anything does, and
 * restoreSnapshot puts either side back. The fixture leaves two filled weekdays, a filled clip and
 * Tuesday on show. States are compared through seen(), which turns them into texts. Since a
 * reduced snapshot holds just the changed weekdays, it must be restored onto a state whose other
 * weekdays are still the same.
 */
#include "core/editing/WeekSnapshot.h"

#include "ScheduleRows.h"
#include "core/editing/Clipboard.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

// Everything a user could tell apart, as texts.
std::vector<std::string> seen(const ScheduleState& state) {
    std::vector<std::string> texts{std::string(weekdayName(state.tables.current()))};
    for (const Weekday day : kAllWeekdays) {
        const ScheduleTable& table = state.tables.weekday(day);
        // Rows above the count are left out, so left-overs there make no difference.
        for (int r = 1; r <= table.count(); ++r)
            texts.push_back(std::string(weekdayName(day)) + table.row(r).Time +
                            table.row(r).MelodyVoice + table.row(r).Selection);
    }
    for (const std::string& row : describe(state.list))
        texts.push_back("list " + row);
    return texts;
}

class WeekSnapshotTest : public testing::Test {
protected:
    // Ends with Monday holding 07:00 and 13:30, the clip holding Monday's 07:00, and Tuesday
    // holding 09:00 and being shown.
    void SetUp() override {
        fillList(state->list,
                 {listRow("AM", "07:00", "Melody", "1"), listRow("PM", "01:30", "Voice", "2")});
        commitList(state->list, state->tables);
        copySelection(state->list, {0}, state->clip);
        // commitList writes to the current weekday, so Monday's rows must be stored before the
        // switch to Tuesday.
        commitList(state->list, state->tables);
        state->tables.setCurrent(Weekday::Tuesday);
        reloadShownWeekday(state->tables, state->list);
        fillList(state->list, {listRow("AM", "09:00", "Voice", "4")});
        // List and table agree from here on, so a test starts without a pending edit.
        commitList(state->list, state->tables);
    }
    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

TEST_F(WeekSnapshotTest, KeepsOnlyTheChangedWeekdayAndRestoresBothWays) {
    const std::vector<std::string> original = seen(*state);
    WeekSnapshot before = snapshotOf(*state);
    ASSERT_EQ(pasteClip(*state), std::nullopt); // Monday's 07:00 onto Tuesday
    const std::vector<std::string> pasted = seen(*state);
    WeekSnapshot after = snapshotOf(*state);

    ASSERT_TRUE(keepDifferences(before, after));
    // weekdayNumber counts from 1 and the array from 0. The paste touched Tuesday alone, so
    // Monday's copy is dropped although the pasted row came from there.
    for (const Weekday day : kAllWeekdays)
        EXPECT_EQ(before.weekdays[std::size_t(weekdayNumber(day) - 1)].has_value(),
                  day == Weekday::Tuesday)
            << weekdayName(day);

    restoreSnapshot(before, *state);
    EXPECT_EQ(seen(*state), original);
    restoreSnapshot(after, *state);
    EXPECT_EQ(seen(*state), pasted);
}

TEST_F(WeekSnapshotTest, AnUncommittedEditOfTheListIsAChange) {
    WeekSnapshot before = snapshotOf(*state);
    // The edit stays in the list and is not committed, so the tables are the same in both
    // snapshots.
    state->list.setCell(0, ListColumn::Selection, "7");
    WeekSnapshot after = snapshotOf(*state);
    ASSERT_TRUE(keepDifferences(before, after));
    restoreSnapshot(before, *state);
    EXPECT_EQ(state->list.cell(0, ListColumn::Selection), "4");
}

TEST_F(WeekSnapshotTest, NothingChangedIsNoStep) {
    WeekSnapshot before = snapshotOf(*state);
    WeekSnapshot after = snapshotOf(*state);
    EXPECT_FALSE(keepDifferences(before, after));
}

TEST_F(WeekSnapshotTest, AnotherShownWeekdayOrSelectionAloneIsNoStep) {
    WeekSnapshot before = snapshotOf(*state);
    // The shown weekday and the anchor change here, but no row does.
    commitList(state->list, state->tables);
    state->tables.setCurrent(Weekday::Monday);
    reloadShownWeekday(state->tables, state->list);
    state->list.setAnchor(1);
    WeekSnapshot after = snapshotOf(*state);
    EXPECT_FALSE(keepDifferences(before, after));
}

TEST_F(WeekSnapshotTest, AStepRestoresTheShownWeekdayItLeft) {
    WeekSnapshot before = snapshotOf(*state);
    // The edit is made on Monday while the first snapshot was taken with Tuesday on show, so going
    // back must restore Monday's row and also return to Tuesday and its list.
    state->tables.setCurrent(Weekday::Monday);
    reloadShownWeekday(state->tables, state->list);
    state->list.setCell(0, ListColumn::Selection, "9");
    commitList(state->list, state->tables);
    WeekSnapshot after = snapshotOf(*state);
    ASSERT_TRUE(keepDifferences(before, after));
    restoreSnapshot(before, *state);
    EXPECT_EQ(state->tables.weekday(Weekday::Monday).row(1).Selection, "1");
    EXPECT_EQ(state->tables.current(), Weekday::Tuesday);
    EXPECT_EQ(describe(state->list), (std::vector<std::string>{"1 AM 09:00|Voice|4||0000"}));
}

// Texts read from a file may hold any byte; undo gives back each one.
TEST_F(WeekSnapshotTest, AnyTextComesBackByteForByte) {
    // The explicit length 7 keeps the zero byte inside the text; without it the string would end
    // after "Mel". The other texts cover an empty one and lengths beyond what one byte can count.
    const std::vector<std::string> texts = {std::string("Mel\0ody", 7), std::string(300, 'x'), "",
                                            std::string(20000, '\xff')};
    ScheduleTable& monday = state->tables.weekday(Weekday::Monday);
    for (std::size_t i = 0; i < texts.size(); ++i)
        monday.row(int(i) + 1).Selection = texts[i];
    monday.setCount(int(texts.size()));
    const WeekSnapshot edited = snapshotOf(*state);
    // Overwriting the texts makes sure that the values read below come from the snapshot.
    for (int r = 1; r <= monday.count(); ++r)
        monday.row(r).Selection = "1";
    // monday still refers to the table inside the state, so the check relies on the restore
    // writing into that same table.
    restoreSnapshot(edited, *state);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(monday.row(int(i) + 1).Selection, texts[i]) << i;
}

} // namespace
