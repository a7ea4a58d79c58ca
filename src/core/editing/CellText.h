#pragma once

#include "core/schedule/ListRows.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm530 {

// What the in-place editor of a Time or Selection cell takes, however the text
// arrives (typed, pasted, dropped, middle-clicked). Text is taken or refused
// whole, never reshaped into another value: "1O:30" is no 01:30.

// Whether a typed character belongs in the cell: digits, and in a Time the
// colon, the semicolon on its key, and the full stop taken as a colon.
bool cellTakesCharacter(ListColumn column, char character);

// The editor's whole text after an edit, with a full stop in a Time read as
// the colon it stands for; nullopt when the text holds anything the cell
// cannot hold, and then the edit is refused and the old text stays.
std::optional<std::string> takenCellText(ListColumn column, std::string_view text);

// One line for the status bar when a character or a paste is refused.
std::string cellTakesMessage(ListColumn column);

} // namespace qm530
