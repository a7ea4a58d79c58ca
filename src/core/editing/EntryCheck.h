#pragma once

#include "core/editing/CellEditing.h"
#include "core/schedule/ListRows.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qm530 {

// Why a typed text was not stored; one short line for the status bar. The cell
// it was typed into keeps its old text.
struct EntryRefusal {
    std::string message;

    bool operator==(const EntryRefusal&) const = default;
};

// A typed time as the row's AM/PM and Time cells store it.
struct TimeEntry {
    std::string amPm;
    std::string time; // "hh:mm", 12-hour clock as the list shows it

    bool operator==(const TimeEntry&) const = default;
};

// Reads a time typed into a row whose AM/PM cell is amPm. Hours 0..11 keep the
// row's AM/PM; 13..23 make it "PM"; 12 is twelve o'clock, noon on a "PM" row and
// midnight (shown 00) on any other. Minutes 0..59, one or two digits. Anything
// else is refused, and then nothing of the row may change.
std::variant<TimeEntry, EntryRefusal> checkTimeEntry(std::string_view typed, std::string_view amPm);

// Reads a Selection typed into a row with the Melody/Voice cell sound: digits
// only, 1..999, kept as typed (leading zeros too); a row without a sound stores
// "0", as the device plays no number without one. Anything else is refused.
std::variant<std::string, EntryRefusal> checkSelectionEntry(std::string_view typed,
                                                            std::string_view sound);

// Enter in the in-place editor of the cell edit: stores the checked text into
// the row (Time also sets AM/PM), or returns the refusal and changes nothing.
// Columns without an editor, and a row that no longer exists, change nothing.
std::optional<EntryRefusal> enterEditorText(ListRows& list, const CellEdit& edit,
                                            std::string_view typed);

} // namespace qm530
