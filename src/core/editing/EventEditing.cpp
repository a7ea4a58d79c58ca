/*
 * Inserts and deletes event rows and keeps the work count and the IDs in step with the list.
 * insertEvent marks the minutes that the rows already use, takes a free one and builds the row
 * through newEventRowAt. deleteSelectedEvents also commits the list, which insertEvent does not
 * do.
 */
#include "core/editing/EventEditing.h"

#include "core/common/ClockText.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/ScheduleTable.h"
#include "core/schedule/TableListSync.h"

#include <string>
#include <vector>

namespace qm530 {

ListRow newEventRow(int id) {
    ListRow row;
    row.cell(ListColumn::Id) = std::to_string(id);
    row.cell(ListColumn::AmPm) = "AM";
    row.cell(ListColumn::Time) = "00:00";
    row.cell(ListColumn::Selection) = "0";
    return row;
}

std::optional<int> minuteOfRow(const ListRow& row) {
    std::string time;
    const std::optional<std::size_t> slot = slotOfTime(storedTextsOf(row, time).Time);
    if (!slot)
        return std::nullopt;
    // The slot index is itself the minute of the day, so 01:30 AM gives 90.
    return static_cast<int>(*slot);
}

namespace {

constexpr int kMinutesPerDay = static_cast<int>(kSlotCount);

// The first minute after `after` (from 00:00 on when there is none) that no
// row of the list has. The list has fewer rows than the day has minutes, so
// there is one.
int firstFreeMinute(const ListRows& list, std::optional<int> after) {
    // Rows with an unreadable time mark nothing and so block no minute.
    std::vector<bool> taken(kSlotCount, false);
    for (int i = 0; i < list.size(); ++i) {
        if (const std::optional<int> minute = minuteOfRow(list.row(i)))
            taken[static_cast<std::size_t>(*minute)] = true;
    }
    const int first = after ? *after + 1 : 0;
    for (int step = 0; step < kMinutesPerDay; ++step) {
        // The remainder carries the search past midnight: after 1439, first is 1440 and the search
        // begins at minute 0. After 480 with 481 taken, it gives 482.
        const int minute = (first + step) % kMinutesPerDay;
        if (!taken[static_cast<std::size_t>(minute)])
            return minute;
    }
    // Reached only when every minute is taken, which insertEvent rules out by refusing a full
    // list; the result is still a minute of the day.
    return first % kMinutesPerDay;
}

// A new event's row at a minute of the day, in the list's AM/PM form.
ListRow newEventRowAt(int minute, int id) {
    ListRow row = newEventRow(id);
    ScheduleEvent event = eventFromDisplayRow(row);
    // Only the time of the default event is replaced, in 24-hour form; showEventInRow then writes
    // the row's cells from it.
    event.Time = "           " + clockText(minute);
    showEventInRow(event, id, row);
    return row;
}

} // namespace

InsertOutcome insertEvent(ListRows& list, std::optional<int> currentRow, WeekTables& tables) {
    if (list.size() >= ScheduleTable::kMaxEvents)
        return {UserMessage{"data is full(1440)", {}, UserMessage::Icon::Warning}, std::nullopt};

    const bool onRow = currentRow && *currentRow >= 0 && *currentRow < list.size();
    const int position = onRow ? *currentRow + 1 : list.size();
    // position is 0 only for an empty list; otherwise the row before the new one gives the time to
    // start from, also when the new row goes at the end.
    const std::optional<int> after =
        position > 0 ? minuteOfRow(list.row(position - 1)) : std::nullopt;
    list.insert(position, newEventRowAt(firstFreeMinute(list, after), position + 1));
    tables.setWorkCount(list.size());
    list.renumber();
    return {std::nullopt, position};
}

void deleteSelectedEvents(ListRows& list, const RowSelection& selection, WeekTables& tables) {
    if (selection.empty())
        return;
    // Erasing a row moves the later ones up, so going from the last to the first keeps the
    // remaining numbers right. With rows 2 and 5 selected, erasing 2 first would turn the old row
    // 5 into row 4.
    for (auto row = selection.rbegin(); row != selection.rend(); ++row) {
        if (*row >= 0 && *row < list.size())
            list.erase(*row);
    }
    tables.setWorkCount(list.size());
    list.renumber();
    commitList(list, tables);
}

} // namespace qm530
