/*
 * Turns the week's events into marks and a mark back into text. Both directions read the current
 * weekday from the list and the other days from their tables. A mark keeps only a row number, not
 * the event, so its description shows what that row holds at the time of the call.
 */
#include "core/overview/WeekMarks.h"

#include "core/editing/ScheduleState.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/EventFields.h"

namespace qm530 {

EventMark markOf(const ScheduleEvent& event, int minute, int row) {
    EventMark mark;
    mark.minute = minute;
    mark.row = row;
    // Any other text leaves the sound at None; AC below works the same way.
    if (event.MelodyVoice == "Melody")
        mark.sound = EventMark::Sound::Melody;
    else if (event.MelodyVoice == "Voice")
        mark.sound = EventMark::Sound::Voice;
    if (event.AC == "ON")
        mark.ac = EventMark::Ac::On;
    else if (event.AC == "OFF")
        mark.ac = EventMark::Ac::Off;
    for (std::size_t c = 0; c < kChannelFields.size(); ++c) {
        // Field index c sets bit c, so a "1" in the first and third fields gives 1 + 4 = 5.
        if (event.*kChannelFields[c].member == "1")
            mark.channels |= static_cast<std::uint8_t>(1U << c);
    }
    return mark;
}

namespace {

void addMark(std::vector<EventMark>& marks, const ScheduleEvent& event, int row) {
    // A row without a slot gets no mark but still uses up its row number, so the marks after it
    // keep pointing at their own rows.
    if (const auto slot = slotOfTime(event.Time))
        marks.push_back(markOf(event, static_cast<int>(*slot), row));
}

} // namespace

void collectWeekMarks(const ScheduleState& state, WeekMarks& marks) {
    const Weekday shown = state.tables.current();
    ScheduleEvent scratch;
    for (const Weekday day : kAllWeekdays) {
        std::vector<EventMark>& dayMarks = marks.of(day);
        dayMarks.clear();
        // The list is the source here because it can hold edits that the table does not have yet.
        if (day == shown) {
            for (int i = 0; i < state.list.size(); ++i) {
                storeDisplayRow(state.list.row(i), scratch);
                addMark(dayMarks, scratch, i);
            }
            continue;
        }
        const ScheduleTable& table = state.tables.weekday(day);
        // Table rows count from 1 and mark rows from 0: table row 1 is stored as 0, and
        // markDescription adds the 1 back.
        for (int r = 1; r <= table.count(); ++r)
            addMark(dayMarks, table.row(r), r - 1);
    }
}

std::string markDescription(const ScheduleState& state, Weekday day, const EventMark& mark) {
    ListRow row;
    if (day == state.tables.current()) {
        // The list may have become shorter since the marks were collected; a row that is gone
        // gives an empty text.
        if (mark.row < 0 || mark.row >= state.list.size())
            return {};
        row = state.list.row(mark.row);
    } else {
        const ScheduleTable& table = state.tables.weekday(day);
        if (mark.row < 0 || mark.row >= table.count())
            return {};
        row = displayRowFromEvent(table.row(mark.row + 1), mark.row + 1);
    }
    std::string text = std::string(weekdayName(day)) + "  " + row.cell(ListColumn::Time) + " " +
                       row.cell(ListColumn::AmPm);
    if (!row.cell(ListColumn::MelodyVoice).empty())
        text += "  " + row.cell(ListColumn::MelodyVoice) + " " + row.cell(ListColumn::Selection);
    if (!row.cell(ListColumn::AC).empty())
        text += "  AC " + row.cell(ListColumn::AC);
    std::string channels;
    for (int c = 1; c <= 4; ++c) {
        // The channels come from the mark itself, while the other texts come from the row. A value
        // of 5 passes for c = 1 and c = 3 and reads "ch 1 3".
        if (mark.channels & (1U << (c - 1)))
            channels += " " + std::to_string(c);
    }
    if (!channels.empty())
        text += "  ch" + channels;
    return text;
}

} // namespace qm530
