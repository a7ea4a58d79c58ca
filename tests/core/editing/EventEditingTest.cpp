/*
 * Checks inserting and deleting events in the schedule list and how far each change travels. The
 * list is the working copy; commitList writes it to the current weekday's table, and the tables
 * also keep a work count that follows the list. Inserting changes the list and the work count but
 * leaves the weekday table alone, while deleting selected rows commits at once. The fixture
 * therefore starts with list and weekday table in step, so that a later difference shows whether a
 * commit took place. The conversion from a row's 12-hour cells to a minute of the day is tested
 * separately.
 */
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
    // The commit matters: it gives the weekday table three events to begin with, and the tests
    // compare against that count to tell a list change from a committed one.
    void SetUp() override {
        fillList(list(),
                 {listRow("AM", "07:00", "Melody", "1"), listRow("PM", "01:00", "Voice", "2"),
                  listRow("AM", "09:30", "", "0", "ON")});
        commitList(list(), state->tables);
    }
    ListRows& list() { return state->list; }

    // GoogleTest builds a new fixture for each test, so no list, anchor or table content carries
    // over.
    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

// The name becomes part of the test's name through the generator at the end of the table, so it
// has to be unique there and made of letters, digits or underscores only.
struct InsertCase {
    const char* name;
    std::vector<ListRow> rows;
    std::optional<int> current;
    std::string expectedTimes; // Time column afterwards
    int insertedRow;
    std::string insertedAmPm; // the new row's AM/PM
};

void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << c.name;
}

// EventEditingTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class InsertTest : public EventEditingTest, public testing::WithParamInterface<InsertCase> {};

TEST_P(InsertTest, PlacesTheRowAfterTheCurrentOneAtTheNextFreeMinute) {
    const InsertCase& c = GetParam();
    // Clears the list only. The weekday table keeps the three events from SetUp, so its count
    // would visibly change if the insert committed.
    list().clear();
    for (const ListRow& row : c.rows)
        list().append(row);
    list().renumber();
    list().setAnchor(c.current);
    // Read back instead of using c.current, since one case sets 5 on a list with a single row and
    // the test only asks that the insert leaves the anchor alone.
    const std::optional<int> anchorBefore = list().anchor();
    const int weekdayCountBefore = state->tables.currentTable().count();

    const InsertOutcome outcome = insertEvent(list(), c.current, state->tables);

    EXPECT_EQ(outcome.refusal, std::nullopt);
    // The value is used as a row index further down, so a wrong one has to end the test here.
    ASSERT_EQ(outcome.insertedRow, c.insertedRow);
    EXPECT_EQ(times(list()), c.expectedTimes);
    // The anchor keeps its row; the work count follows the list, the
    // weekday's waits for the commit.
    EXPECT_EQ(list().anchor(), anchorBefore);
    EXPECT_EQ(state->tables.workCount(), list().size());
    EXPECT_EQ(state->tables.currentTable().count(), weekdayCountBefore);
    // Ids count from 1 without gaps, so the rows behind the inserted one have to be renumbered
    // too.
    for (int i = 0; i < list().size(); ++i)
        EXPECT_EQ(list().cell(i, ListColumn::Id), std::to_string(i + 1));
    // A new event has a time but no sound, AC or channels; its Selection is "0", not empty.
    const ListRow& row = list().row(c.insertedRow);
    EXPECT_EQ(row.cell(ListColumn::AmPm), c.insertedAmPm);
    EXPECT_EQ(row.cell(ListColumn::MelodyVoice), "");
    EXPECT_EQ(row.cell(ListColumn::Selection), "0");
    EXPECT_EQ(row.cell(ListColumn::AC), "");
    for (ListColumn ch : {ListColumn::Ch1, ListColumn::Ch2, ListColumn::Ch3, ListColumn::Ch4})
        EXPECT_EQ(row.cell(ch), "");
}

// The search starts one minute after the current row and goes on until no row has that minute.
// After 08:00 with 08:01 and 08:02 taken further down, the result is 08:03, placed right behind
// the current row; the list is not sorted. From 11:59 PM, minute 1439, it wraps to 0, which is
// taken in that case, and so ends at 00:01. A row whose time can't be read, such as "7h", starts
// the search at midnight.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertTest,
    testing::Values(
        InsertCase{"EmptyListStartsAtMidnight", {}, std::nullopt, "00:00", 0, "AM"},
        InsertCase{"AfterTheCurrentRow",
                   {listRow("AM", "07:00", "Melody"), listRow("AM", "09:30", "Voice")},
                   0,
                   "07:00 07:01 09:30",
                   1,
                   "AM"},
        InsertCase{"AfterTheLastRow",
                   {listRow("AM", "07:00", "Melody"), listRow("AM", "09:30", "Voice")},
                   1,
                   "07:00 09:30 09:31",
                   2,
                   "AM"},
        InsertCase{"NoCurrentRowAppendsAfterTheLastRow",
                   {listRow("AM", "07:00", "Melody"), listRow("AM", "09:30", "Voice")},
                   std::nullopt,
                   "07:00 09:30 09:31",
                   2,
                   "AM"},
        InsertCase{"ACurrentRowPastTheListAppends",
                   {listRow("AM", "07:00", "Melody")},
                   5,
                   "07:00 07:01",
                   1,
                   "AM"},
        // Any row of the list holds a minute, wherever it stands.
        InsertCase{"SkipsMinutesThatAnyRowHas",
                   {listRow("AM", "08:00"), listRow("AM", "11:00"), listRow("AM", "08:01"),
                    listRow("AM", "08:02")},
                   0,
                   "08:00 08:03 11:00 08:01 08:02",
                   1,
                   "AM"},
        InsertCase{"ThroughNoonIntoTheAfternoon",
                   {listRow("AM", "11:59", "Melody")},
                   0,
                   "11:59 12:00",
                   1,
                   "PM"},
        InsertCase{
            "AfterAnAfternoonRow", {listRow("PM", "03:15", "Voice")}, 0, "03:15 03:16", 1, "PM"},
        InsertCase{"PastMidnightWrapsToTheMorning",
                   {listRow("AM", "00:00"), listRow("PM", "11:59")},
                   1,
                   "00:00 11:59 00:01",
                   2,
                   "AM"},
        InsertCase{"AfterARowWithoutATimeStartsAtMidnight",
                   {listRow("AM", "00:00"), listRow("AM", "7h")},
                   1,
                   "00:00 7h 00:01",
                   2,
                   "AM"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MinuteOfRow, ReadsTheTwelveHourClock) {
    EXPECT_EQ(minuteOfRow(listRow("AM", "00:00")), 0);
    EXPECT_EQ(minuteOfRow(listRow("AM", "12:30")), 30); // 12 AM is midnight
    // Noon is not shifted by another twelve hours: 12:30 PM is minute 750, and the last minute of
    // the day is 23 * 60 + 59 = 1439.
    EXPECT_EQ(minuteOfRow(listRow("PM", "12:30")), 12 * 60 + 30);
    EXPECT_EQ(minuteOfRow(listRow("PM", "11:59")), 1439);
    // An empty time and minutes above 59 give no value, so a caller can tell them from midnight,
    // which is 0.
    EXPECT_EQ(minuteOfRow(listRow("AM", "")), std::nullopt);
    EXPECT_EQ(minuteOfRow(listRow("AM", "07:75")), std::nullopt);
}

TEST_F(EventEditingTest, InsertOnlyChangesTheList) {
    // The empty braces stand for no current row, so the new row goes to the end.
    ASSERT_EQ(insertEvent(list(), {}, state->tables).refusal, std::nullopt);
    EXPECT_EQ(state->tables.currentTable().count(), 3);
    EXPECT_EQ(list().size(), 4);
}

// The 1439 starting rows all share 00:00, so nearly every minute is still free when the second
// insert is refused. That shows the limit is the number of rows, not a lack of free minutes.
TEST_F(EventEditingTest, InsertRefusesTheRowAfterTheLastMinuteOfTheDay) {
    list().clear();
    for (int i = 0; i < ScheduleTable::kMaxEvents - 1; ++i)
        list().append(listRow("AM", "00:00"));
    EXPECT_EQ(insertEvent(list(), {}, state->tables).refusal, std::nullopt);
    EXPECT_EQ(list().size(), 1440);

    const std::optional<UserMessage> refused = insertEvent(list(), {}, state->tables).refusal;
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->text, "data is full(1440)");
    // The refused insert has to leave the full list at its size.
    EXPECT_EQ(list().size(), 1440);
    EXPECT_EQ(list().cell(1439, ListColumn::Id), "1440");
}

TEST_F(EventEditingTest, DeleteRemovesTheSelectedRowsRenumbersAndCommits) {
    // The anchor is put on a row that is about to go; afterwards it has to be empty, not point
    // past the shortened list.
    list().setAnchor(2);

    deleteSelectedEvents(list(), {0, 2}, state->tables);

    ASSERT_EQ(list().size(), 1);
    EXPECT_EQ(list().cell(0, ListColumn::Time), "01:00");
    EXPECT_EQ(list().cell(0, ListColumn::Id), "1");
    EXPECT_EQ(list().anchor(), std::nullopt);
    EXPECT_EQ(state->tables.workCount(), 1);
    // A new ScheduleState has Monday as its current weekday, which is where the delete commits.
    const ScheduleTable& monday = state->tables.weekday(Weekday::Monday);
    ASSERT_EQ(monday.count(), 1);
    // Table rows count from 1, list rows from 0. The remaining 01:00 PM row is stored on the
    // 24-hour clock.
    EXPECT_EQ(monday.row(1).Time, std::string(11, ' ') + "13:00");
    EXPECT_EQ(monday.row(1).MelodyVoice, "Voice");
}

TEST_F(EventEditingTest, DeleteWithoutSelectionNeitherDeletesNorCommits) {
    // An edit that is not committed serves as a marker: if the empty delete committed anyway, OFF
    // would turn up in the weekday's first event.
    list().setCell(0, ListColumn::AC, "OFF");
    deleteSelectedEvents(list(), {}, state->tables);
    EXPECT_EQ(list().size(), 3);
    EXPECT_EQ(state->tables.currentTable().count(), 3);
    EXPECT_EQ(state->tables.currentTable().row(1).AC, "");
}

// Deleting everything has to commit an empty table as well, not leave the old events in the
// weekday.
TEST_F(EventEditingTest, DeletingEveryRowEmptiesTheWeekday) {
    deleteSelectedEvents(list(), {0, 1, 2}, state->tables);
    EXPECT_TRUE(list().empty());
    EXPECT_EQ(state->tables.currentTable().count(), 0);
    EXPECT_EQ(state->tables.workCount(), 0);
}

} // namespace
