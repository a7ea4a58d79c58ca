#include "core/editing/CellEditing.h"

#include "ScheduleRows.h"
#include "core/schedule/DisplayText.h"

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

} // namespace
