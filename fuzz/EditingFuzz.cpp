// The editing rules driven by a random sequence of commands on one weekday.
// Paste never leaves more than 1440 rows; the time-order rebuild is idempotent
// and keeps every event that has a sound or an AC action.
#include "FuzzCheck.h"
#include "ScheduleInput.h"

#include "core/editing/CellEditing.h"
#include "core/editing/Clipboard.h"
#include "core/editing/EntryCheck.h"
#include "core/editing/EventEditing.h"
#include "core/editing/ScheduleState.h"
#include "core/editing/TimeOrderRebuild.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"

#include <algorithm>
#include <memory>
#include <set>

using namespace qm530;

namespace {

// ConsumeEnum draws from 0 up to kMaxValue, so the values must stay contiguous and kMaxValue must
// name the last command; one added after it would never be drawn.
enum class Command {
    Insert,
    InsertMany,
    Delete,
    SelectAll,
    Select,
    Anchor,
    Copy,
    Cut,
    Paste,
    Rebuild,
    DoubleClick,
    Modify,
    TypeTime,
    TypeSelection,
    ShowWeekday,
    TypeKey,
    kMaxValue = TypeKey,
};

// The comparison is exact: a text in other letter case, or with a space added, does not count as
// an action.
bool hasAction(const ScheduleEvent& e) {
    return e.MelodyVoice == "Melody" || e.MelodyVoice == "Voice" || e.AC == "ON" || e.AC == "OFF";
}

// The minutes of the shown weekday's events that the rebuild must keep.
std::set<std::size_t> minutesWithAnAction(const ScheduleTable& table) {
    // Rows whose time gives no slot are left out, and several events on one minute count once.
    std::set<std::size_t> minutes;
    for (int r = 1; r <= table.count(); ++r) {
        if (const auto slot = slotOfTime(table.row(r).Time); slot && hasAction(table.row(r)))
            minutes.insert(*slot);
    }
    return minutes;
}

// The list is committed first, so the minutes to keep include edits that were so far only in the
// list. The first rebuild is checked against them, the second against the first.
void checkRebuild(ScheduleState& state) {
    commitList(state.list, state.tables);
    const std::set<std::size_t> kept = minutesWithAnAction(state.tables.currentTable());
    (void)rebuildByTime(state);
    const ScheduleTable& once = state.tables.currentTable();
    FUZZ_CHECK(state.list.size() == once.count());
    std::set<std::size_t> after;
    for (int r = 1; r <= once.count(); ++r) {
        const auto slot = slotOfTime(once.row(r).Time);
        FUZZ_CHECK(slot.has_value());
        FUZZ_CHECK(after.insert(*slot).second); // one event per minute, in time order
        // After the insert, the new minute must be the largest in the set, above the one next to
        // the end. If 480 follows 490, the element next to the end is 480 itself, and the test
        // fails.
        FUZZ_CHECK(after.size() == 1 || *slot > *std::prev(after.end(), 2));
    }
    FUZZ_CHECK(kept == minutesWithAnAction(once));
    // Together with the check above, this says that rows without an action are gone: the minutes
    // left are exactly those that had one before.
    FUZZ_CHECK(kept == after);
    // A copy is needed, since once refers to the table that the second rebuild writes.
    const auto events = fuzz::eventsOf(once);
    (void)rebuildByTime(state);
    FUZZ_CHECK(fuzz::eventsOf(state.tables.currentTable()) == events);
}

// A key typed on a fixed-value cell (or Delete) changes that cell alone, and
// the Time only where AM/PM carries a twelve o'clock hour along.
void typeKey(ListRows& list, FuzzedDataProvider& in) {
    if (list.empty())
        return;
    // The row is changed in place, so a copy is taken before the key to compare with.
    ListRow& row = list.row(in.ConsumeIntegralInRange(0, list.size() - 1));
    const auto column = static_cast<ListColumn>(in.ConsumeIntegralInRange(0, 9));
    const ListRow before = row;
    const CellAction action = in.ConsumeBool()
                                  ? clearCell(row, column)
                                  : typeIntoCell(row, column, in.ConsumeIntegral<char>());
    // Neither a key nor Delete may ask for the text editor.
    FUZZ_CHECK(action != CellAction::OpenEditor);
    for (int c = 0; c < kListColumnCount; ++c) {
        const auto other = static_cast<ListColumn>(c);
        if (other == column || (column == ListColumn::AmPm && other == ListColumn::Time))
            continue;
        FUZZ_CHECK(row.cell(other) == before.cell(other));
    }
    // The loop skips the typed column, and the Time for AM/PM. When nothing was done, those cells
    // must be unchanged too.
    if (action == CellAction::Nothing)
        FUZZ_CHECK(row.cells == before.cells);
}

// Hands the editor's text in directly, with no double click before it. Any text of up to 8 bytes
// may come, whether or not it is a valid time or selection.
void typeCell(ScheduleState& state, FuzzedDataProvider& in, ListColumn column) {
    if (state.list.empty())
        return;
    const int row = in.ConsumeIntegralInRange(0, state.list.size() - 1);
    (void)enterEditorText(state.list, CellEdit{row, column, CellAction::OpenEditor},
                          in.ConsumeRandomLengthString(8));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto state = std::make_unique<ScheduleState>();
    // The state outlives the run. Without this reset a failure could depend on earlier inputs and
    // would not repeat from its own input alone.
    state->clearAllWeekdays();
    state->clip.clear();
    state->tables.setCurrent(Weekday::Monday);
    state->tables.setWorkCount(0);
    FuzzedDataProvider in(data, size);
    ListRows& list = state->list;
    RowSelection selection; // as the list view holds it: ascending, valid rows

    // Drawing a command takes at least one byte, so the loop ends even when the command itself
    // takes none.
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeEnum<Command>()) {
        case Command::Insert: {
            // Read before the insert, which changes the size. A refusal must come exactly when the
            // list was full.
            const bool full = list.size() == ScheduleTable::kMaxEvents;
            // The current row is the anchor, as the list moves both together.
            const InsertOutcome outcome = insertEvent(list, list.anchor(), state->tables);
            const bool refused = outcome.refusal.has_value();
            FUZZ_CHECK(refused == full);
            if (outcome.insertedRow) {
                // The new row takes a minute that no other row has.
                const std::optional<int> minute = minuteOfRow(list.row(*outcome.insertedRow));
                FUZZ_CHECK(minute.has_value());
                for (int r = 0; r < list.size(); ++r)
                    FUZZ_CHECK(r == *outcome.insertedRow || minuteOfRow(list.row(r)) != minute);
                selection = {*outcome.insertedRow};
                list.setAnchor(*outcome.insertedRow);
            }
            // Half of the time some row, not necessarily the new one, is overwritten with
            // arbitrary texts, so later commands also meet invalid times and repeated minutes. The
            // row counts from 0, the number shown in it from 1.
            if (!refused && !list.empty() && in.ConsumeBool()) {
                const int row = in.ConsumeIntegralInRange(0, list.size() - 1);
                showEventInRow(fuzz::anyEvent(in), row + 1, list.row(row));
            }
            break;
        }
        case Command::InsertMany: {
            // Rows typed in quickly, up to a full list, for the limits of Paste.
            const int times = in.ConsumeIntegralInRange(1, ScheduleTable::kMaxEvents);
            for (int i = 0; i < times && list.size() < ScheduleTable::kMaxEvents; ++i)
                showEventInRow(fuzz::anyEvent(in), 0, list.appendEmpty());
            // The rows were appended without the editing functions, so the numbers and the work
            // count are brought up to date here.
            list.renumber();
            state->tables.setWorkCount(list.size());
            break;
        }
        case Command::Delete:
            deleteSelectedEvents(list, selection, state->tables);
            // The indexes named rows as they were before the deletion and could now point at
            // others or past the end.
            selection.clear();
            break;
        case Command::SelectAll:
            selection.clear();
            for (int row = 0; row < list.size(); ++row)
                selection.push_back(row);
            break;
        case Command::Select:
            if (!list.empty()) {
                const int row = in.ConsumeIntegralInRange(0, list.size() - 1);
                // Toggles one row and keeps the selection ascending without duplicates: from 2, 5
                // a draw of 3 gives 2, 3, 5, and a draw of 5 leaves 2.
                const auto at = std::lower_bound(selection.begin(), selection.end(), row);
                if (at != selection.end() && *at == row)
                    selection.erase(at);
                else
                    selection.insert(at, row);
            }
            break;
        case Command::Anchor:
            // The empty list is tested first, because a range from 0 to -1 would make the data
            // provider abort.
            list.setAnchor(list.empty() || in.ConsumeBool()
                               ? std::nullopt
                               : std::optional(in.ConsumeIntegralInRange(0, list.size() - 1)));
            break;
        case Command::Copy:
            copySelection(list, selection, state->clip);
            break;
        case Command::Cut:
            cutSelection(list, selection, state->clip, state->tables);
            selection.clear();
            break;
        case Command::Paste:
            (void)pasteClip(*state);
            selection.clear();
            FUZZ_CHECK(list.size() <= ScheduleTable::kMaxEvents);
            FUZZ_CHECK(state->tables.currentTable().count() <= ScheduleTable::kMaxEvents);
            break;
        case Command::Rebuild:
            checkRebuild(*state);
            selection.clear();
            break;
        // The row may be -1 or beyond the largest list, so the function has to cope with clicks
        // that hit no row.
        case Command::DoubleClick:
            (void)doubleClickCell(list, selection, in.ConsumeIntegralInRange(-1, 1500),
                                  static_cast<ListColumn>(in.ConsumeIntegralInRange(0, 9)));
            break;
        case Command::Modify:
            (void)modifyCell(list, selection,
                             static_cast<ListColumn>(in.ConsumeIntegralInRange(0, 9)));
            break;
        case Command::TypeTime:
            typeCell(*state, in, ListColumn::Time);
            break;
        case Command::TypeKey:
            typeKey(list, in);
            break;
        case Command::TypeSelection:
            typeCell(*state, in, ListColumn::Selection);
            break;
        case Command::ShowWeekday:
            // The edits go into the table of the weekday still shown. After setCurrent they would
            // land in the wrong day, and without the commit the reload would drop them.
            commitList(list, state->tables);
            state->tables.setCurrent(kAllWeekdays[in.ConsumeIntegralInRange(0, 6)]);
            reloadShownWeekday(state->tables, list);
            selection.clear();
            break;
        }
        FUZZ_CHECK(list.size() <= ScheduleTable::kMaxEvents);
    }
    // Whatever the commands left behind must also survive a rebuild, even if no Rebuild was drawn
    // or the input was empty.
    checkRebuild(*state);
    return 0;
}
