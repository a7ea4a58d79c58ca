#include "core/editing/EventEditing.h"

#include "ScheduleRows.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <vector>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

class EventEditingTest : public testing::Test {
protected:
    void SetUp() override {
        fillList(list(),
                 {listRow("AM", "07:00", "Melody", "1"), listRow("PM", "01:00", "Voice", "2"),
                  listRow("AM", "09:30", "", "0", "ON")});
        commitList(list(), state->tables);
    }
    ListRows& list() { return state->list; }

    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

struct InsertCase {
    const char* name;
    std::vector<int> selected;
    std::optional<int> anchor;
    std::string expectedTimes; // Time column afterwards; "-" marks no insertion
    std::optional<int> anchorAfter;
};

void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << c.name;
}

class InsertTest : public EventEditingTest, public testing::WithParamInterface<InsertCase> {};

TEST_P(InsertTest, PlacesTheDefaultRowByTheSelectionAndTheAnchor) {
    const InsertCase& c = GetParam();
    list().setAnchor(c.anchor);
    const int before = list().size();
    const int weekdayCountBefore = state->tables.currentTable().count();

    const InsertOutcome outcome = insertEvent(list(), c.selected, state->tables);
    EXPECT_EQ(outcome.refusal, std::nullopt);

    EXPECT_EQ(times(list()), c.expectedTimes);
    EXPECT_EQ(list().anchor(), c.anchorAfter);
    // The work count follows the list; the weekday's waits for the commit.
    EXPECT_EQ(state->tables.workCount(), list().size());
    EXPECT_EQ(state->tables.currentTable().count(), weekdayCountBefore);
    for (int i = 0; i < list().size(); ++i)
        EXPECT_EQ(list().cell(i, ListColumn::Id), std::to_string(i + 1));
    if (list().size() == before) {
        EXPECT_EQ(outcome.insertedRow, std::nullopt);
        return;
    }
    // The one row that is none of the old rows is the new one.
    int newRow = -1;
    for (int i = 0; i < list().size(); ++i) {
        if (list().cell(i, ListColumn::Time) == "00:00")
            newRow = i;
    }
    ASSERT_NE(newRow, -1);
    EXPECT_EQ(outcome.insertedRow, newRow);
    const ListRow& row = list().row(newRow);
    EXPECT_EQ(row.cell(ListColumn::AmPm), "AM");
    EXPECT_EQ(row.cell(ListColumn::MelodyVoice), "");
    EXPECT_EQ(row.cell(ListColumn::Selection), "0");
    EXPECT_EQ(row.cell(ListColumn::AC), "");
    for (ListColumn ch : {ListColumn::Ch1, ListColumn::Ch2, ListColumn::Ch3, ListColumn::Ch4})
        EXPECT_EQ(row.cell(ch), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertTest,
    testing::Values(
        InsertCase{
            "NothingSelectedAppends", {}, std::nullopt, "07:00 01:00 09:30 00:00", std::nullopt},
        InsertCase{"AnchorOnSecondRowGoesBeforeIt", {1}, 1, "07:00 00:00 01:00 09:30", 2},
        InsertCase{"AnchorDecidesAmongSeveralSelected", {0, 2}, 2, "07:00 01:00 00:00 09:30", 3},
        InsertCase{"AnchorOnFirstRow", {0}, 0, "00:00 07:00 01:00 09:30", 1},
        InsertCase{"SelectionWithoutAnchorInsertsNothing",
                   {1},
                   std::nullopt,
                   "07:00 01:00 09:30",
                   std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SelectionAfterInsert, SelectedRowsMoveWithTheirRows) {
    EXPECT_EQ(selectionAfterInsert({0, 2, 5}, 2), (RowSelection{0, 3, 6}));
    EXPECT_EQ(selectionAfterInsert({0, 1}, 2), (RowSelection{0, 1}));
    EXPECT_EQ(selectionAfterInsert({}, 0), RowSelection{});
}

TEST_F(EventEditingTest, InsertOnlyChangesTheList) {
    ASSERT_EQ(insertEvent(list(), {}, state->tables).refusal, std::nullopt);
    EXPECT_EQ(state->tables.currentTable().count(), 3);
    EXPECT_EQ(list().size(), 4);
}

TEST_F(EventEditingTest, InsertRefusesTheRowAfterTheLastMinuteOfTheDay) {
    list().clear();
    for (int i = 0; i < ScheduleTable::kMaxEvents - 1; ++i)
        list().append(listRow("AM", "00:00"));
    EXPECT_EQ(insertEvent(list(), {}, state->tables).refusal, std::nullopt);
    EXPECT_EQ(list().size(), 1440);

    const std::optional<UserMessage> refused = insertEvent(list(), {}, state->tables).refusal;
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->text, "data is full(1440)");
    EXPECT_EQ(list().size(), 1440);
    EXPECT_EQ(list().cell(1439, ListColumn::Id), "1440");
}

TEST_F(EventEditingTest, DeleteRemovesTheSelectedRowsRenumbersAndCommits) {
    list().setAnchor(2);

    deleteSelectedEvents(list(), {0, 2}, state->tables);

    ASSERT_EQ(list().size(), 1);
    EXPECT_EQ(list().cell(0, ListColumn::Time), "01:00");
    EXPECT_EQ(list().cell(0, ListColumn::Id), "1");
    EXPECT_EQ(list().anchor(), std::nullopt);
    EXPECT_EQ(state->tables.workCount(), 1);
    const ScheduleTable& monday = state->tables.weekday(Weekday::Monday);
    ASSERT_EQ(monday.count(), 1);
    EXPECT_EQ(monday.row(1).Time, std::string(11, ' ') + "13:00");
    EXPECT_EQ(monday.row(1).MelodyVoice, "Voice");
}

TEST_F(EventEditingTest, DeleteWithoutSelectionNeitherDeletesNorCommits) {
    list().setCell(0, ListColumn::AC, "OFF");
    deleteSelectedEvents(list(), {}, state->tables);
    EXPECT_EQ(list().size(), 3);
    EXPECT_EQ(state->tables.currentTable().count(), 3);
    EXPECT_EQ(state->tables.currentTable().row(1).AC, "");
}

TEST_F(EventEditingTest, DeletingEveryRowEmptiesTheWeekday) {
    deleteSelectedEvents(list(), {0, 1, 2}, state->tables);
    EXPECT_TRUE(list().empty());
    EXPECT_EQ(state->tables.currentTable().count(), 0);
    EXPECT_EQ(state->tables.workCount(), 0);
}

} // namespace
