#include "editing/CellEditing.h"

#include "common/LeadingNumber.h"

namespace qm530 {

namespace {

// Moves text on to the value after it in a cycle; a text outside the cycle stays.
template <std::size_t N> void cycle(std::string& text, const std::string_view (&values)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == values[i]) {
            text = values[(i + 1) % N];
            return;
        }
    }
}

constexpr std::string_view kSoundCycle[] = {"Melody", "Voice", ""};
constexpr std::string_view kAcCycle[] = {"ON", "OFF", ""};

bool inRange(int row, const ListRows& list) {
    return row >= 0 && row < list.size();
}

std::string twoDigitForm(int value) {
    return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

} // namespace

CellAction changeCell(ListRow& row, ListColumn column) {
    std::string& text = row.cell(column);
    switch (column) {
    case ListColumn::Id:
        return CellAction::Nothing;
    case ListColumn::AmPm:
        text = text == "AM" ? "PM" : "AM";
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
    return CellAction::Nothing;
}

std::optional<CellEdit> modifyCell(ListRows& list, const RowSelection& selection,
                                   ListColumn editColumn) {
    if (selection.empty())
        return std::nullopt;
    const std::optional<int> anchor = list.anchor();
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

void storeSelectionText(ListRow& row, std::string_view text) {
    const int value = leadingNumber(text);
    if (value < 1 || value > 999)
        return;
    row.cell(ListColumn::Selection) =
        row.cell(ListColumn::MelodyVoice).empty() ? "0" : std::string(text);
}

void storeTimeText(ListRow& row, std::string_view text) {
    std::string_view hourText;
    std::string_view minuteText = text;
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        hourText = text.substr(0, colon);
        minuteText = text.substr(colon + 1);
    }
    int hour = leadingNumber(hourText);
    const int minute = leadingNumber(minuteText);

    if (hour >= 13 && hour <= 23) {
        hour -= 12;
        row.cell(ListColumn::AmPm) = "PM";
    }
    if (minute > 59)
        return;
    const std::string& amPm = row.cell(ListColumn::AmPm);
    const bool hourFits =
        (amPm == "PM" && hour >= 1 && hour <= 12) || (amPm == "AM" && hour >= 0 && hour <= 11);
    if (!hourFits)
        return;
    const std::string minutePart =
        minute <= 9 ? "0" + std::to_string(minute) : std::string(minuteText);
    row.cell(ListColumn::Time) = twoDigitForm(hour) + ":" + minutePart;
}

void storeEditorText(ListRows& list, const CellEdit& edit, std::string_view text) {
    if (!inRange(edit.row, list))
        return;
    ListRow& row = list.row(edit.row);
    if (edit.column == ListColumn::Time)
        storeTimeText(row, text);
    else if (edit.column == ListColumn::Selection)
        storeSelectionText(row, text);
}

std::string withoutLastCharacter(std::string_view text) {
    return std::string(text.substr(0, text.empty() ? 0 : text.size() - 1));
}

} // namespace qm530
