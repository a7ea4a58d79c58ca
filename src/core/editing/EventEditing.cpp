#include "editing/EventEditing.h"

#include "schedule/ScheduleTable.h"
#include "schedule/TableListSync.h"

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

std::optional<UserMessage> insertEvent(ListRows& list, WeekTables& tables) {
    if (list.size() >= ScheduleTable::kMaxEvents)
        return UserMessage{"data is full(1440)", {}, UserMessage::Icon::Warning};

    int position = list.size();
    if (list.anySelected()) {
        const std::optional<int> anchor = list.anchor();
        if (!anchor)
            return std::nullopt;
        position = *anchor;
    }
    list.insert(position, newEventRow(position + 1));
    tables.work().setCount(list.size());
    list.renumber();
    return std::nullopt;
}

void deleteSelectedEvents(ListRows& list, WeekTables& tables) {
    if (!list.anySelected())
        return;
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.isSelected(i))
            list.erase(i);
    }
    tables.work().setCount(list.size());
    list.renumber();
    commitList(list, tables);
}

void selectAllEvents(ListRows& list) {
    for (int i = list.size() - 1; i >= 0; --i)
        list.setSelected(i, true);
}

} // namespace qm530
