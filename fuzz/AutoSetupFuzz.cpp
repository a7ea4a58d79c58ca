// The Auto Setup field rules on arbitrary typed texts, and the events they
// generate.
#include "FuzzCheck.h"
#include "ScheduleInput.h"

#include "core/autosetup/AutoSetupGenerator.h"
#include "core/autosetup/AutoSetupRules.h"

#include <memory>

using namespace qm530;

namespace {

// Checks one field from both sides: a refused text must come back exactly as typed, and an
// accepted one must be a fixed point, so that normalising the shown text again gives the same text
// and minute.
void checkTime(std::string_view typed, const NormalisedTime& time, TimeField field) {
    if (time.problem) {
        FUZZ_CHECK(time.text == typed); // left as typed
        return;
    }
    FUZZ_CHECK(time.minuteOfDay >= 0);
    // Only the end may be 1440, the midnight that closes the day; a start stops at 1439.
    FUZZ_CHECK(time.minuteOfDay <= (field == TimeField::End ? 1440 : 1439));
    // What the field shows afterwards reads the same again.
    const NormalisedTime again = normaliseTime(time.text, field);
    FUZZ_CHECK(!again.problem);
    FUZZ_CHECK(again.text == time.text);
    FUZZ_CHECK(again.minuteOfDay == time.minuteOfDay);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto tables = std::make_unique<WeekTables>();
    FuzzedDataProvider in(data, size);
    const std::string start = in.ConsumeRandomLengthString(16);
    const std::string end = in.ConsumeRandomLengthString(16);
    const std::string interval = in.ConsumeRandomLengthString(16);
    const std::string selection = in.ConsumeRandomLengthString(16);
    const int soundPosition = in.ConsumeIntegralInRange(0, 2);

    const NormalisedInterval fields = normaliseInterval(start, end, interval);
    checkTime(start, fields.start, TimeField::Start);
    checkTime(end, fields.end, TimeField::End);
    FUZZ_CHECK(fields.interval >= 1);
    FUZZ_CHECK(fields.text == std::to_string(fields.interval) + "  Minute");
    const bool timesKnown = !fields.start.problem && !fields.end.problem;
    // The span means something only when both times were read, so it is used behind timesKnown.
    // Equal times give 0, which counts as a problem too.
    const int span = fields.end.minuteOfDay - fields.start.minuteOfDay;
    if (timesKnown)
        FUZZ_CHECK(fields.spanProblem.has_value() == (span <= 0));

    // 1..999 with a sound, 0 without one.
    const auto number = parseWholeNumber(selection);
    const bool withSound = soundPosition != 0;
    const bool inRange = number && (withSound ? *number >= 1 && *number <= 999 : *number == 0);
    // A text that does not parse as a number must give no problem here. With a sound, 1000 must
    // give one and 999 must not; without a sound, 1 must give one.
    FUZZ_CHECK(selectionProblem(selection, withSound).has_value() == (number && !inRange));
    if (!timesKnown || fields.spanProblem)
        return 0;

    AutoSetupChoice choice;
    choice.weekday = weekdayFromAutoSetupPosition(in.ConsumeIntegralInRange(-1, 7));
    choice.start = fields.start.minuteOfDay;
    choice.end = fields.end.minuteOfDay;
    choice.interval = fields.interval;
    choice.soundPosition = soundPosition;
    choice.acPosition = in.ConsumeIntegralInRange(0, 2);
    for (bool& channel : choice.channels)
        channel = in.ConsumeBool();
    // The number is read only when inRange holds, which implies that it parsed. Anything else goes
    // in as 0, even with a sound.
    choice.selection = inRange ? static_cast<int>(*number) : 0;
    const ImageBytes generated = generateEvents(choice);
    FUZZ_CHECK(passesTagCheck(generated));

    // Merged into a weekday of valid events, every generated minute is there.
    ScheduleTable& weekday = tables->weekday(choice.weekday);
    // The reference points into the tables that writeWeekday fills, so after the write the same
    // name shows the merged day.
    fuzz::fillTable(weekday, fuzz::validDay(in));
    const auto written =
        writeWeekday(mergeWithWeekday(generated, weekday), choice.weekday, *tables);
    // With neither a sound nor an AC action there is nothing to look for, and the last loop does
    // not run. Otherwise the end is included: 480 to 500 every 10 must give 480, 490 and 500,
    // while an end of 1440 has no slot of its own.
    const bool acts = choice.soundPosition != 0 || choice.acPosition != 0;
    std::vector<bool> present(kSlotCount, false);
    for (int r = 1; written && r <= weekday.count(); ++r)
        present[*slotOfTime(weekday.row(r).Time)] = true;
    // (An interval longer than the span is allowed, up to the largest int.)
    for (long long minute = choice.start; acts && minute <= choice.end && minute < 1440;
         minute += choice.interval)
        FUZZ_CHECK(written && present[static_cast<std::size_t>(minute)]);
    return 0;
}
