/*
 * Runs random edits on a schedule and checks that no event disappears or changes without being
 * named in the merge report. Each seed drives 200 steps of adding, typing, changing, copying,
 * deleting, pasting and rebuilding on one ScheduleState. Before a paste or rebuild the test
 * records the events that go in, and afterwards compares them with the list and the report in both
 * directions: whatever is lost has to be named, and whatever is named has to be true. Copying has
 * to come before a paste for the clip to hold anything, which the random order brings about by
 * itself.
 */
#include "ScheduleRows.h"
#include "core/editing/CellEditing.h"
#include "core/editing/Clipboard.h"
#include "core/editing/EntryCheck.h"
#include "core/editing/EventEditing.h"
#include "core/editing/MergeReport.h"
#include "core/editing/ScheduleState.h"
#include "core/editing/TimeOrderRebuild.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/DisplayText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

// The distribution includes both ends, hence N - 1. An entry written twice in an array is drawn
// twice as often, which is how the tables below set their weights.
template <typename T, std::size_t N> const T& pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// Few minutes and texts, so that rows keep meeting at one minute.
ListRow randomRow(std::mt19937& random) {
    static const char* const amPm[] = {"AM", "PM"};
    // 08:00 makes up a third of the draws, so fusions are frequent; "ab:cd" supplies rows whose
    // time can't be read.
    static const char* const times[] = {"08:00", "08:00", "09:15", "10:30", "00:00", "ab:cd"};
    static const char* const sounds[] = {"", "Melody", "Voice", "Voice", "melody"};
    static const char* const selections[] = {"0", "1", "2", "5", "300", "456", "007", "12abc"};
    static const char* const acs[] = {"", "", "ON", "OFF"};
    static const char* const channels[] = {"", "1", "0100", "1001"};
    // C++ leaves the order in which these arguments are evaluated open, so a seed gives the same
    // rows again with the same toolchain, not necessarily with another.
    return listRow(pick(random, amPm), pick(random, times), pick(random, sounds),
                   pick(random, selections), pick(random, acs), pick(random, channels));
}

// What the device keeps of an event, and whether a row after the rebuild still holds it.
struct Kept {
    // Empty when the time can't be read; the text in time is then what the report is searched for.
    std::optional<std::size_t> slot;
    SlotBits bits;
    std::string time;
};
Kept keptOf(const ScheduleEvent& event) {
    SlotBits bits = slotBitsOf(event);
    // A number without a sound is not carried along, so it is cleared on both sides of the
    // comparison. Otherwise an AC-only row with selection 5 would look changed after the rebuild.
    if ((bits.soundAndAc & 0x3) == 0)
        bits.selection = 0;
    return {slotOfTime(event.Time), bits, event.Time};
}
// Sound, AC and selection have to be equal, but channels may have been added: channel 1 before is
// still held by channels 1 and 4 after. Losing one counts as a change.
bool holds(const Kept& after, const Kept& before) {
    return after.slot == before.slot && after.bits.soundAndAc == before.bits.soundAndAc &&
           after.bits.selection == before.bits.selection &&
           (after.bits.channels & before.bits.channels) == before.bits.channels;
}

bool contains(const std::vector<int>& minutes, std::size_t slot) {
    return std::find(minutes.begin(), minutes.end(), static_cast<int>(slot)) != minutes.end();
}

class NoSilentLoss : public testing::TestWithParam<unsigned> {
protected:
    // Each entered event is still in the list or the report names it; and what
    // the report names is true of the list.
    void expectAccounted(const std::vector<Kept>& entered, const MergeReport& report) {
        std::vector<Kept> now;
        for (int i = 0; i < state->list.size(); ++i)
            now.push_back(keptOf(eventFromDisplayRow(state->list.row(i))));
        for (const Kept& e : entered) {
            // Without a slot there is no minute to look up, so the event has to appear in the
            // report by its time text.
            if (!e.slot) {
                EXPECT_NE(
                    std::find(report.unreadableTimes.begin(), report.unreadableTimes.end(), e.time),
                    report.unreadableTimes.end())
                    << "'" << e.time << "' vanished unreported";
                continue;
            }
            const bool stillThere =
                std::any_of(now.begin(), now.end(), [&e](const Kept& k) { return holds(k, e); });
            // A removed minute only excuses an event without sound and AC. If an event with a
            // sound were dropped, naming its minute as removed would not be enough and the check
            // would fail.
            const bool named = contains(report.fusedMinutes(), *e.slot) ||
                               (e.bits.soundAndAc == 0 && contains(report.droppedMinutes, *e.slot));
            EXPECT_TRUE(stillThere || named)
                << "the event at minute " << *e.slot << " changed without a word";
        }
        // The other direction: a minute reported as removed must not be in the list any more.
        // Reading the slot directly relies on the rebuild having removed the rows with unreadable
        // times.
        for (const Kept& k : now) {
            EXPECT_FALSE(contains(report.droppedMinutes, *k.slot))
                << "minute " << *k.slot << " reported removed but still there";
        }
        // A fused minute needs an event left in the list, since fusing combines rows and does not
        // remove the minute.
        for (const int m : report.fusedMinutes()) {
            EXPECT_TRUE(
                std::any_of(now.begin(), now.end(),
                            [m](const Kept& k) { return k.slot == static_cast<std::size_t>(m); }))
                << "minute " << m << " reported merged but gone";
        }
    }

    // Returns copies, to be taken before a paste or rebuild rewrites the list.
    std::vector<Kept> listEvents() const {
        std::vector<Kept> events;
        for (int i = 0; i < state->list.size(); ++i)
            events.push_back(keptOf(eventFromDisplayRow(state->list.row(i))));
        return events;
    }

    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

TEST_P(NoSilentLoss, EveryEnteredEventIsKeptOrNamed) {
    std::mt19937 random(GetParam());
    // Mixes valid times with two that are refused, "13:75" and "5:010", so that refused entries
    // are part of the sequence as well.
    static const char* const typedTimes[] = {"8:00", "9:15", "13:75", "12:30", "5:010", "10:30"};
    auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    // Needs a list with at least one row: with none the upper bound would be -1, below the lower
    // one, which the distribution does not allow. The branches that call it test for that first.
    auto anyRow = [&]() {
        return std::uniform_int_distribution<int>(0, state->list.size() - 1)(random);
    };

    for (int step = 0; step < 200; ++step) {
        // Out of ten values, four add a row, one each types a time, changes a cell, copies or
        // deletes, and pastes, and two rebuild. If the condition on the list size fails, no other
        // branch fits and the step does nothing.
        const int action = std::uniform_int_distribution<int>(0, 9)(random);
        if (action <= 3 && state->list.size() < 40) {
            state->list.append(randomRow(random));
            state->list.renumber();
        } else if (action == 4 && !state->list.empty()) {
            enterEditorText(state->list, {anyRow(), ListColumn::Time, CellAction::OpenEditor},
                            pick(random, typedTimes));
        } else if (action == 5 && !state->list.empty()) {
            changeCell(state->list.row(anyRow()),
                       static_cast<ListColumn>(std::uniform_int_distribution<int>(1, 9)(random)));
        } else if (action == 6 && !state->list.empty()) {
            // Filled in ascending order and possibly empty, so copying and deleting without a
            // selection are covered too.
            RowSelection selection;
            for (int i = 0; i < state->list.size(); ++i) {
                if (chance(30))
                    selection.push_back(i);
            }
            if (chance(50))
                copySelection(state->list, selection, state->clip);
            else
                deleteSelectedEvents(state->list, selection, state->tables);
        } else if (action == 7) {
            // Clip rows count as entered events too. They are converted with storeClipRow and
            // recorded ahead of the paste, because afterwards they can't be told from the rows
            // that were already there.
            std::vector<Kept> entered = listEvents();
            for (int i = 0; i < state->clip.count(); ++i) {
                ScheduleEvent e;
                storeClipRow(state->clip.row(i), e);
                entered.push_back(keptOf(e));
            }
            MergeReport report;
            ASSERT_EQ(pasteClip(*state, &report), std::nullopt);
            expectAccounted(entered, report);
        } else if (action >= 8) {
            const std::vector<Kept> entered = listEvents();
            MergeReport report;
            ASSERT_EQ(rebuildByTime(*state, &report), std::nullopt);
            expectAccounted(entered, report);
        }
        // Stops at the first step that went wrong, since later steps would only build on the
        // damaged state, and names the seed and step to repeat.
        if (HasFailure())
            FAIL() << "seed " << GetParam() << ", step " << step;
    }
}

// The end of the range is excluded, so the seeds are 1 to 20, each with its own state.
INSTANTIATE_TEST_SUITE_P(Seeds, NoSilentLoss, testing::Range(1u, 21u));

} // namespace
