/*
 * Checks a table of schedule rows, numbered 0 to 1440, through writes, copying and assignment.
 * Each expected event is computed from its row number, so an event that turns up in another row
 * compares unequal. The comparisons run over the whole range and past the count, because rows
 * beyond the count keep their data.
 */
#include "core/schedule/ScheduleTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace qm530;

namespace {

// Rows 60 apart share a minute, so the third field carries the row number itself: row 700 gives
// "00:40" and "700", row 40 gives "00:40" and "40".
ScheduleEvent eventAt(int row) {
    const std::string minute = std::to_string(row % 60);
    return {"           00:" + minute, "Melody", std::to_string(row), "", "1", "0", "0", "0"};
}

// Rows spread over the first, a middle and the last block, and both ends.
const std::vector<int> kWrittenRows{1, 2, 63, 64, 65, 700, 1439, 1440};

ScheduleTable tableWith(const std::vector<int>& rows) {
    ScheduleTable table;
    for (int r : rows)
        table.row(r) = eventAt(r);
    // The count is how many rows were written, not the highest one: 8 for kWrittenRows, whose last
    // row is 1440.
    table.setCount(static_cast<int>(rows.size()));
    return table;
}

// Every row, 0..1440, through the const view.
void expectSameRows(const ScheduleTable& actual, const ScheduleTable& expected) {
    for (int r = 0; r <= ScheduleTable::kMaxEvents; ++r)
        ASSERT_EQ(actual.row(r), expected.row(r)) << "row " << r;
    EXPECT_EQ(actual.count(), expected.count());
}

TEST(ScheduleTable, RowsNeverWrittenReadEmptyAndWrittenOnesKeepTheirEvents) {
    const ScheduleTable table = tableWith(kWrittenRows);
    for (int r = 0; r <= ScheduleTable::kMaxEvents; ++r) {
        const bool written =
            std::find(kWrittenRows.begin(), kWrittenRows.end(), r) != kWrittenRows.end();
        ASSERT_EQ(table.row(r), written ? eventAt(r) : ScheduleEvent{}) << "row " << r;
    }
}

TEST(ScheduleTable, ARowStaysWhereItIsWhileOtherRowsAreWritten) {
    ScheduleTable table;
    // The reference is held across all the later writes, so the address check fails if storage is
    // moved to make room.
    ScheduleEvent& first = table.row(1);
    first = eventAt(1);
    for (int r = 2; r <= ScheduleTable::kMaxEvents; ++r)
        table.row(r) = eventAt(r);
    EXPECT_EQ(&first, &table.row(1));
    EXPECT_EQ(first, eventAt(1));
}

TEST(ScheduleTable, ACountBelowTheWrittenRowsLeavesThemAsLeftOverData) {
    ScheduleTable table = tableWith(kWrittenRows);
    table.setCount(0);
    EXPECT_EQ(table.row(700), eventAt(700));
    // 1445 is cut down to 1440.
    table.setCount(ScheduleTable::kMaxEvents + 5);
    EXPECT_EQ(table.count(), ScheduleTable::kMaxEvents);
}

TEST(ScheduleTable, ACopyHoldsTheSameRowsAndChangesApart) {
    const ScheduleTable source = tableWith(kWrittenRows);
    ScheduleTable copy(source);
    expectSameRows(copy, source);
    // Row 64 was written in the source and row 900 was not, so both kinds of row are changed in
    // the copy.
    copy.row(64).Selection = "999";
    copy.row(900) = eventAt(900);
    EXPECT_EQ(source.row(64), eventAt(64));
    EXPECT_EQ(source.row(900), ScheduleEvent{});
}

TEST(ScheduleTable, AssigningReplacesEveryRowLeftOverRowsIncluded) {
    // The target holds rows where the source never wrote any: after the
    // assignment they read as the source's (empty), as a whole-table copy would.
    struct Case {
        std::vector<int> targetRows;
        std::vector<int> sourceRows;
    };
    const std::vector<Case> cases{
        {{1, 700, 1440}, {}},
        {{1, 700, 1440}, {2, 65}},
        {{}, kWrittenRows},
        {kWrittenRows, kWrittenRows},
    };
    for (const Case& c : cases) {
        ScheduleTable target;
        for (int r : c.targetRows)
            target.row(r) = ScheduleEvent{"left over", "Voice", "7", "ON", "1", "1", "1", "1"};
        // 3 differs from each source count below (0, 2, 8 and 8), so a count that was not assigned
        // is noticed.
        target.setCount(3);
        const ScheduleTable source = tableWith(c.sourceRows);
        target = source;
        expectSameRows(target, source);
    }
}

} // namespace
