/*
 * Changes the text of one list cell in answer to a click, a key, Delete or Modify, and works out
 * where Tab goes next. changeCell holds the rule for each column; Modify, a double-click and the
 * space key all end in it, so a cell steps on alike however it is reached. The functions work on
 * list rows alone: the returned CellAction tells the caller whether a text changed or an editor is
 * wanted, and the week tables are not touched here.
 */
#include "core/editing/CellEditing.h"

#include <string>
#include <string_view>

namespace qm530 {

namespace {

// Moves text on to the value after it in a cycle; a text outside the cycle stays.
template <std::size_t N> void cycle(std::string& text, const std::string_view (&values)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == values[i]) {
            // The remainder wraps the last value to the first: of three values, index 2 goes to (2
            // + 1) % 3 = 0. Returning at once keeps the loop from matching the value just written
            // and moving on again.
            text = values[(i + 1) % N];
            return;
        }
    }
}

constexpr std::string_view kSoundCycle[] = {"Melody", "Voice", ""};
constexpr std::string_view kAcCycle[] = {"ON", "OFF", ""};

// The twelve o'clock hour is shown as 00 AM (midnight) and 12 PM (noon), so
// that its hour text moves with the half of the day like every other hour's.
void toggleAmPm(ListRow& row) {
    std::string& amPm = row.cell(ListColumn::AmPm);
    amPm = amPm == "AM" ? "PM" : "AM";
    std::string& time = row.cell(ListColumn::Time);
    // amPm is a reference to the cell, so both tests see the new half of the day. "00:30" AM
    // becomes "12:30" PM and back again; "07:15" keeps its hour text.
    if (time.size() >= 2 && amPm == "PM" && time.starts_with("00"))
        time.replace(0, 2, "12");
    else if (time.size() >= 2 && amPm == "AM" && time.starts_with("12"))
        time.replace(0, 2, "00");
}

// Guards every list.row() call made here for a row number that came from outside and may be
// negative or past the end.
bool inRange(int row, const ListRows& list) {
    return row >= 0 && row < list.size();
}

} // namespace

CellAction changeCell(ListRow& row, ListColumn column) {
    std::string& text = row.cell(column);
    switch (column) {
    case ListColumn::Id:
        return CellAction::Nothing;
    case ListColumn::AmPm:
        toggleAmPm(row);
        return CellAction::Changed;
    case ListColumn::Time:
    case ListColumn::Selection:
        return CellAction::OpenEditor;
    case ListColumn::MelodyVoice:
        cycle(text, kSoundCycle);
        return CellAction::Changed;
    case ListColumn::AC:
        cycle(text, kAcCycle);
        return CellAction::Changed;
    case ListColumn::Ch1:
    case ListColumn::Ch2:
    case ListColumn::Ch3:
    case ListColumn::Ch4:
        text = text == "ON" ? "" : "ON";
        return CellAction::Changed;
    }
    // Reached only by a column value outside the enumerators, which leaves the row alone.
    return CellAction::Nothing;
}

namespace {

char lowerCase(char key) {
    return key >= 'A' && key <= 'Z' ? static_cast<char>(key - 'A' + 'a') : key;
}

// The value a key names in a column; nullopt when the column takes no such key.
std::optional<std::string_view> valueOfKey(ListColumn column, char key) {
    switch (column) {
    case ListColumn::MelodyVoice:
        if (key == 'm')
            return "Melody";
        if (key == 'v')
            return "Voice";
        return std::nullopt;
    case ListColumn::AC:
        if (key == 'o')
            return "ON";
        if (key == 'f')
            return "OFF";
        return std::nullopt;
    case ListColumn::AmPm:
        if (key == 'a')
            return "AM";
        if (key == 'p')
            return "PM";
        return std::nullopt;
    case ListColumn::Ch1:
    case ListColumn::Ch2:
    case ListColumn::Ch3:
    case ListColumn::Ch4:
        if (key == '1')
            return "ON";
        // The empty text is a value here, a channel switched off; only nullopt means that the key
        // is refused.
        if (key == '0')
            return "";
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool isFixedValueColumn(ListColumn column) {
    return column != ListColumn::Id && column != ListColumn::Time &&
           column != ListColumn::Selection;
}

} // namespace

CellAction typeIntoCell(ListRow& row, ListColumn column, char key) {
    if (!isFixedValueColumn(column))
        return CellAction::Nothing;
    if (key == ' ')
        return changeCell(row, column);
    // valueOfKey compares with lower-case letters and digits only, so the key is folded first;
    // digits pass through unchanged.
    const std::optional<std::string_view> value = valueOfKey(column, lowerCase(key));
    if (!value)
        return CellAction::Nothing;
    // AM/PM goes through its toggle, which carries the twelve o'clock hour along.
    if (column == ListColumn::AmPm) {
        // The toggle knows no target, so it runs only when the cell differs: p on a PM row must
        // leave it PM. On "00:10" AM, p gives "12:10" PM.
        if (row.cell(column) != *value)
            toggleAmPm(row);
        return CellAction::Changed;
    }
    row.cell(column) = std::string(*value);
    return CellAction::Changed;
}

CellAction clearCell(ListRow& row, ListColumn column) {
    // AM/PM has no empty state, so Delete must not clear it although it is a fixed-value column.
    if (!isFixedValueColumn(column) || column == ListColumn::AmPm)
        return CellAction::Nothing;
    row.cell(column).clear();
    return CellAction::Changed;
}

std::optional<CellPosition> tabStep(CellPosition from, int rowCount, bool forward) {
    // The step is plain arithmetic on the enumerators, so AmPm to Ch4 must stay consecutive and in
    // the order of the columns, with Id before them.
    constexpr int kFirst = static_cast<int>(ListColumn::AmPm);
    constexpr int kLast = static_cast<int>(ListColumn::Ch4);
    int row = from.row;
    int column = static_cast<int>(from.column) + (forward ? 1 : -1);
    if (column > kLast) {
        column = kFirst;
        ++row;
    } else if (column < kFirst) {
        column = kLast;
        --row;
    }
    // The row is tested after the wrap: forward from ch4 of row 2 gives AM/PM of row 3, which is
    // nullopt when rowCount is 3. An empty list gives nullopt too.
    if (row < 0 || row >= rowCount)
        return std::nullopt;
    return CellPosition{row, static_cast<ListColumn>(column)};
}

std::optional<CellEdit> modifyCell(ListRows& list, const RowSelection& selection,
                                   ListColumn editColumn) {
    if (selection.empty())
        return std::nullopt;
    const std::optional<int> anchor = list.anchor();
    // The anchor is checked against the list as it is now, since it may name a row that the list
    // does not have.
    if (!anchor || !inRange(*anchor, list))
        return std::nullopt;
    return CellEdit{*anchor, editColumn, changeCell(list.row(*anchor), editColumn)};
}

std::optional<CellEdit> doubleClickCell(ListRows& list, const RowSelection& selection, int row,
                                        ListColumn column) {
    if (selection.empty() || !inRange(row, list))
        return std::nullopt;
    return CellEdit{row, column, changeCell(list.row(row), column)};
}

} // namespace qm530
