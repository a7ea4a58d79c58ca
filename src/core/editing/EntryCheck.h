#pragma once

#include "core/editing/CellEditing.h"
#include "core/schedule/DisplayText.h"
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
    // Set when the reading switched the row's AM/PM: "12:30 read as 12:30 PM".
    std::string note = {};

    bool operator==(const TimeEntry&) const = default;
};

// Reads a time typed into a row whose AM/PM cell is amPm, by the one reading
// of a typed time: hours 0 and 12..23 are a 24-hour clock (0 is midnight, shown
// "00" AM; 12 is noon, shown "12" PM; 13..23 are PM), hours 1..11 keep the
// row's AM/PM. On a 24-hour clock the AM/PM is out of sight, so every hour is
// read as 24-hour (1..11 are AM) and no note is given. Minutes 0..59, one or
// two digits. Anything else is refused, and then nothing of the row may change.
std::variant<TimeEntry, EntryRefusal> checkTimeEntry(std::string_view typed, std::string_view amPm,
                                                     ClockMode mode = ClockMode::TwelveHour);

// Reads a Selection typed into a row with the Melody/Voice cell sound: digits
// only, 1..999, kept as typed (leading zeros too). A row without a sound holds
// 0, as the device plays no number without one: 0 is taken there and any
// other number refused, never stored as 0 unseen. Anything else is refused.
std::variant<std::string, EntryRefusal> checkSelectionEntry(std::string_view typed,
                                                            std::string_view sound);

struct EntryResult {
    std::optional<EntryRefusal> refusal; // set: nothing was stored
    std::string note;                    // stored, and the user should know how it was read
};

// Enter in the in-place editor of the cell edit: stores the checked text into
// the row (Time also sets AM/PM), or returns the refusal and changes nothing.
// Columns without an editor, and a row that no longer exists, change nothing.
EntryResult enterEditorText(ListRows& list, const CellEdit& edit, std::string_view typed,
                            ClockMode mode = ClockMode::TwelveHour);

} // namespace qm530
