#include "core/editing/EventEditing.h"

#include "core/schedule/ScheduleTable.h"
#include "core/schedule/TableListSync.h"

#include <string>

namespace qm530 {

ListRow newEventRow(int id) {
    ListRow row;
    row.cell(ListColumn::Id) = std::to_string(id);
    row.cell(ListColumn::AmPm) = "AM";
    row.cell(ListColumn::Time) = "00:00";
    row.cell(ListColumn::Selection) = "0";
    return row;
}

InsertOutcome insertEvent(ListRows& list, const RowSelection& selection, WeekTables& tables) {
    if (list.size() >= ScheduleTable::kMaxEvents)
        return {UserMessage{"data is full(1440)", {}, UserMessage::Icon::Warning}, std::nullopt};

    int position = list.size();
    if (!selection.empty()) {
        const std::optional<int> anchor = list.anchor();
        if (!anchor)
            return {};
        position = *anchor;
    }
    list.insert(position, newEventRow(position + 1));
    tables.setWorkCount(list.size());
    list.renumber();
    return {std::nullopt, position};
}

RowSelection selectionAfterInsert(const RowSelection& selection, int insertedRow) {
    RowSelection moved = selection;
    for (int& row : moved) {
        if (row >= insertedRow)
            ++row;
    }
    return moved;
}

void deleteSelectedEvents(ListRows& list, const RowSelection& selection, WeekTables& tables) {
    if (selection.empty())
        return;
    for (auto row = selection.rbegin(); row != selection.rend(); ++row) {
        if (*row >= 0 && *row < list.size())
            list.erase(*row);
    }
    tables.setWorkCount(list.size());
    list.renumber();
    commitList(list, tables);
}

} // namespace qm530
