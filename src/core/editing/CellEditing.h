#pragma once

#include "schedule/ListRows.h"

#include <optional>
#include <string>
#include <string_view>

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

// The cell change by column: AM/PM toggles ("AM" -> "PM", anything else -> "AM");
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

// The store rules below read what they can and keep the old text without a
// word; enterEditorText (editing/EntryCheck.h) checks the text instead and says
// why it refuses. They stay only until the list view calls enterEditorText.

// Enter in the Selection editor: a leading number of 1..999 is stored as typed
// ("0" when the row has no sound); 0 or 1000 and above keep the old text.
void storeSelectionText(ListRow& row, std::string_view text);

// Enter in the Time editor: hour and minute are split at the last colon (no colon:
// all of it is the minute); an hour of 13..23 switches the row to "PM" at once and
// loses 12; a valid hour and minute 0..59 are stored as "hh:mm" (a minute 10..59
// keeps its typed text); any other input keeps the old time.
void storeTimeText(ListRow& row, std::string_view text);

// Enter in the in-place editor of the cell edit: the store rule of its column
// (Time or Selection; other columns have no editor and change nothing).
void storeEditorText(ListRows& list, const CellEdit& edit, std::string_view text);

// Backspace in the in-place editor: the text without its last character.
std::string withoutLastCharacter(std::string_view text);

} // namespace qm530
