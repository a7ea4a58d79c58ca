/*
 * Checks the texts that tell the user what a rebuild or a paste did to the events. Putting the
 * list in time order leaves one event per minute, so rows that meet are fused, while rows with an
 * unreadable time or with neither sound nor AC are removed. The rebuild and the paste fill a
 * MergeReport, mergeNotice turns it into a sentence, and newSelectionWarning picks out fusions
 * whose selection number nobody entered. Most tests start from rows and go through the real
 * rebuild or paste; one fills the report by hand to reach the limit on named fusions.
 */
#include "core/editing/MergeReport.h"

#include "ScheduleRows.h"
#include "core/editing/Clipboard.h"
#include "core/editing/ScheduleState.h"
#include "core/editing/TimeOrderRebuild.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

struct MergeCase {
    const char* name;
    std::vector<ListRow> rows;
    std::string notice;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class RebuildReport : public testing::TestWithParam<MergeCase> {
protected:
    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

TEST_P(RebuildReport, NamesTheMinutesMergedAndTheRowsRemoved) {
    const MergeCase& c = GetParam();
    for (const ListRow& row : c.rows)
        state->list.append(row);
    MergeReport report;
    // A leftover minute 1 would put 00:01 into the notice, which no case expects.
    report.droppedMinutes = {1}; // whatever was there is replaced
    ASSERT_EQ(rebuildByTime(*state, &report), std::nullopt);
    EXPECT_EQ(mergeNotice(report), c.notice);
}

// Fused selections are combined bit by bit: 1 and 2 give 3, while 4 and 5 give 5. Voice wins over
// Melody and ON over OFF, and channels add up. A channels-only row is kept if its minute has
// another event with sound or AC, otherwise it is removed. The notice lists fusions in time order,
// whatever the row order, with 24-hour times, then the removed rows. Three removed rows at two
// minutes are counted as 3, but each minute is named once.
INSTANTIATE_TEST_SUITE_P(
    Cases, RebuildReport,
    testing::Values(
        MergeCase{"NothingToSay",
                  {listRow("PM", "01:00", "Voice", "2"), listRow("AM", "07:00", "Melody", "5")},
                  ""},
        MergeCase{"IdenticalEventsFuseToo",
                  {listRow("AM", "07:00", "Melody", "007", "", "1"),
                   listRow("AM", "07:00", "Melody", "7", "", "01")},
                  "07:00: Melody 7 ch1 and Melody 7 ch2 became Melody 7 ch1 ch2"},
        MergeCase{"SelectionWithoutSoundIsNotShown",
                  {listRow("AM", "07:00", "", "7", "OFF"), listRow("AM", "07:00", "", "3", "OFF")},
                  "07:00: AC OFF and AC OFF became AC OFF"},
        MergeCase{"SoundAndAcFuse",
                  {listRow("AM", "08:00", "Melody", "5"), listRow("AM", "08:00", "", "0", "ON")},
                  "08:00: Melody 5 and AC ON became Melody 5 AC ON"},
        MergeCase{"SelectionsOred",
                  {listRow("AM", "08:00", "Melody", "1"), listRow("AM", "08:00", "Voice", "2")},
                  "08:00: Melody 1 and Voice 2 became Voice 3"},
        MergeCase{"OnAndOff",
                  {listRow("PM", "09:15", "", "0", "ON"), listRow("PM", "09:15", "", "0", "OFF")},
                  "21:15: AC ON and AC OFF became AC ON"},
        MergeCase{"ChannelsOnlyRowJoinsAnEventOfItsMinute",
                  {listRow("AM", "08:00", "Voice", "3"), listRow("AM", "08:00", "", "0", "", "1")},
                  "08:00: Voice 3 and ch1 became Voice 3 ch1"},
        MergeCase{"ThreeEvents",
                  {listRow("AM", "08:00", "Melody", "1"), listRow("AM", "08:00", "", "0"),
                   listRow("AM", "08:00", "Melody", "4", "", "0001")},
                  "08:00: Melody 1, an empty row and Melody 4 ch4 became Melody 5 ch4"},
        MergeCase{"ChannelsOnlyRowsAlone",
                  {listRow("AM", "10:30", "", "0", "", "1"), listRow("AM", "10:30", "", "0"),
                   listRow("AM", "11:00", "", "5", "", "0001")},
                  "3 rows without sound or AC removed (10:30, 11:00)"},
        MergeCase{"UnreadableTime",
                  {listRow("AM", "ab:cd", "Melody", "1"), listRow("AM", "07:00", "Melody", "1")},
                  "1 row with an unreadable time removed (\"ab:cd\")"},
        MergeCase{"AllKinds",
                  {listRow("AM", "09:15", "Voice", "4"), listRow("AM", "10:30", "", "0"),
                   listRow("AM", "08:00", "Melody", "5"), listRow("AM", "09:15", "Voice", "5"),
                   listRow("AM", "08:00", "Melody", "5", "ON")},
                  "08:00: Melody 5 and Melody 5 AC ON became Melody 5 AC ON; 09:15: Voice 4 and "
                  "Voice 5 became Voice 5; 1 row without sound or AC removed (10:30)"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PasteReport, NamesWhereTheClipMergedIntoTheWeekday) {
    auto state = std::make_unique<ScheduleState>();
    fillList(state->list,
             {listRow("AM", "07:00", "Melody", "1"), listRow("AM", "08:00", "Voice", "2")});
    ClipBuffer::Row same{"AM", "08:00", "Voice", "2", "", "", "", "", ""};
    ClipBuffer::Row other{"AM", "07:00", "Voice", "9", "", "", "", "", ""};
    // The ON in the sixth field is a channel, not AC, so this row has nothing to keep its minute
    // and is reported as removed.
    ClipBuffer::Row bare{"PM", "03:00", "", "0", "", "ON", "", "", ""};
    // Added out of time order; the notice and the resulting list both have to come out sorted.
    for (const ClipBuffer::Row& row : {same, other, bare})
        state->clip.add(row);
    MergeReport report;
    ASSERT_EQ(pasteClip(*state, &report), std::nullopt);
    // The pasted 08:00 row equals the one in the list and is still reported, since two events
    // became one. At 07:00 the numbers 1 and 9 share a bit and give 9.
    EXPECT_EQ(mergeNotice(report), "07:00: Melody 1 and Voice 9 became Voice 9; 08:00: Voice 2 and "
                                   "Voice 2 became Voice 2; 1 row without sound or AC removed "
                                   "(15:00)");
    // The list itself has to agree with the notice: two rows, numbered anew, and nothing left at
    // 15:00. The last four digits are the channels.
    EXPECT_EQ(describe(state->list),
              (std::vector<std::string>{"1 AM 07:00|Voice|9||0000", "2 AM 08:00|Voice|2||0000"}));
}

TEST(MergeNotice, CountsWhatItDoesNotName) {
    // Read by mergeNotice as Melody 1: 0x2 is the sound and the third value the selection.
    const SlotBits melody1{0x2, 0, 1, true};
    MergeReport report;
    // Ten fusions on the full hours from 00:00 to 09:00. The notice names the first six, up to
    // 05:00, and counts the other four.
    for (int m = 0; m < 10; ++m)
        report.fusions.push_back({m * 60, {melody1, melody1}, melody1});
    const std::string notice = mergeNotice(report);
    EXPECT_TRUE(notice.starts_with("00:00: Melody 1 and Melody 1 became Melody 1; 01:00: "))
        << notice;
    EXPECT_NE(notice.find("05:00: "), std::string::npos) << notice;
    EXPECT_EQ(notice.find("06:00"), std::string::npos) << notice;
    EXPECT_TRUE(notice.ends_with("; and 4 more fusions")) << notice;
    // An empty report gives an empty text, so there is nothing to show.
    EXPECT_EQ(mergeNotice(MergeReport{}), "");
}

struct WarningCase {
    const char* name;
    std::vector<ListRow> rows;
    std::string warned; // empty: no warning
};

void PrintTo(const WarningCase& c, std::ostream* os) {
    *os << c.name;
}

class NewSelectionWarning : public testing::TestWithParam<WarningCase> {};

// The warning concerns the combined number only, not every fusion. 1 and 2 become 3, which neither
// row had; 1 and 3 also become 3, but that was entered, so nothing is said.
TEST_P(NewSelectionWarning, OnlyANumberNobodyEnteredIsWarnedOf) {
    const WarningCase& c = GetParam();
    auto state = std::make_unique<ScheduleState>();
    for (const ListRow& row : c.rows)
        state->list.append(row);
    MergeReport report;
    ASSERT_EQ(rebuildByTime(*state, &report), std::nullopt);
    const std::string warning = newSelectionWarning(report);
    if (c.warned.empty()) {
        // Covers the case without sound as well: 1 and 2 would combine to 3 there too, but a
        // selection without a sound has no effect on the event.
        EXPECT_EQ(warning, "");
    } else {
        EXPECT_NE(warning.find(c.warned), std::string::npos) << warning;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewSelectionWarning,
    testing::Values(
        WarningCase{"MelodyOneOntoVoiceTwo",
                    {listRow("AM", "08:00", "Melody", "1"), listRow("AM", "08:00", "Voice", "2")},
                    "08:00: Melody 1 and Voice 2 would become Voice 3."},
        WarningCase{"SameNumber",
                    {listRow("AM", "08:00", "Melody", "5"), listRow("AM", "08:00", "Voice", "5")},
                    ""},
        WarningCase{"OneNumberHoldsTheOther",
                    {listRow("AM", "08:00", "Melody", "1"), listRow("AM", "08:00", "Voice", "3")},
                    ""},
        WarningCase{"NoSound",
                    {listRow("AM", "08:00", "", "1", "ON"), listRow("AM", "08:00", "", "2", "OFF")},
                    ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
