#pragma once

#include "core/schedule/ListRows.h"

#include <optional>

namespace qm530 {

// What a double-click or Modify did to a cell.
enum class CellAction {
    Nothing,    // the ID column: nothing changes
    Changed,    // a fixed-value cell moved on to its next value
    OpenEditor, // Time or Selection: the gui opens the in-place editor on the cell
};

struct CellEdit {
    int row = 0;
    ListColumn column = ListColumn::Id;
    CellAction action = CellAction::Nothing;

    bool operator==(const CellEdit&) const = default;
};

// The cell change by column: AM/PM toggles ("AM" -> "PM", anything else -> "AM"),
// and a twelve o'clock time moves between 00 AM (midnight) and 12 PM (noon);
// Melody/Voice cycles "Melody" -> "Voice" -> empty -> "Melody" and AC cycles
// "ON" -> "OFF" -> empty -> "ON" (other texts stay); a channel "ON" becomes empty
// and anything else "ON"; Time and Selection ask for the in-place editor.
CellAction changeCell(ListRow& row, ListColumn column);

// Modify with the edit column of the last double-click or context menu: when a
// row is selected and one holds the anchor, changes the cell (anchor, editColumn)
// and returns it as the new edit cell; otherwise nothing happens.
std::optional<CellEdit> modifyCell(ListRows& list, const RowSelection& selection,
                                   ListColumn editColumn);

// A double-click that hit the cell (row, column), after the list has selected
// the row: changes that cell and returns it as the new edit cell. Nothing happens
// when no row is selected or the cell does not exist.
std::optional<CellEdit> doubleClickCell(ListRows& list, const RowSelection& selection, int row,
                                        ListColumn column);

// A key typed on a fixed-value cell while no editor is open, in either case:
// m or v gives Melody or Voice, o or f AC ON or OFF, a or p AM or PM, 1 or 0
// switches a channel on or off, and a space moves the cell on to its next
// value as a double-click does. Returns Changed when the key set the cell
// (even to the value it had), Nothing when the cell takes no such key.
CellAction typeIntoCell(ListRow& row, ListColumn column, char key);

// Delete on a fixed-value cell: no sound, no AC action, a channel off.
// Returns Nothing for the columns it does not clear (ID, AM/PM, Time, Selection).
CellAction clearCell(ListRow& row, ListColumn column);

// A cell of the list, as Tab moves over it.
struct CellPosition {
    int row = 0;
    ListColumn column = ListColumn::Id;

    bool operator==(const CellPosition&) const = default;
};

// Where Tab (forward) or Shift+Tab (back) goes from a cell: the next or
// previous of the columns that can be edited (AM/PM .. ch4), on to the next
// row at the end of a row and back to the previous row at its start; nullopt
// past the first or last cell of the list.
std::optional<CellPosition> tabStep(CellPosition from, int rowCount, bool forward);

} // namespace qm530
