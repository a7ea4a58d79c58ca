#include "autosetup/AutoSetupOk.h"

#include "autosetup/AutoSetupGenerator.h"

namespace qm530 {

AutoSetupOkResult runAutoSetupOk(const AutoSetupForm& form, WeekTables& tables) {
    AutoSetupOkResult result;
    result.fields = normaliseInterval(form.startTime, form.endTime, form.interval);
    const int start = result.fields.start.minuteOfDay;
    const int end = result.fields.end.minuteOfDay;
    if (start >= end) {
        result.message = result.fields.message;
        return result;
    }

    const std::optional<long long> selection = parseWholeNumber(form.selection);
    if (!selection) {
        result.outcome = AutoSetupOkResult::Outcome::SelectionNotInteger;
        result.message = enterIntegerMessage();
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
    choice.selection = usableSelection(*selection);

    const ImageBytes generated = generateEvents(choice);
    const ImageBytes merged = mergeWithWeekday(generated, tables.weekday(choice.weekday));
    result.written = writeWeekday(merged, choice.weekday, tables);
    result.outcome = AutoSetupOkResult::Outcome::Accepted;
    return result;
}

} // namespace qm530
