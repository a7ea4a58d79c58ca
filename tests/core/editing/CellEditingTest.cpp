#include "editing/CellEditing.h"

#include "ScheduleRows.h"
#include "schedule/DisplayText.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

struct ChangeCase {
    ListColumn column;
    std::string before;
    std::string after;
    CellAction action;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << "column " << static_cast<int>(c.column) << " '" << c.before << "' -> '" << c.after
        << "'";
}

class ChangeCell : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeCell, MovesTheCellToItsNextValueOrAsksForTheEditor) {
    const ChangeCase& c = GetParam();
    ListRow row = listRow("AM", "07:00", "Melody", "5", "ON", "1010");
    row.cell(ListColumn::Id) = "4";
    row.cell(c.column) = c.before;
    const ListRow untouched = row;

    EXPECT_EQ(changeCell(row, c.column), c.action);

    EXPECT_EQ(row.cell(c.column), c.after);
    for (int col = 0; col < kListColumnCount; ++col) {
        if (col != static_cast<int>(c.column)) {
            EXPECT_EQ(row.cells[static_cast<std::size_t>(col)],
                      untouched.cells[static_cast<std::size_t>(col)]);
        }
    }
}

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
    for (ListColumn column : {ListColumn::Ch1, ListColumn::Ch4}) {
        changeCell(row, column);
        changeCell(row, column);
        EXPECT_EQ(row.cell(column), "");
    }
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        changeCell(row, ListColumn::MelodyVoice);
        seen += "[" + row.cell(ListColumn::MelodyVoice) + "]";
    }
    EXPECT_EQ(seen, "[Melody][Voice][][Melody]");
}

TEST(ChangeCellCycles, NewRowToggledToPmIsStoredAsNoon) {
    ListRow row = listRow("AM", "00:00");
    changeCell(row, ListColumn::AmPm);
    EXPECT_EQ(eventFromDisplayRow(row).Time, std::string(11, ' ') + "12:00");
}

struct SelectionCase {
    std::string sound;
    std::string typed;
    std::string expected; // the old text is "7"
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << "'" << c.typed << "' on sound '" << c.sound << "' -> '" << c.expected << "'";
}

class StoreSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(StoreSelection, KeepsOneToNineHundredNinetyNineAsTyped) {
    const SelectionCase& c = GetParam();
    ListRow row = listRow("AM", "08:00", c.sound, "7");
    storeSelectionText(row, c.typed);
    EXPECT_EQ(row.cell(ListColumn::Selection), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, StoreSelection,
    testing::Values(SelectionCase{"Voice", "12", "12"}, SelectionCase{"Melody", "999", "999"},
                    SelectionCase{"Melody", "007", "007"}, SelectionCase{"Melody", "1", "1"},
                    SelectionCase{"Voice", "12:3", "12:3"}, SelectionCase{"", "12", "0"},
                    SelectionCase{"Voice", "0", "7"}, SelectionCase{"Voice", "000", "7"},
                    SelectionCase{"Voice", "1200", "7"}, SelectionCase{"Voice", "1000", "7"},
                    SelectionCase{"Voice", "", "7"}, SelectionCase{"Voice", ":12", "7"},
                    SelectionCase{"Voice", "99999999999999999999", "7"}));

struct TimeCase {
    std::string amPm;
    std::string typed;
    std::string expectedAmPm;
    std::string expectedTime; // the old time is "03:33"
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << "'" << c.typed << "' on " << c.amPm << " -> " << c.expectedAmPm << " " << c.expectedTime;
}

class StoreTime : public testing::TestWithParam<TimeCase> {};

TEST_P(StoreTime, ReadsHourAndMinuteAndKeepsTheOldTimeOnBadInput) {
    const TimeCase& c = GetParam();
    ListRow row = listRow(c.amPm, "03:33", "Melody", "1");
    storeTimeText(row, c.typed);
    EXPECT_EQ(row.cell(ListColumn::AmPm), c.expectedAmPm);
    EXPECT_EQ(row.cell(ListColumn::Time), c.expectedTime);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, StoreTime,
    testing::Values(TimeCase{"AM", "14:5", "PM", "02:05"}, TimeCase{"PM", "7:30", "PM", "07:30"},
                    TimeCase{"AM", "12:30", "AM", "03:33"}, TimeCase{"PM", "12:30", "PM", "12:30"},
                    TimeCase{"AM", "0:15", "AM", "00:15"}, TimeCase{"PM", "0:15", "PM", "03:33"},
                    TimeCase{"AM", "45", "AM", "00:45"}, TimeCase{"AM", "25:00", "AM", "03:33"},
                    TimeCase{"AM", "10:75", "AM", "03:33"}, TimeCase{"AM", "13:75", "PM", "03:33"},
                    TimeCase{"AM", "23:59", "PM", "11:59"}, TimeCase{"PM", "13:00", "PM", "01:00"},
                    TimeCase{"AM", "11:09", "AM", "11:09"}, TimeCase{"AM", "9:005", "AM", "09:05"},
                    TimeCase{"AM", "1:2:30", "AM", "01:30"}, TimeCase{"AM", ":7", "AM", "00:07"},
                    TimeCase{"AM", "", "AM", "00:00"}, TimeCase{"AM", "60", "AM", "03:33"},
                    TimeCase{"AM", "99999999999:5", "AM", "03:33"},
                    TimeCase{"AM", "5:99999999999", "AM", "03:33"}));

TEST(StoreTime, PmRowIsCommittedInTwentyFourHourForm) {
    ListRow row = listRow("PM", "03:33");
    storeTimeText(row, "7:30");
    EXPECT_EQ(eventFromDisplayRow(row).Time, std::string(11, ' ') + "19:30");
}

class EditCellTest : public testing::Test {
protected:
    void SetUp() override {
        fillList(list, {listRow("AM", "07:00", "Melody", "1"), listRow("AM", "08:00", "", "0")});
    }
    ListRows list;
};

TEST_F(EditCellTest, ModifyChangesTheEditColumnOfTheAnchorRow) {
    const RowSelection selection{0};
    list.setAnchor(1);
    EXPECT_EQ(modifyCell(list, selection, ListColumn::MelodyVoice),
              (CellEdit{1, ListColumn::MelodyVoice, CellAction::Changed}));
    EXPECT_EQ(list.cell(1, ListColumn::MelodyVoice), "Melody");
    EXPECT_EQ(list.cell(0, ListColumn::MelodyVoice), "Melody");

    EXPECT_EQ(modifyCell(list, selection, ListColumn::Time),
              (CellEdit{1, ListColumn::Time, CellAction::OpenEditor}));
    EXPECT_EQ(modifyCell(list, selection, ListColumn::Id),
              (CellEdit{1, ListColumn::Id, CellAction::Nothing}));
}

TEST_F(EditCellTest, ModifyNeedsASelectionAndAnAnchor) {
    list.setAnchor(0);
    EXPECT_EQ(modifyCell(list, {}, ListColumn::AC), std::nullopt);
    list.setAnchor(std::nullopt);
    EXPECT_EQ(modifyCell(list, {1}, ListColumn::AC), std::nullopt);
    EXPECT_EQ(list.cell(0, ListColumn::AC), "");
    EXPECT_EQ(list.cell(1, ListColumn::AC), "");
}

TEST_F(EditCellTest, DoubleClickChangesTheHitCellOnlyWithASelection) {
    EXPECT_EQ(doubleClickCell(list, {}, 1, ListColumn::Ch2), std::nullopt);
    EXPECT_EQ(list.cell(1, ListColumn::Ch2), "");

    const RowSelection selection{1};
    EXPECT_EQ(doubleClickCell(list, selection, 1, ListColumn::Ch2),
              (CellEdit{1, ListColumn::Ch2, CellAction::Changed}));
    EXPECT_EQ(list.cell(1, ListColumn::Ch2), "ON");
    EXPECT_EQ(doubleClickCell(list, selection, 2, ListColumn::Ch2), std::nullopt);
    EXPECT_EQ(doubleClickCell(list, selection, -1, ListColumn::Ch2), std::nullopt);
}

TEST_F(EditCellTest, EnterStoresByTheEditedColumn) {
    storeEditorText(list, {0, ListColumn::Selection, CellAction::OpenEditor}, "42");
    storeEditorText(list, {1, ListColumn::Time, CellAction::OpenEditor}, "15:20");
    storeEditorText(list, {1, ListColumn::AC, CellAction::Changed}, "15");
    storeEditorText(list, {5, ListColumn::Time, CellAction::OpenEditor}, "15:20");
    EXPECT_EQ(list.cell(0, ListColumn::Selection), "42");
    EXPECT_EQ(list.cell(0, ListColumn::Time), "07:00");
    EXPECT_EQ(list.cell(1, ListColumn::Time), "03:20");
    EXPECT_EQ(list.cell(1, ListColumn::AmPm), "PM");
    EXPECT_EQ(list.cell(1, ListColumn::AC), "");
}

TEST(EditorBackspace, DropsTheLastCharacter) {
    EXPECT_EQ(withoutLastCharacter("12:3"), "12:");
    EXPECT_EQ(withoutLastCharacter("1"), "");
    EXPECT_EQ(withoutLastCharacter(""), "");
}

} // namespace
