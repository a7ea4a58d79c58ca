// The conversions between a table event and a list row, both ways.
#include "FuzzCheck.h"
#include "ScheduleInput.h"

#include "core/schedule/DisplayText.h"

#include "core/editing/Clipboard.h"
#include <algorithm>

using namespace qm530;

namespace {

ListRow anyRow(FuzzedDataProvider& in) {
    ListRow row;
    row.cell(ListColumn::AmPm) = fuzz::fieldText(in, {"AM", "PM"});
    row.cell(ListColumn::Time) = in.ConsumeRandomLengthString(12);
    row.cell(ListColumn::MelodyVoice) = fuzz::fieldText(in, {"Melody", "Voice", ""});
    row.cell(ListColumn::Selection) = fuzz::fieldText(in, {"0", "7", "999"});
    row.cell(ListColumn::AC) = fuzz::fieldText(in, {"ON", "OFF", ""});
    for (ListColumn c : {ListColumn::Ch1, ListColumn::Ch2, ListColumn::Ch3, ListColumn::Ch4})
        row.cell(c) = fuzz::fieldText(in, {"ON", ""});
    return row;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);

    // An event as the tables hold it comes back from its row unchanged.
    const ScheduleEvent valid = fuzz::validEvent(in, in.ConsumeIntegralInRange(0, 1439));
    const ListRow shown = displayRowFromEvent(valid, 1);
    FUZZ_CHECK(eventFromDisplayRow(shown) == valid);

    // Any event: the row it shows stores back to the same row (the table's
    // texts are the row's, whatever the event held). Only for times that fit
    // "hh:mm:ss" after the prefix: of a longer one, showing drops three
    // characters after the minute each time, by design.
    const ScheduleEvent any = fuzz::anyEvent(in);
    const ListRow anyShown = displayRowFromEvent(any, 7);
    FUZZ_CHECK(anyShown.cell(ListColumn::Id) == "7");
    FUZZ_CHECK(anyShown.cell(ListColumn::Time).size() <=
               std::max<std::size_t>(any.Time.size(), 11) - 11);
    const ScheduleEvent stored = eventFromDisplayRow(anyShown);
    FUZZ_CHECK(stored.Time.size() >= 11);
    if (any.Time.size() <= 11 + 8)
        FUZZ_CHECK(displayRowFromEvent(stored, 7).cells == anyShown.cells);

    // Any row: the clip's copy of it stores the same event, and what is stored
    // shows as a row whose own store is stable.
    const ListRow row = anyRow(in);
    ScheduleEvent fromClip;
    storeClipRow(clipRowOf(row), fromClip);
    const ScheduleEvent fromRow = eventFromDisplayRow(row);
    FUZZ_CHECK(fromClip == fromRow);
    std::string time;
    FUZZ_CHECK(storedTextsOf(row, time) == textsOf(fromRow));
    const ClipBuffer::Row clipRow = clipRowOf(row);
    FUZZ_CHECK(storedTextsOf(clipRow, time) == textsOf(fromRow));
    const ScheduleEvent once = eventFromDisplayRow(displayRowFromEvent(fromRow, 1));
    if (row.cell(ListColumn::Time).size() <= 8)
        FUZZ_CHECK(eventFromDisplayRow(displayRowFromEvent(once, 1)) == once);

    // Reusing a row's storage gives what a fresh row gives.
    ListRow reused = row;
    showEventInRow(any, 7, reused);
    FUZZ_CHECK(reused.cells == anyShown.cells);
    return 0;
}
