/*
 * Checks what the keyboard and mouse do to a cell of the schedule list. changeCell, typeIntoCell
 * and clearCell work on a single ListRow and return a CellAction: the cell took a value, an editor
 * is needed, or nothing happens. modifyCell and doubleClickCell work on a ListRows, first deciding
 * from selection, anchor or hit row whether a cell is meant at all, and they return a CellEdit or
 * nullopt. tabStep only computes the next position and needs no list. Most rules stand as rows in
 * the case tables.
 */
#include "core/editing/CellEditing.h"

#include "ScheduleRows.h"
#include "core/schedule/DisplayText.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

// One step of changeCell: the text of the cell before and after, and the action returned.
struct ChangeCase {
    ListColumn column;
    std::string before;
    std::string after;
    CellAction action;
};

// A case has no name of its own, so the column and both texts identify it in a failure.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << "column " << static_cast<int>(c.column) << " '" << c.before << "' -> '" << c.after
        << "'";
}

class ChangeCell : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeCell, MovesTheCellToItsNextValueOrAsksForTheEditor) {
    const ChangeCase& c = GetParam();
    // 07:00 is chosen with care: at twelve o'clock an AM/PM change also rewrites the Time cell,
    // and the check that the other cells stay the same would fail.
    ListRow row = listRow("AM", "07:00", "Melody", "5", "ON", "1010");
    row.cell(ListColumn::Id) = "4";
    // Set after the base row so that the case decides the text of its own cell; the copy that
    // follows is then the state before the call.
    row.cell(c.column) = c.before;
    const ListRow untouched = row;

    EXPECT_EQ(changeCell(row, c.column), c.action);

    EXPECT_EQ(row.cell(c.column), c.after);
    // A change must stay within its column, so the rest of the row is compared cell by cell.
    for (int col = 0; col < kListColumnCount; ++col) {
        if (col != static_cast<int>(c.column)) {
            EXPECT_EQ(row.cells[static_cast<std::size_t>(col)],
                      untouched.cells[static_cast<std::size_t>(col)]);
        }
    }
}

// Odd texts are where the columns differ. In AM/PM, "am" becomes AM. A sound or AC text outside
// the cycle, such as "melody" or "On", stays as it is but still counts as Changed. In a channel
// anything but ON is taken as off, so "1" becomes ON.
INSTANTIATE_TEST_SUITE_P(
    Columns, ChangeCell,
    testing::Values(ChangeCase{ListColumn::Id, "4", "4", CellAction::Nothing},
                    ChangeCase{ListColumn::AmPm, "AM", "PM", CellAction::Changed},
                    ChangeCase{ListColumn::AmPm, "PM", "AM", CellAction::Changed},
                    ChangeCase{ListColumn::AmPm, "am", "AM", CellAction::Changed},
                    ChangeCase{ListColumn::Time, "07:00", "07:00", CellAction::OpenEditor},
                    ChangeCase{ListColumn::Selection, "5", "5", CellAction::OpenEditor},
                    ChangeCase{ListColumn::MelodyVoice, "Melody", "Voice", CellAction::Changed},
                    ChangeCase{ListColumn::MelodyVoice, "Voice", "", CellAction::Changed},
                    ChangeCase{ListColumn::MelodyVoice, "", "Melody", CellAction::Changed},
                    ChangeCase{ListColumn::MelodyVoice, "melody", "melody", CellAction::Changed},
                    ChangeCase{ListColumn::AC, "ON", "OFF", CellAction::Changed},
                    ChangeCase{ListColumn::AC, "OFF", "", CellAction::Changed},
                    ChangeCase{ListColumn::AC, "", "ON", CellAction::Changed},
                    ChangeCase{ListColumn::AC, "On", "On", CellAction::Changed},
                    ChangeCase{ListColumn::Ch1, "ON", "", CellAction::Changed},
                    ChangeCase{ListColumn::Ch2, "", "ON", CellAction::Changed},
                    ChangeCase{ListColumn::Ch3, "1", "ON", CellAction::Changed},
                    ChangeCase{ListColumn::Ch4, "ON", "", CellAction::Changed}));

TEST(ChangeCellCycles, ReturnToTheStartingValue) {
    ListRow row = listRow("AM", "00:00");
    // A channel has two states, so two changes on an empty cell must end at empty again.
    for (ListColumn column : {ListColumn::Ch1, ListColumn::Ch4}) {
        changeCell(row, column);
        changeCell(row, column);
        EXPECT_EQ(row.cell(column), "");
    }
    std::string seen;
    // The cycle has three values; the fourth change shows that it starts over and does not stop at
    // the empty one.
    for (int i = 0; i < 4; ++i) {
        changeCell(row, ListColumn::MelodyVoice);
        seen += "[" + row.cell(ListColumn::MelodyVoice) + "]";
    }
    EXPECT_EQ(seen, "[Melody][Voice][][Melody]");
}

// The change to PM carries the hour along, 00:00 AM to 12:00 PM. The stored time is in twenty-four
// hour form behind eleven spaces.
TEST(ChangeCellCycles, NewRowToggledToPmIsStoredAsNoon) {
    ListRow row = listRow("AM", "00:00");
    changeCell(row, ListColumn::AmPm);
    EXPECT_EQ(eventFromDisplayRow(row).Time, std::string(11, ' ') + "12:00");
}

// A key typed on a cell: the texts of the row before (AM/PM, Time, the cell)
// and after, and whether the cell took the key.
struct TypedKeyCase {
    const char* name;
    ListColumn column;
    std::string before;
    char key;
    std::string after;
    CellAction action;
    // Typing can also change the Time cell, so it has its own expected text. The default fits the
    // 07:00 base row, whose hour an AM/PM key does not move.
    std::string timeAfter = "07:00";
};

void PrintTo(const TypedKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class TypeIntoCell : public testing::TestWithParam<TypedKeyCase> {};

TEST_P(TypeIntoCell, SetsTheValueTheKeyNames) {
    const TypedKeyCase& c = GetParam();
    ListRow row = listRow("AM", "07:00", "Melody", "5", "ON", "1010");
    row.cell(c.column) = c.before;
    // Built from the row before the call, so the final comparison also covers the cells that must
    // not change. Time is set last: in a case on the Time column, after and timeAfter have to
    // agree.
    ListRow expected = row;
    expected.cell(c.column) = c.after;
    expected.cell(ListColumn::Time) = c.timeAfter;

    EXPECT_EQ(typeIntoCell(row, c.column, c.key), c.action);

    EXPECT_EQ(row.cells, expected.cells);
}

// A letter or digit sets its value whatever the cell held, in either letter case, and even
// replaces odd texts. Naming the value already there still returns Changed, as in AmByAKeepsAm.
// Space takes the next step of the cycle instead, for example Voice to empty. A key without a
// meaning in the column returns Nothing, and so does any key tried on Time, Selection or Id.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypeIntoCell,
    testing::Values(
        TypedKeyCase{"MelodyByM", ListColumn::MelodyVoice, "", 'm', "Melody", CellAction::Changed},
        TypedKeyCase{"VoiceByShiftV", ListColumn::MelodyVoice, "Melody", 'V', "Voice",
                     CellAction::Changed},
        TypedKeyCase{"MelodyOverAnOddText", ListColumn::MelodyVoice, "melody", 'm', "Melody",
                     CellAction::Changed},
        TypedKeyCase{"SpaceCyclesTheSound", ListColumn::MelodyVoice, "Voice", ' ', "",
                     CellAction::Changed},
        TypedKeyCase{"OtherLetterOnSound", ListColumn::MelodyVoice, "Voice", 'o', "Voice",
                     CellAction::Nothing},
        TypedKeyCase{"AcOnByO", ListColumn::AC, "", 'o', "ON", CellAction::Changed},
        TypedKeyCase{"AcOffByF", ListColumn::AC, "ON", 'f', "OFF", CellAction::Changed},
        TypedKeyCase{"SpaceCyclesTheAc", ListColumn::AC, "OFF", ' ', "", CellAction::Changed},
        TypedKeyCase{"DigitOnAc", ListColumn::AC, "ON", '1', "ON", CellAction::Nothing},
        TypedKeyCase{"ChannelOnByOne", ListColumn::Ch2, "", '1', "ON", CellAction::Changed},
        TypedKeyCase{"ChannelOffByZero", ListColumn::Ch1, "ON", '0', "", CellAction::Changed},
        TypedKeyCase{"SpaceTogglesAChannel", ListColumn::Ch3, "ON", ' ', "", CellAction::Changed},
        TypedKeyCase{"LetterOnAChannel", ListColumn::Ch4, "", 'o', "", CellAction::Nothing},
        TypedKeyCase{"PmByP", ListColumn::AmPm, "AM", 'p', "PM", CellAction::Changed},
        TypedKeyCase{"AmByAKeepsAm", ListColumn::AmPm, "AM", 'a', "AM", CellAction::Changed},
        TypedKeyCase{"AmByAOverAnOddText", ListColumn::AmPm, "am", 'a', "AM", CellAction::Changed},
        TypedKeyCase{"DigitOnAmPm", ListColumn::AmPm, "AM", '1', "AM", CellAction::Nothing},
        TypedKeyCase{"NothingTypesIntoTheTime", ListColumn::Time, "07:00", ' ', "07:00",
                     CellAction::Nothing},
        TypedKeyCase{"NothingTypesIntoTheSelection", ListColumn::Selection, "5", '1', "5",
                     CellAction::Nothing},
        TypedKeyCase{"NothingTypesIntoTheId", ListColumn::Id, "", 'm', "", CellAction::Nothing}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// P on a twelve o'clock AM row carries the hour along as the toggle does:
// 00 AM (midnight) becomes 12 PM (noon), and A takes it back.
TEST(TypeIntoCellAmPm, CarriesTheTwelveOClockHour) {
    ListRow row = listRow("AM", "00:30");
    EXPECT_EQ(typeIntoCell(row, ListColumn::AmPm, 'p'), CellAction::Changed);
    EXPECT_EQ(row.cell(ListColumn::Time), "12:30");
    // A second P finds the row already at PM. The hour must move only when the half of the day
    // changes, so 12:30 stays.
    EXPECT_EQ(typeIntoCell(row, ListColumn::AmPm, 'p'), CellAction::Changed);
    EXPECT_EQ(row.cell(ListColumn::Time), "12:30");
    EXPECT_EQ(typeIntoCell(row, ListColumn::AmPm, 'a'), CellAction::Changed);
    EXPECT_EQ(row.cell(ListColumn::Time), "00:30");
    EXPECT_EQ(row.cell(ListColumn::AmPm), "AM");
}

// Sound, AC and channels have an empty value to go back to. AM/PM, Time, Selection and Id keep
// their text, and the call returns Nothing.
TEST(ClearCell, EmptiesTheFixedValueCellsOnly) {
    for (ListColumn column :
         {ListColumn::MelodyVoice, ListColumn::AC, ListColumn::Ch1, ListColumn::Ch4}) {
        ListRow row = listRow("AM", "07:00", "Voice", "5", "OFF", "1111");
        EXPECT_EQ(clearCell(row, column), CellAction::Changed);
        EXPECT_EQ(row.cell(column), "");
    }
    for (ListColumn column :
         {ListColumn::Id, ListColumn::AmPm, ListColumn::Time, ListColumn::Selection}) {
        ListRow row = listRow("PM", "07:00", "Voice", "5", "OFF", "1111");
        // Gives the Id cell a text, so that clearing it by mistake would show in the comparison.
        row.cell(ListColumn::Id) = "3";
        const ListRow untouched = row;
        EXPECT_EQ(clearCell(row, column), CellAction::Nothing);
        EXPECT_EQ(row.cells, untouched.cells);
    }
}

// One Tab step, or one step back when forward is false. An empty target means the step leaves the
// list.
struct TabCase {
    const char* name;
    CellPosition from;
    bool forward;
    std::optional<CellPosition> to;
};

void PrintTo(const TabCase& c, std::ostream* os) {
    *os << c.name;
}

class TabStep : public testing::TestWithParam<TabCase> {};

TEST_P(TabStep, MovesOverTheEditableCellsRowByRow) {
    const TabCase& c = GetParam();
    // Rows count from 0, so 2 is the last one in the cases below.
    constexpr int kRows = 3;
    EXPECT_EQ(tabStep(c.from, kRows, c.forward), c.to);
}

// AM/PM is the first stop of a row and Ch4 the last. Id is never a stop but may be a start:
// forward it leads to AM/PM of its own row, back to Ch4 of the row above. At both ends of the list
// there is no wrap to the other end.
INSTANTIATE_TEST_SUITE_P(
    Steps, TabStep,
    testing::Values(
        TabCase{
            "TimeToSound", {1, ListColumn::Time}, true, CellPosition{1, ListColumn::MelodyVoice}},
        TabCase{"SoundBackToTime",
                {1, ListColumn::MelodyVoice},
                false,
                CellPosition{1, ListColumn::Time}},
        TabCase{"IdToAmPm", {0, ListColumn::Id}, true, CellPosition{0, ListColumn::AmPm}},
        TabCase{
            "EndOfRowToTheNextRow", {0, ListColumn::Ch4}, true, CellPosition{1, ListColumn::AmPm}},
        TabCase{"StartOfRowToThePreviousRow",
                {2, ListColumn::AmPm},
                false,
                CellPosition{1, ListColumn::Ch4}},
        TabCase{
            "IdBackToThePreviousRow", {1, ListColumn::Id}, false, CellPosition{0, ListColumn::Ch4}},
        TabCase{"PastTheLastCell", {2, ListColumn::Ch4}, true, std::nullopt},
        TabCase{"BeforeTheFirstCell", {0, ListColumn::AmPm}, false, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class EditCellTest : public testing::Test {
protected:
    void SetUp() override {
        // The two rows differ in their sound, so a change made to the wrong row gives a different
        // text.
        fillList(list, {listRow("AM", "07:00", "Melody", "1"), listRow("AM", "08:00", "", "0")});
    }
    ListRows list;
};

// The selection holds row 0 while the anchor is row 1, and the anchor row is the one changed. The
// selection only has to be non-empty. Had row 0 been changed instead, its Melody would have become
// Voice.
TEST_F(EditCellTest, ModifyChangesTheEditColumnOfTheAnchorRow) {
    const RowSelection selection{0};
    list.setAnchor(1);
    EXPECT_EQ(modifyCell(list, selection, ListColumn::MelodyVoice),
              (CellEdit{1, ListColumn::MelodyVoice, CellAction::Changed}));
    EXPECT_EQ(list.cell(1, ListColumn::MelodyVoice), "Melody");
    EXPECT_EQ(list.cell(0, ListColumn::MelodyVoice), "Melody");

    // Time and Id leave the text alone but still return the cell, so the caller learns where to
    // open an editor or that there is nothing to do.
    EXPECT_EQ(modifyCell(list, selection, ListColumn::Time),
              (CellEdit{1, ListColumn::Time, CellAction::OpenEditor}));
    EXPECT_EQ(modifyCell(list, selection, ListColumn::Id),
              (CellEdit{1, ListColumn::Id, CellAction::Nothing}));
}

// Each half is tried alone: an anchor without a selection, then a selection without an anchor.
// Both return nullopt, and neither row may get an AC value.
TEST_F(EditCellTest, ModifyNeedsASelectionAndAnAnchor) {
    list.setAnchor(0);
    EXPECT_EQ(modifyCell(list, {}, ListColumn::AC), std::nullopt);
    list.setAnchor(std::nullopt);
    EXPECT_EQ(modifyCell(list, {1}, ListColumn::AC), std::nullopt);
    EXPECT_EQ(list.cell(0, ListColumn::AC), "");
    EXPECT_EQ(list.cell(1, ListColumn::AC), "");
}

TEST_F(EditCellTest, DoubleClickChangesTheHitCellOnlyWithASelection) {
    // A hit on a real cell is not enough: with nothing selected the double click must leave the
    // cell empty.
    EXPECT_EQ(doubleClickCell(list, {}, 1, ListColumn::Ch2), std::nullopt);
    EXPECT_EQ(list.cell(1, ListColumn::Ch2), "");

    const RowSelection selection{1};
    EXPECT_EQ(doubleClickCell(list, selection, 1, ListColumn::Ch2),
              (CellEdit{1, ListColumn::Ch2, CellAction::Changed}));
    EXPECT_EQ(list.cell(1, ListColumn::Ch2), "ON");
    // The list has rows 0 and 1, so 2 and -1 lie just outside it and must be refused even though a
    // row is selected.
    EXPECT_EQ(doubleClickCell(list, selection, 2, ListColumn::Ch2), std::nullopt);
    EXPECT_EQ(doubleClickCell(list, selection, -1, ListColumn::Ch2), std::nullopt);
}

} // namespace
