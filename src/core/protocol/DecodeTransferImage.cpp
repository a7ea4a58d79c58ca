/*
 * Takes a received weekday image into the week tables. The letter and the tag check are settled
 * before any table is touched, so a refused image leaves the schedule as it was.
 */
#include "core/protocol/DecodeTransferImage.h"

#include "core/protocol/TransferImage.h"

#include <utility>

namespace qm530 {

void storeDecodedEvents(WeekTables& tables, Weekday day, std::vector<ScheduleEvent> events) {
    ScheduleTable& table = tables.weekday(day);
    int n = 0;
    for (ScheduleEvent& event : events) {
        // Events beyond the table's capacity are dropped, and n stays equal to the rows written.
        // The increment comes first, so event one lands in row 1.
        if (n == ScheduleTable::kMaxEvents)
            break;
        table.row(++n) = std::move(event);
    }
    if (n == 0)
        table.row(0) = ScheduleEvent{};
    table.setCount(n);
    tables.setWorkCount(n);
    tables.setCurrent(day);
}

std::optional<UserMessage> decodeTransferImage(std::span<const std::uint8_t> image,
                                               char deviceLetter, WeekTables& tables,
                                               std::size_t* ignoredSlots) {
    // Cleared before the checks, so a caller that gets the error message does not read an old
    // count.
    if (ignoredSlots)
        *ignoredSlots = 0;
    const auto day = weekdayFromDeviceLetter(deviceLetter);
    if (!day || !passesTagCheck(image))
        return lineErrorMessage();
    storeDecodedEvents(tables, *day, eventsFromImage(image, ignoredSlots));
    return std::nullopt;
}

} // namespace qm530
