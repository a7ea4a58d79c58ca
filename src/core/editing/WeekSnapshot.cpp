/*
 * Captures the week for undo and puts it back. snapshotOf packs every weekday, and the list only
 * where it differs from the shown table; keepDifferences then strips a pair of snapshots down to
 * the weekdays that changed, and restoreSnapshot writes back whatever is left. The packed form
 * names no fields, so each pack function and its unpack function must walk the fields or cells in
 * the same order.
 */
#include "core/editing/WeekSnapshot.h"

#include "core/editing/ScheduleState.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/EventFields.h"
#include "core/schedule/TableListSync.h"

namespace qm530 {

namespace {

// weekdayNumber counts from 1, the weekday array from 0.
std::size_t indexOf(Weekday day) {
    return static_cast<std::size_t>(weekdayNumber(day) - 1);
}

PackedTexts packTable(const ScheduleTable& table) {
    PackedTexts packed;
    for (int r = 1; r <= table.count(); ++r) {
        const ScheduleEvent& event = table.row(r);
        for (const EventField& field : kEventFields)
            packed.append(event.*field.member);
        packed.endRow();
    }
    return packed;
}

void unpackTable(const PackedTexts& packed, ScheduleTable& table) {
    PackedTexts::Reader reader(packed);
    for (int r = 1; r <= packed.rows(); ++r) {
        ScheduleEvent& event = table.row(r);
        for (const EventField& field : kEventFields)
            (event.*field.member).assign(reader.next());
    }
    // Only the first rows up to this count are rewritten; the count is what ends the table, not a
    // clearing of the rows behind it.
    table.setCount(packed.rows());
}

PackedTexts packList(const ListRows& list) {
    PackedTexts packed;
    for (int i = 0; i < list.size(); ++i) {
        for (const std::string& cell : list.row(i).cells)
            packed.append(cell);
        packed.endRow();
    }
    return packed;
}

void unpackList(const PackedTexts& packed, ListRows& list) {
    // The list gets its rows first, so that the loop has cells to assign into.
    list.reset(packed.rows());
    PackedTexts::Reader reader(packed);
    for (int i = 0; i < packed.rows(); ++i) {
        for (std::string& cell : list.row(i).cells)
            cell.assign(reader.next());
    }
}

// Whether the list shows exactly the shown weekday's work rows.
bool listIsTheWorkTable(const ScheduleState& state) {
    // Equal sizes also let the loop below pair list row i with table row i + 1, as table rows
    // count from 1.
    if (state.list.size() != state.tables.workCount())
        return false;
    const ScheduleTable& work = state.tables.currentTable();
    ListRow drawn;
    for (int i = 0; i < state.list.size(); ++i) {
        // Draws the table row afresh and compares its cells, so one uncommitted edit in one cell
        // is enough for the list to be packed on its own.
        showEventInRow(work.row(i + 1), i + 1, drawn);
        if (drawn.cells != state.list.row(i).cells)
            return false;
    }
    return true;
}

} // namespace

std::size_t WeekSnapshot::footprint() const {
    // Counts the packed text bytes in use, not the capacity the strings have reserved.
    std::size_t bytes = sizeof(WeekSnapshot) + (list ? list->bytes() : 0);
    for (const std::optional<PackedTexts>& day : weekdays) {
        if (day)
            bytes += day->bytes();
    }
    return bytes;
}

WeekSnapshot snapshotOf(const ScheduleState& state) {
    WeekSnapshot snapshot;
    snapshot.shown = state.tables.current();
    snapshot.workCount = state.tables.workCount();
    snapshot.anchor = state.list.anchor();
    if (!listIsTheWorkTable(state))
        snapshot.list = packList(state.list);
    for (const Weekday day : kAllWeekdays)
        snapshot.weekdays[indexOf(day)] = packTable(state.tables.weekday(day));
    return snapshot;
}

bool keepDifferences(WeekSnapshot& before, WeekSnapshot& after) {
    // A list drawn from its table changes only with the table; one holding
    // edits of its own is compared as it stands.
    bool differs = before.list != after.list;
    for (std::size_t d = 0; d < before.weekdays.size(); ++d) {
        // After a step that edited only Tuesday, both snapshots keep Tuesday and hold nothing for
        // the other six days.
        if (before.weekdays[d] == after.weekdays[d]) {
            before.weekdays[d].reset();
            after.weekdays[d].reset();
        } else {
            differs = true;
        }
    }
    return differs;
}

void restoreSnapshot(const WeekSnapshot& snapshot, ScheduleState& state) {
    for (const Weekday day : kAllWeekdays) {
        if (const std::optional<PackedTexts>& packed = snapshot.weekdays[indexOf(day)])
            unpackTable(*packed, state.tables.weekday(day));
    }
    // The tables, the shown weekday and the work count have to be back before showWorkTable below,
    // which draws the list from them.
    state.tables.setCurrent(snapshot.shown);
    state.tables.setWorkCount(snapshot.workCount);
    if (snapshot.list) {
        unpackList(*snapshot.list, state.list);
    } else {
        state.list.clear();
        showWorkTable(state.tables, state.list);
    }
    // Comes last because both branches above have just refilled the list.
    state.list.setAnchor(snapshot.anchor);
}

} // namespace qm530
