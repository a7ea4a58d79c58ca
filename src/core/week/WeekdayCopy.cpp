/*
 * Copies the current weekday's table into other weekdays, either row by row or fused through a
 * WeekdayImage, and words the texts for before and after. copyWeekdayTo commits the list first and
 * then works from the tables; copyMergeWarning must change nothing, so it converts the list's rows
 * itself. Both put the target's rows into the image first and the source's second, so the warning
 * sees the rows in the order of the merge.
 */
#include "core/week/WeekdayCopy.h"

#include "core/editing/ScheduleState.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"
#include "core/week/WeekdayImage.h"

#include <algorithm>
#include <optional>

namespace qm530 {

std::string WeekdayCopyResult::notice() const {
    std::string text;
    for (const Target& target : targets) {
        if (target.report.empty())
            continue;
        // The separator depends on the text so far, not on the index, so skipped weekdays leave no
        // stray "; ".
        text += (text.empty() ? "" : "; ") + std::string(weekdayName(target.day)) + ": " +
                mergeNotice(target.report);
    }
    return text;
}

namespace {

// Copying 3 rows over 10 writes rows 1 to 3 only; the count set last ends the table there.
void copyRows(const ScheduleTable& source, ScheduleTable& target) {
    for (int r = 1; r <= source.count(); ++r)
        target.row(r) = source.row(r);
    if (source.count() == 0)
        target.row(0) = ScheduleEvent{};
    target.setCount(source.count());
}

MergeReport mergeRows(const WeekdayImage::Rows& source, ScheduleTable& target) {
    // The target's own rows are input too, so the image must be complete before the target is
    // overwritten.
    WeekdayImage image;
    image.addTable(target);
    image.addRows(source);
    replaceTableRows(target, image.events());
    return image.report();
}

} // namespace

WeekdayCopyResult copyWeekdayTo(ScheduleState& state, const std::vector<Weekday>& targets,
                                CopyMode mode) {
    // Must come first: edits still only in the list would be missed, and the merge rows below hold
    // views of the table's texts.
    commitList(state.list, state.tables);
    const Weekday source = state.tables.current();
    // Read once for all targets; no target is the source, so its texts stay put.
    std::optional<WeekdayImage::Rows> sourceRows;
    if (mode == CopyMode::Merge)
        sourceRows.emplace(state.tables.weekday(source));
    WeekdayCopyResult result;
    for (const Weekday day : targets) {
        // For Tuesday, Friday, Tuesday the last entry is skipped, so its rows are not merged twice
        // and its report appears once.
        const bool written = std::any_of(result.targets.begin(), result.targets.end(),
                                         [day](const auto& t) { return t.day == day; });
        if (day == source || written)
            continue;
        ScheduleTable& target = state.tables.weekday(day);
        MergeReport report;
        if (mode == CopyMode::Replace)
            copyRows(state.tables.weekday(source), target);
        else
            report = mergeRows(*sourceRows, target);
        result.targets.push_back({day, std::move(report)});
    }
    return result;
}

std::string copyMergeWarning(const ScheduleState& state, const std::vector<Weekday>& targets) {
    const Weekday source = state.tables.current();
    std::vector<ScheduleEvent> shown;
    shown.reserve(static_cast<std::size_t>(state.list.size()));
    // List rows count from 0, table rows from 1.
    for (int i = 0; i < state.list.size(); ++i)
        shown.push_back(eventFromDisplayRow(state.list.row(i)));
    std::string text;
    // Walking the weekdays instead of the targets fixes the order of the text and names a repeated
    // target once.
    for (const Weekday day : kAllWeekdays) {
        if (day == source || std::find(targets.begin(), targets.end(), day) == targets.end())
            continue;
        WeekdayImage image; // in the order the merge adds them: the target's rows first
        image.addTable(state.tables.weekday(day));
        for (const ScheduleEvent& event : shown)
            image.add(event);
        if (const std::string warning = newSelectionWarning(image.report()); !warning.empty())
            text += (text.empty() ? "" : " ") + std::string(weekdayName(day)) + ": " + warning;
    }
    return text;
}

} // namespace qm530
