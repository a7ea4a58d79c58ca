#include "editing/TimeOrderRebuild.h"

#include "editing/MergeReport.h"
#include "editing/ScheduleState.h"
#include "protocol/DecodeTransferImage.h"
#include "schedule/DisplayText.h"
#include "schedule/TableListSync.h"

namespace qm530 {

namespace {

// commitList, except that the work rows are not written: the reload after the
// decode copies every work row from the weekday, so only the weekday needs them.
void commitListForRebuild(const ListRows& list, WeekTables& tables) {
    if (list.empty()) {
        commitList(list, tables);
        return;
    }
    ScheduleTable& shown = tables.currentTable();
    for (int i = 0; i < list.size(); ++i)
        storeDisplayRow(list.row(i), shown.row(i + 1));
    shown.setCount(list.size());
    tables.work().setCount(list.size());
}

// Commits the list and encodes the shown weekday into the cleared image.
void encodeShownWeekday(ScheduleState& state) {
    commitListForRebuild(state.list, state.tables);
    state.transferImage.clear();
    state.transferImage.encodeRows(state.tables.currentTable());
}

void watchRows(MergeWatch& watch, const ScheduleTable& table) {
    for (int r = 1; r <= table.count(); ++r)
        watch.addRow(table.row(r));
}

// Decodes the image into the shown weekday and reloads the list. The reload runs
// after a failed decode too, so that the work table mirrors the weekday again.
std::optional<UserMessage> decodeAndReload(ScheduleState& state, const MergeWatch* watch,
                                           MergeReport* report) {
    WeekTables& tables = state.tables;
    std::optional<UserMessage> message =
        decodeTransferImage(state.transferImage.image(), deviceLetter(tables.current()), tables);
    reloadShownWeekday(tables, state.list);
    if (report)
        *report = watch && !message ? watch->report() : MergeReport{};
    return message;
}

} // namespace

std::optional<UserMessage> rebuildByTime(ScheduleState& state, MergeReport* report) {
    encodeShownWeekday(state);
    // Watching costs a pass over the rows; only callers that show a report pay it.
    std::optional<MergeWatch> watch;
    if (report)
        watchRows(watch.emplace(), state.tables.currentTable());
    return decodeAndReload(state, watch ? &*watch : nullptr, report);
}

std::optional<UserMessage> rebuildByTimeWith(ScheduleState& state, const ClipBuffer& extra,
                                             MergeReport* report) {
    encodeShownWeekday(state);
    // The extra rows go through the work table, which needs no allocation and
    // which the reload refills from the weekday right after.
    ScheduleTable& scratch = state.tables.work();
    for (int i = 0; i < extra.count(); ++i)
        storeClipRow(extra.row(i), scratch.row(i + 1));
    scratch.setCount(extra.count());
    state.transferImage.encodeRows(scratch);
    std::optional<MergeWatch> watch;
    if (report) {
        watchRows(watch.emplace(), state.tables.currentTable());
        watchRows(*watch, scratch);
    }
    return decodeAndReload(state, watch ? &*watch : nullptr, report);
}

} // namespace qm530
