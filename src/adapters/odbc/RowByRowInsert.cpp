/*
 * Writes a weekday's events through one prepared statement. The number parameters are bound once
 * to a single EventRowNumbers that is refilled for each event, while the texts are bound anew each
 * time; the first failure ends the loop and is returned.
 */
#include "adapters/odbc/RowByRowInsert.h"

#include "adapters/odbc/EventRowNumbers.h"
#include "adapters/odbc/OdbcStatement.h"

#include <string>

namespace qm530 {

namespace {

// The integer parameters are bound to these fields once; each insert refills them.
OdbcResult bindNumbers(OdbcStatement& insert, const EventRowNumbers& numbers) {
    OdbcResult bound = insert.bindInteger(1, numbers.id);
    if (bound)
        bound = insert.bindInteger(4, numbers.selection);
    // Parameters 2, 3 and 5 are left to bindTexts; the channels follow from 6, so channel index 0
    // goes to parameter 6 and index 3 to parameter 9.
    for (std::size_t c = 0; bound && c < numbers.channels.size(); ++c)
        bound = insert.bindInteger(static_cast<int>(c) + 6, numbers.channels[c]);
    return bound;
}

// The texts go straight from the event, which outlives the insert.
OdbcResult bindTexts(OdbcStatement& insert, const ScheduleEvent& event) {
    OdbcResult bound = insert.bindText(2, event.Time);
    if (bound)
        bound = insert.bindText(3, event.MelodyVoice);
    if (bound)
        bound = insert.bindText(5, event.AC);
    return bound;
}

} // namespace

OdbcResult RowByRowInsert::insert(Weekday day, const ScheduleTable& table) const {
    OdbcStatement insert(m_connection);
    if (OdbcResult prepared = insert.prepare("insert into " + std::string(weekdayName(day)) +
                                             " values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        !prepared)
        return prepared;
    EventRowNumbers numbers;
    if (OdbcResult bound = bindNumbers(insert, numbers); !bound)
        return bound;
    for (int r = 1; r <= table.count(); ++r) {
        const ScheduleEvent& event = table.row(r);
        if (OdbcResult read = numbers.read(event, day, r); !read)
            return read;
        // Bound again for each row because every event holds its own texts, whereas the numbers
        // stay at one address. Both must be in place before execute.
        if (OdbcResult bound = bindTexts(insert, event); !bound)
            return bound;
        if (OdbcResult run = insert.execute(); !run)
            return run;
    }
    return OdbcResult::success();
}

} // namespace qm530
