/*
 * Works out which list rows a save would refuse or a rebuild would merge or drop, and words the
 * reasons. A first pass stores each row into an event to get its minute and its sound and AC bits,
 * and tallies them per minute. The second pass needs the finished tallies, because a row can clash
 * with one further down the list.
 */
#include "core/editing/RowMarks.h"

#include "core/common/DecimalField.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/DisplayText.h"

#include <array>
#include <optional>

namespace qm530 {

namespace {

// Minute 605 becomes 10:05.
std::string clockText(std::size_t minuteOfDay) {
    const auto two = [](std::size_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(minuteOfDay / 60) + ":" + two(minuteOfDay % 60);
}

void addReason(std::string& why, const std::string& reason) {
    why += (why.empty() ? "" : "; ") + reason;
}

} // namespace

std::vector<RowMark> rowMarks(const ListRows& list) {
    // Each row's minute as the encoder will read it once the row is committed.
    std::vector<std::optional<std::size_t>> slots(static_cast<std::size_t>(list.size()));
    std::array<int, kSlotCount> rowsAt{};
    // Rows of one minute fuse only where one of them is kept (has a sound or
    // an AC action); otherwise they all go, and the removal is their mark.
    std::array<bool, kSlotCount> keptAt{};
    ScheduleEvent event;
    std::vector<std::uint8_t> actions(slots.size());
    for (int i = 0; i < list.size(); ++i) {
        storeDisplayRow(list.row(i), event);
        const auto index = static_cast<std::size_t>(i);
        slots[index] = slotOfTime(event.Time);
        actions[index] = slotBitsOf(event).soundAndAc;
        if (slots[index]) {
            ++rowsAt[*slots[index]];
            // One row with a sound or an AC action marks the whole minute as kept, wherever in the
            // list it stands.
            keptAt[*slots[index]] = keptAt[*slots[index]] || actions[index] != 0;
        }
    }

    std::vector<RowMark> marks;
    for (int i = 0; i < list.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        RowMark mark;
        mark.row = i;
        const std::string& selection = list.cell(i, ListColumn::Selection);
        // The check reads the cell as the list shows it, not the stored event.
        if (!parseDecimalField(selection)) {
            mark.badSelection = true;
            addReason(mark.why, "Selection \"" + selection + "\" is not a number: Save refuses it");
        }
        if (!slots[index]) {
            mark.badTime = true;
            // With a sounding row and an empty row both at 08:00, both get this mark and the empty
            // one also gets noSoundOrAc. Two empty rows at 08:00 get only noSoundOrAc.
            addReason(mark.why, "the time names no minute of the day: sorting removes the row");
        } else if (rowsAt[*slots[index]] > 1 && keptAt[*slots[index]]) {
            mark.sharedMinute = true;
            addReason(mark.why, "another row is at " + clockText(*slots[index]) +
                                    ": sorting merges them into one");
        }
        if (actions[index] == 0) {
            mark.noSoundOrAc = true;
            addReason(mark.why, "no sound and no AC: the timer cannot keep it, sorting removes it");
        }
        // Each flag above is set together with a reason, so an empty text means the row has no
        // mark.
        if (!mark.why.empty())
            marks.push_back(std::move(mark));
    }
    return marks;
}

} // namespace qm530
