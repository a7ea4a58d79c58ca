/*
 * Carries out OK of the Auto Setup dialog in one pass from typed texts to rewritten weekday. The
 * fields are normalised and checked first, then the run is generated and compared with the
 * weekday's existing events, and only then merged and stored. Each refusal returns before
 * writeWeekday, the only step that changes the tables, so the user can correct the form and press
 * OK again.
 */
#include "core/autosetup/AutoSetupOk.h"

#include "core/autosetup/AutoSetupGenerator.h"

namespace qm530 {

namespace {

// The first field that cannot be used as it stands, in the dialog's order.
std::optional<AutoSetupProblem> firstProblem(const NormalisedInterval& fields) {
    // One problem is reported at a time. The times come first because the span, and with it the
    // interval check, means nothing until both are readable.
    if (fields.start.problem)
        return AutoSetupProblem{AutoSetupField::StartTime, *fields.start.problem};
    if (fields.end.problem)
        return AutoSetupProblem{AutoSetupField::EndTime, *fields.end.problem};
    if (fields.spanProblem)
        return AutoSetupProblem{AutoSetupField::EndTime, *fields.spanProblem};
    if (fields.problem)
        return AutoSetupProblem{AutoSetupField::Interval, *fields.problem};
    return std::nullopt;
}

} // namespace

AutoSetupOkResult runAutoSetupOk(const AutoSetupForm& form, WeekTables& tables,
                                 NewSelection newSelection) {
    AutoSetupOkResult result;
    result.fields = normaliseInterval(form.startTime, form.endTime, form.interval);
    // These minutes are meaningful only when both times were read; they are used further down,
    // after the problem check has returned.
    const int start = result.fields.start.minuteOfDay;
    const int end = result.fields.end.minuteOfDay;
    result.problem = firstProblem(result.fields);
    if (result.problem) {
        result.outcome = AutoSetupOkResult::Outcome::FieldProblem;
        return result;
    }

    // Must come before selectionProblem, which gives nullopt for a text without a number as well
    // as for one in range.
    const std::optional<long long> selection = parseWholeNumber(form.selection);
    if (!selection) {
        result.outcome = AutoSetupOkResult::Outcome::SelectionNotInteger;
        result.message = enterIntegerMessage();
        return result;
    }
    if (std::optional<std::string> problem =
            selectionProblem(form.selection, form.soundPosition != 0)) {
        result.outcome = AutoSetupOkResult::Outcome::FieldProblem;
        result.problem = AutoSetupProblem{AutoSetupField::Selection, std::move(*problem)};
        return result;
    }

    AutoSetupChoice choice;
    choice.weekday = weekdayFromAutoSetupPosition(form.weekdayPosition);
    choice.start = start;
    choice.end = end;
    choice.interval = result.fields.interval;
    choice.soundPosition = form.soundPosition;
    choice.acPosition = form.acPosition;
    choice.channels = form.channels;
    // The narrowing cannot lose digits: selectionProblem has let through only 0 without a sound or
    // 1 to 999 with one.
    choice.selection = static_cast<int>(*selection);

    MergeWatch watch;
    const ScheduleTable& weekday = tables.weekday(choice.weekday);
    // Rows count from 1. The watch gets the existing events before generateEvents adds the new
    // bits, and both before the weekday is rewritten, as its rows are then replaced.
    for (int r = 1; r <= weekday.count(); ++r)
        watch.addRow(weekday.row(r));
    const ImageBytes generated = generateEvents(choice, &watch);
    // Generating has touched only a local image and the watch, so returning here to ask leaves the
    // weekday unchanged. The confirmed call runs through all the checks again from the form it is
    // given.
    if (newSelection == NewSelection::Unconfirmed) {
        if (const std::string warning = newSelectionWarning(watch.report()); !warning.empty()) {
            result.outcome = AutoSetupOkResult::Outcome::NewSelectionToConfirm;
            result.problem = AutoSetupProblem{AutoSetupField::Selection,
                                              warning + " Press OK again to go ahead."};
            return result;
        }
    }
    const ImageBytes merged = mergeWithWeekday(generated, weekday);
    result.written = writeWeekday(merged, choice.weekday, tables);
    // Without a written weekday the report stays empty, although the watch has collected rows; the
    // outcome is Accepted either way.
    if (result.written)
        result.report = watch.report();
    result.outcome = AutoSetupOkResult::Outcome::Accepted;
    return result;
}

} // namespace qm530
