/*
 * Decides which characters the in-place editor may hold, column by column. takenCellText runs
 * cellTakesCharacter over the whole text and gives up at the first one refused.
 */
#include "core/editing/CellText.h"

namespace qm530 {

bool cellTakesCharacter(ListColumn column, char character) {
    if (character >= '0' && character <= '9')
        return column == ListColumn::Time || column == ListColumn::Selection;
    return column == ListColumn::Time && (character == ':' || character == ';' || character == '.');
}

std::optional<std::string> takenCellText(ListColumn column, std::string_view text) {
    std::string taken(text);
    for (char& c : taken) {
        if (!cellTakesCharacter(column, c))
            return std::nullopt;
        // Only the full stop is rewritten: 7.30 comes out as 7:30, while 7;30 keeps its semicolon.
        if (c == '.')
            c = ':';
    }
    return taken;
}

std::string cellTakesMessage(ListColumn column) {
    if (column == ListColumn::Selection)
        return "The Selection cell takes digits only: a number from 1 to 999.";
    return "The Time cell takes digits and a colon, such as 7:30 or 19:05.";
}

} // namespace qm530
