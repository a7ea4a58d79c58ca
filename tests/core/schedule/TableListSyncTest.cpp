/*
 * Checks the way from stored schedule events to the texts of a list row and back, first for single
 * rows and then for a whole weekday. A stored time has eleven characters before a 24-hour "HH:MM",
 * while a row holds a twelve-hour time with AM or PM in a cell of its own. The weekday tests fill
 * a table, reload the list from the current weekday, edit the list and commit it, in that order.
 */
#include "core/schedule/TableListSync.h"
#include "core/editing/Clipboard.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/DisplayText.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qm530;

namespace {

// As long as a date and a space, such as "2024-03-05 ", so the hour starts at index 11 whether a
// time carries blanks or a date.
const std::string kPrefix(11, ' ');

// The channel text goes into the first channel only; the other three stay "0".
ScheduleEvent event(std::string time, std::string sound = "Melody", std::string channel = "0") {
    return {kPrefix + std::move(time), std::move(sound), "1", "", channel, "0", "0", "0"};
}

struct ShowCase {
    std::string storedTime;
    std::string amPm;
    std::string shownTime;
    std::string shownOn24HourClock;
};

class ShowTime : public testing::TestWithParam<ShowCase> {};

TEST_P(ShowTime, ConvertsTheStoredHourToTwelveHourForm) {
    const ShowCase& c = GetParam();
    // The time is replaced as a whole because some cases have a date, or too few characters, where
    // the blank prefix would be.
    ScheduleEvent e = event("");
    e.Time = c.storedTime;
    const ListRow row = displayRowFromEvent(e, 3);
    EXPECT_EQ(row.cell(ListColumn::Id), "3");
    EXPECT_EQ(row.cell(ListColumn::AmPm), c.amPm);
    EXPECT_EQ(row.cell(ListColumn::Time), c.shownTime);
    EXPECT_EQ(shownTime(row, ClockMode::TwelveHour), c.shownTime);
    // The 24-hour text has to be worked out from two cells: "PM" and "01:05" give "13:05".
    EXPECT_EQ(shownTime(row, ClockMode::TwentyFourHour), c.shownOn24HourClock);
}

// Hours above 12 lose 12 and keep two digits, so 20:15 becomes 08:15 PM. Noon stays 12:00 PM, and
// half past midnight stays 00:30 AM rather than 12:30. A text too short to reach the hour gives an
// empty time cell and AM, and one whose hour is not a number is shown as it is.
INSTANTIATE_TEST_SUITE_P(Hours, ShowTime,
                         testing::Values(ShowCase{kPrefix + "13:05", "PM", "01:05", "13:05"},
                                         ShowCase{kPrefix + "00:30", "AM", "00:30", "00:30"},
                                         ShowCase{kPrefix + "11:59", "AM", "11:59", "11:59"},
                                         ShowCase{kPrefix + "12:00", "PM", "12:00", "12:00"},
                                         ShowCase{kPrefix + "20:15", "PM", "08:15", "20:15"},
                                         ShowCase{kPrefix + "23:59", "PM", "11:59", "23:59"},
                                         ShowCase{"2024-03-05 07:45:00", "AM", "07:45", "07:45"},
                                         ShowCase{"2024-03-05 13:45:00", "PM", "01:45", "13:45"},
                                         ShowCase{"short", "AM", "", ""},
                                         ShowCase{kPrefix + "ab:cd", "AM", "ab:cd", "ab:cd"}));

struct CommitCase {
    std::string amPm;
    std::string shownTime;
    std::string storedTime;
};

class CommitTime : public testing::TestWithParam<CommitCase> {};

TEST_P(CommitTime, StoresTwentyFourHourTimeAfterTheElevenSpacePrefix) {
    const CommitCase& c = GetParam();
    // Starts from a valid row, so that only the two cells set next decide the stored time.
    ListRow row = displayRowFromEvent(event("00:00"), 1);
    row.cell(ListColumn::AmPm) = c.amPm;
    row.cell(ListColumn::Time) = c.shownTime;
    EXPECT_EQ(eventFromDisplayRow(row).Time, kPrefix + c.storedTime);
    // A 24-hour clock shows the hour the row stores; a 12-hour one, the cell.
    EXPECT_EQ(shownTime(row, ClockMode::TwentyFourHour), c.storedTime);
    EXPECT_EQ(shownTime(row, ClockMode::TwelveHour), c.shownTime);
}

// PM adds 12 to hours below 12, so 09:10 is stored as 21:10 and 00:00 as 12:00, while 12:30 PM
// stays. AM turns 12:30 into 00:30. "1:5" lacks the two-digit form and is stored as typed, without
// the 12 that PM would add.
INSTANTIATE_TEST_SUITE_P(
    Hours, CommitTime,
    testing::Values(CommitCase{"PM", "01:05", "13:05"}, CommitCase{"PM", "00:00", "12:00"},
                    CommitCase{"PM", "12:30", "12:30"}, CommitCase{"PM", "08:00", "20:00"},
                    CommitCase{"PM", "09:10", "21:10"}, CommitCase{"PM", "11:45", "23:45"},
                    CommitCase{"AM", "07:30", "07:30"}, CommitCase{"AM", "12:30", "00:30"},
                    CommitCase{"PM", "1:5", "1:5"}));

TEST(DisplayText, ChannelsShowOnOrEmptyAndStoreOneOrZero) {
    ScheduleEvent e = event("08:00", "Voice", "1");
    // Neither "1" nor "0": it shows as an empty cell and therefore comes back as "0", so the round
    // trip does not keep the odd text.
    e.ch2 = "x";
    const ListRow row = displayRowFromEvent(e, 1);
    EXPECT_EQ(row.cell(ListColumn::Ch1), "ON");
    EXPECT_EQ(row.cell(ListColumn::Ch2), "");
    const ScheduleEvent back = eventFromDisplayRow(row);
    EXPECT_EQ(back.ch1, "1");
    EXPECT_EQ(back.ch2, "0");
    EXPECT_EQ(back.MelodyVoice, "Voice");
}

TEST(DisplayText, FillingUsedStorageGivesTheSameTextsAsBuildingAfresh) {
    // Every field is filled, and the time is an afternoon one, so a field that is not overwritten
    // later shows up as a difference.
    ScheduleEvent previous{"2024-03-05 23:45:00", "Voice", "12345", "OFF", "1", "1", "1", "1"};
    std::vector<ScheduleEvent> events{
        event("13:05"),
        event("00:30", "", "1"),
        {"2024-03-05 07:45:00", "Melody", "7", "ON", "1", "0", "x", "1"},
        {"short", "", "", "", "", "", "", ""}};
    for (const ScheduleEvent& e : events) {
        // The used row begins with the previous event's texts and number 99; after it is filled,
        // its cells must equal those of a new row.
        ListRow used = displayRowFromEvent(previous, 99);
        showEventInRow(e, 4, used);
        const ListRow fresh = displayRowFromEvent(e, 4);
        EXPECT_EQ(used.cells, fresh.cells) << e.Time;

        ScheduleEvent stored = previous;
        storeDisplayRow(fresh, stored);
        EXPECT_EQ(stored, eventFromDisplayRow(fresh)) << e.Time;

        ScheduleEvent fromClip = previous;
        // A row that passes through the clipboard form must store the same event as the list row
        // it was taken from.
        storeClipRow(clipRowOf(fresh), fromClip);
        EXPECT_EQ(fromClip, eventFromDisplayRow(fresh)) << e.Time;

        // The texts the encoder reads without a store are those stored.
        std::string time = previous.Time;
        // The time buffer still holds the previous event's time here and is passed on to the
        // second call as well, so neither result may depend on its old content.
        EXPECT_EQ(storedTextsOf(fresh, time), textsOf(stored)) << e.Time;
        const ClipBuffer::Row clipRow = clipRowOf(fresh);
        EXPECT_EQ(storedTextsOf(clipRow, time), textsOf(stored)) << e.Time;
    }
}

class TableListSyncTest : public testing::Test {
protected:
    // The test framework builds a new fixture for each test, so no table or list content carries
    // over.
    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

TEST_F(TableListSyncTest, ReloadShowsTheCurrentWeekdayAndCommitStoresItBack) {
    ScheduleTable& tuesday = state->tables.weekday(Weekday::Tuesday);
    tuesday.row(1) = event("13:05");
    tuesday.row(2) = event("07:00", "Voice", "1");
    tuesday.setCount(2);
    // Must come before the reload, which is given no weekday and takes the current one.
    state->tables.setCurrent(Weekday::Tuesday);

    reloadShownWeekday(state->tables, state->list);
    // Stops the test here if rows are missing, since the next lines read cells 0 and 1. List rows
    // count from 0 and table rows from 1, so list row 1 is table row 2.
    ASSERT_EQ(state->list.size(), 2);
    EXPECT_EQ(state->list.cell(0, ListColumn::Time), "01:05");
    EXPECT_EQ(state->list.cell(1, ListColumn::Ch1), "ON");

    // Only the AM/PM cell changes, which is enough to turn the stored 07:00 into 19:00.
    state->list.setCell(1, ListColumn::AmPm, "PM");
    commitList(state->list, state->tables);
    EXPECT_EQ(tuesday.count(), 2);
    EXPECT_EQ(tuesday.row(2).Time, kPrefix + "19:00");
    // The unedited row was converted too, from 13:05 to 01:05 PM and back, and must come out
    // equal.
    EXPECT_EQ(tuesday.row(1), event("13:05"));
    EXPECT_EQ(state->tables.weekday(Weekday::Monday).count(), 0);
}

TEST_F(TableListSyncTest, CommittingAnEmptyListLeavesTheWeekdayEmpty) {
    ScheduleTable& monday = state->tables.weekday(Weekday::Monday);
    monday.row(1) = event("08:00");
    monday.setCount(1);
    // No weekday is set first: the test relies on Monday being current in a new state.
    reloadShownWeekday(state->tables, state->list);
    state->list.clear();

    commitList(state->list, state->tables);
    EXPECT_EQ(monday.count(), 0);
    EXPECT_EQ(state->tables.workCount(), 0);
}

TEST_F(TableListSyncTest, ClearAllWeekdaysEmptiesCountsAndList) {
    // Only the counts are raised, no rows are written; the reload then gives the list something to
    // lose as well.
    for (Weekday day : kAllWeekdays)
        state->tables.weekday(day).setCount(5);
    reloadShownWeekday(state->tables, state->list);
    state->clearAllWeekdays();
    for (Weekday day : kAllWeekdays)
        EXPECT_EQ(state->tables.weekday(day).count(), 0);
    EXPECT_TRUE(state->list.empty());
}

} // namespace
