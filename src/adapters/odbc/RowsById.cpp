/*
 * Places stored rows, arriving in any order, into a ScheduleTable by their ID. add marks each
 * accepted ID in the shared flags and counts every row, accepted or not; finish compares the
 * unbroken run of IDs from 1 with that count.
 */
#include "adapters/odbc/RowsById.h"

#include "core/common/DecimalField.h"
#include "core/schedule/EventFields.h"

#include <optional>

namespace qm530 {

RowsById::RowsById(const std::string& tableName, ScheduleTable& table, std::vector<bool>& seen)
    : m_name(tableName)
    , m_table(table)
    , m_seen(seen) {
    // One flag more than there are events lets an ID index its flag directly, with 0 unused.
    // Assigning also clears the marks of the previous use.
    m_seen.assign(ScheduleTable::kMaxEvents + 1, false);
}

OdbcResult RowsById::add(const StoredRowTexts& row) {
    if (++m_rowCount > ScheduleTable::kMaxEvents)
        return OdbcResult::failure("The table \"" + m_name + "\" holds more than " +
                                   std::to_string(ScheduleTable::kMaxEvents) +
                                   " rows, but a weekday holds at most " +
                                   std::to_string(ScheduleTable::kMaxEvents) + " events.");
    // An ID outside 1..1440 or seen before leaves some ID of 1..N without
    // its row, which finish() reports.
    const std::optional<long long> id = parseDecimalField(row[0]);
    if (!id || *id < 1 || *id > ScheduleTable::kMaxEvents || m_seen[static_cast<std::size_t>(*id)])
        return OdbcResult::success();
    m_seen[static_cast<std::size_t>(*id)] = true;
    ScheduleEvent& event = m_table.row(static_cast<int>(*id));
    for (std::size_t f = 0; f < kEventFields.size(); ++f)
        (event.*kEventFields[f].member).assign(row[f + 1]);
    return OdbcResult::success();
}

// Rows above the first missing ID may have been written; the count keeps them out.
OdbcResult RowsById::finish() {
    // Call this only when every add succeeded: the count is then at most kMaxEvents, which keeps
    // the index loaded + 1 inside the flags. IDs 1, 2, 2 give a count of 3 but a run of 2, so the
    // table keeps two events and the message names ID 3.
    int loaded = 0;
    while (loaded < m_rowCount && m_seen[static_cast<std::size_t>(loaded) + 1])
        ++loaded;
    if (loaded > 0)
        m_table.setCount(loaded);
    if (loaded < m_rowCount)
        return OdbcResult::failure("The table \"" + m_name + "\" has no row with ID " +
                                   std::to_string(loaded + 1) + ": its " +
                                   std::to_string(m_rowCount) + " rows must have the IDs 1 to " +
                                   std::to_string(m_rowCount) + ".");
    return OdbcResult::success();
}

} // namespace qm530
