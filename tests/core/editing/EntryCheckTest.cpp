/*
 * Checks what happens to text typed into the Time and Selection cells of the schedule list. Each
 * test builds a small ListRows, passes one text through enterEditorText, then looks both at the
 * returned EntryResult and at the cells, because a refusal has to leave the row untouched and an
 * accepted text has to be stored in its normal form. Time entry is run on both clocks: by default
 * the row's AM/PM decides the half of the day for hours 1 to 11, while on the 24-hour clock the
 * typed hour alone decides. Parameter tables hold the accepted and refused texts, and single tests
 * cover how the stored cells convert back to an event or to the shown time.
 */
#include "core/editing/EntryCheck.h"

#include "ScheduleRows.h"
#include "core/schedule/DisplayText.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

struct TimeCase {
    std::string amPm;
    std::string typed;
    std::string storedAmPm; // empty: refused
    std::string storedTime; // or, when refused, a part of the message
    std::string note = {};  // what the status bar says about the reading
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TimeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << "'" << c.typed << "' on " << c.amPm;
}

// Instantiated below as Typed/TimeEntryCheck, which is why plain TEST cases can use the bare suite
// name without a clash.
class TimeEntryCheck : public testing::TestWithParam<TimeCase> {};

// The row around the check: a refused text must leave AM/PM and Time as they were.
TEST_P(TimeEntryCheck, StoresAValidTimeInTwoDigitFormOrChangesNothing) {
    const TimeCase& c = GetParam();
    ListRows list;
    // No case stores 03:33, so a stored time that matches can't be a leftover of the starting row.
    fillList(list, {listRow(c.amPm, "03:33", "Melody", "1")});
    // A copy, not a reference: the entry below works on the same row, and the refusal branch needs
    // the old cells to compare with.
    const ListRow before = list.row(0);

    const EntryResult result =
        enterEditorText(list, {0, ListColumn::Time, CellAction::OpenEditor}, c.typed);

    if (c.storedAmPm.empty()) {
        // ASSERT rather than EXPECT, as the next line dereferences the optional.
        ASSERT_TRUE(result.refusal.has_value());
        EXPECT_NE(result.refusal->message.find(c.storedTime), std::string::npos)
            << result.refusal->message;
        EXPECT_EQ(list.row(0).cells, before.cells);
    } else {
        EXPECT_EQ(result.refusal, std::nullopt);
        EXPECT_EQ(list.cell(0, ListColumn::AmPm), c.storedAmPm);
        EXPECT_EQ(list.cell(0, ListColumn::Time), c.storedTime);
        // Compared for cases without a note too, so an unexpected note fails. "13:00" on a PM row
        // becomes 01:00 PM silently because AM/PM did not change; "14:5" on an AM row flips it and
        // has to say so.
        EXPECT_EQ(result.note, c.note);
    }
}

// Common to the refusals of form. Numbers that are well formed but out of range are matched by
// "minutes run" or "hours run" instead, so the table also pins which reason is given.
constexpr const char* kNotATime = "is not a time";

// Hours 1 to 11 keep the row's AM/PM, 0 forces AM, and 12 to 23 force PM: "23:59" on AM gives
// 11:59 PM. A number without a separator counts as minutes, so "45" is 00:45 and "60" fails on its
// minutes. One or two digits are accepted on each side, a dot works like a colon, and blanks
// around the text are ignored. An hour with too many digits for an int, such as "99999999999:5",
// is refused as not a time.
INSTANTIATE_TEST_SUITE_P(
    Typed, TimeEntryCheck,
    testing::Values(
        TimeCase{"AM", "14:5", "PM", "02:05", "14:05 read as 02:05 PM"},
        TimeCase{"PM", "7:30", "PM", "07:30"}, TimeCase{"AM", "0:15", "AM", "00:15"},
        TimeCase{"PM", "0:15", "AM", "00:15", "00:15 read as 00:15 AM"},
        TimeCase{"AM", "45", "AM", "00:45"}, TimeCase{"AM", ":7", "AM", "00:07"},
        TimeCase{"AM", "12:30", "PM", "12:30", "12:30 read as 12:30 PM"},
        TimeCase{"PM", "12:30", "PM", "12:30"},
        TimeCase{"AM", "23:59", "PM", "11:59", "23:59 read as 11:59 PM"},
        TimeCase{"PM", "13:00", "PM", "01:00"}, TimeCase{"AM", "11:09", "AM", "11:09"},
        TimeCase{"AM", "5:10", "AM", "05:10"},
        TimeCase{"PM", "0", "AM", "00:00", "00:00 read as 00:00 AM"},
        TimeCase{"AM", "7.30", "AM", "07:30"}, TimeCase{"PM", " 9:05 ", "PM", "09:05"},
        // Refused, with the reason
        TimeCase{"AM", "5:010", "", kNotATime}, TimeCase{"AM", "5:0012", "", kNotATime},
        TimeCase{"AM", "9:005", "", kNotATime}, TimeCase{"AM", "1:2:30", "", kNotATime},
        TimeCase{"AM", "123:00", "", kNotATime}, TimeCase{"AM", "7:", "", kNotATime},
        TimeCase{"AM", "7;30", "", kNotATime}, TimeCase{"AM", "99999999999:5", "", kNotATime},
        TimeCase{"AM", "1O:30", "", kNotATime}, TimeCase{"AM", "8:45 pm", "", kNotATime},
        TimeCase{"AM", "", "", "Type a time"}, TimeCase{"AM", "13:75", "", "minutes run"},
        TimeCase{"AM", "10:75", "", "minutes run"}, TimeCase{"AM", "60", "", "minutes run"},
        TimeCase{"AM", "25:00", "", "hours run"}, TimeCase{"PM", "24:00", "", "hours run"}));

// Goes one step further than the cells, to the 24-hour time of the event made from each row. A
// refused entry would leave 03:33 in the row and fail here as well.
TEST(TimeEntryCheck, TwelveIsNoonAndZeroIsMidnightWhateverTheRow) {
    ListRows list;
    fillList(list, {listRow("AM", "03:33"), listRow("PM", "03:33"), listRow("PM", "03:33")});
    enterEditorText(list, {0, ListColumn::Time, CellAction::OpenEditor}, "12:30");
    enterEditorText(list, {1, ListColumn::Time, CellAction::OpenEditor}, "12:30");
    enterEditorText(list, {2, ListColumn::Time, CellAction::OpenEditor}, "0:15");
    // Event times carry eleven characters ahead of hh:mm, blank for events made from list rows.
    const std::string prefix(11, ' ');
    EXPECT_EQ(eventFromDisplayRow(list.row(0)).Time, prefix + "12:30");
    EXPECT_EQ(eventFromDisplayRow(list.row(1)).Time, prefix + "12:30");
    EXPECT_EQ(eventFromDisplayRow(list.row(2)).Time, prefix + "00:15");
}

// On a 24-hour clock the AM/PM cell is out of sight: it follows the typed
// hour whatever it held, and there is no note about it.
TEST(TimeEntryCheck, OnATwentyFourHourClockEveryHourIsTwentyFourHour) {
    struct Case {
        const char* amPm;
        const char* typed;
        const char* storedAmPm;
        const char* storedTime;
        const char* shown; // on the 24-hour clock
    };
    // Each row starts in the opposite half of the day from the typed hour, so AM/PM has to flip in
    // every case: "7:30" on a PM row is stored as 07:30 AM, and "19:30" on an AM row as 07:30 PM.
    // Converting back with shownTime then has to give the typed hour again.
    for (const Case& c :
         {Case{"PM", "7:30", "AM", "07:30", "07:30"}, Case{"AM", "19:30", "PM", "07:30", "19:30"},
          Case{"PM", "0:05", "AM", "00:05", "00:05"}, Case{"AM", "12:00", "PM", "12:00", "12:00"},
          Case{"PM", "11:59", "AM", "11:59", "11:59"},
          Case{"AM", "23:59", "PM", "11:59", "23:59"}}) {
        ListRows list;
        fillList(list, {listRow(c.amPm, "03:33", "Melody", "1")});
        const EntryResult result =
            enterEditorText(list, {0, ListColumn::Time, CellAction::OpenEditor}, c.typed,
                            ClockMode::TwentyFourHour);
        SCOPED_TRACE(std::string(c.typed) + " on " + c.amPm);
        EXPECT_EQ(result.refusal, std::nullopt);
        // Empty although AM/PM has just changed; on the other clock the same change would bring a
        // note.
        EXPECT_EQ(result.note, "");
        EXPECT_EQ(list.cell(0, ListColumn::AmPm), c.storedAmPm);
        EXPECT_EQ(list.cell(0, ListColumn::Time), c.storedTime);
        EXPECT_EQ(shownTime(list.row(0), ClockMode::TwentyFourHour), c.shown);
    }
    // What is refused on one clock is refused on the other, and changes nothing.
    ListRows list;
    // One list serves all four refused texts, so each of them has to leave the row as the next one
    // expects it.
    fillList(list, {listRow("PM", "03:33", "Melody", "1")});
    for (const char* typed : {"24:00", "7:60", "7:", ""}) {
        EXPECT_TRUE(enterEditorText(list, {0, ListColumn::Time, CellAction::OpenEditor}, typed,
                                    ClockMode::TwentyFourHour)
                        .refusal)
            << typed;
        EXPECT_EQ(list.cell(0, ListColumn::AmPm), "PM");
        EXPECT_EQ(list.cell(0, ListColumn::Time), "03:33");
    }
}

struct SelectionCase {
    std::string sound;
    std::string typed;
    std::string stored; // empty: refused, the old "7" stays
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << "'" << c.typed << "' on sound '" << c.sound << "'";
}

class SelectionEntryCheck : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionEntryCheck, StoresOneToNineHundredNinetyNineOrSaysWhy) {
    const SelectionCase& c = GetParam();
    ListRows list;
    // The sound is part of the case because it decides which numbers are allowed. The old "7" is
    // not a stored result of any case, so it shows reliably whether the cell was written.
    fillList(list, {listRow("AM", "08:00", c.sound, "7")});
    const std::optional<EntryRefusal> refusal =
        enterEditorText(list, {0, ListColumn::Selection, CellAction::OpenEditor}, c.typed).refusal;
    if (c.stored.empty()) {
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->message.find("Selection"), std::string::npos);
        EXPECT_EQ(list.cell(0, ListColumn::Selection), "7");
    } else {
        EXPECT_EQ(refusal, std::nullopt);
        EXPECT_EQ(list.cell(0, ListColumn::Selection), c.stored);
    }
}

// With a sound, 1 to 999 is accepted and leading zeros stay as typed ("007"). Without a sound only
// zero is accepted, and "000" is stored as "0", while "12" is refused. The twenty nines exceed
// even a 64-bit integer and have to be refused, not wrapped into range.
INSTANTIATE_TEST_SUITE_P(
    Typed, SelectionEntryCheck,
    testing::Values(SelectionCase{"Voice", "12", "12"}, SelectionCase{"Melody", "999", "999"},
                    SelectionCase{"Melody", "007", "007"}, SelectionCase{"Melody", "1", "1"},
                    SelectionCase{"", "0", "0"}, SelectionCase{"", "000", "0"},
                    SelectionCase{"", "12", ""}, SelectionCase{"Voice", "0", ""},
                    SelectionCase{"Voice", "000", ""}, SelectionCase{"Voice", "1000", ""},
                    SelectionCase{"Voice", "1200", ""}, SelectionCase{"Voice", "", ""},
                    SelectionCase{"Voice", "12:3", ""}, SelectionCase{"Voice", "12abc", ""},
                    SelectionCase{"", "1200", ""},
                    SelectionCase{"Voice", "99999999999999999999", ""}));

// An absent refusal does not prove that something was stored: another column, a row past the end
// and row -1 are all ignored without a message. Callers can't take a missing refusal as a sign
// that the list changed.
TEST(EditorEntry, OnlyTimeAndSelectionOfAnExistingRowAreStored) {
    ListRows list;
    fillList(list, {listRow("AM", "07:00", "Melody", "1", "ON")});
    const ListRow before = list.row(0);
    EXPECT_EQ(enterEditorText(list, {0, ListColumn::AC, CellAction::Changed}, "15").refusal,
              std::nullopt);
    EXPECT_EQ(enterEditorText(list, {1, ListColumn::Time, CellAction::OpenEditor}, "8:00").refusal,
              std::nullopt);
    EXPECT_EQ(enterEditorText(list, {-1, ListColumn::Time, CellAction::OpenEditor}, "8:00").refusal,
              std::nullopt);
    EXPECT_EQ(list.row(0).cells, before.cells);
}

} // namespace
