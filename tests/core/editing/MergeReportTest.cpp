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
    report.mergedMinutes = {1}; // whatever was there is replaced
    ASSERT_EQ(rebuildByTime(*state, &report), std::nullopt);
    EXPECT_EQ(mergeNotice(report), c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RebuildReport,
    testing::Values(
        MergeCase{"NothingToSay",
                  {listRow("PM", "01:00", "Voice", "2"), listRow("AM", "07:00", "Melody", "5")},
                  ""},
        MergeCase{"IdenticalEventsAreNoMerge",
                  {listRow("AM", "07:00", "Melody", "007", "", "1"),
                   listRow("AM", "07:00", "Melody", "7", "", "01")},
                  ""},
        MergeCase{"SelectionWithoutSoundIsNotCompared",
                  {listRow("AM", "07:00", "", "7", "OFF"), listRow("AM", "07:00", "", "3", "OFF")},
                  ""},
        MergeCase{"SoundAndAcFuse",
                  {listRow("AM", "08:00", "Melody", "5"), listRow("AM", "08:00", "", "0", "ON")},
                  "08:00 merged"},
        MergeCase{"SelectionsOred",
                  {listRow("AM", "08:00", "Melody", "1"), listRow("AM", "08:00", "Melody", "2")},
                  "08:00 merged"},
        MergeCase{"OnAndOff",
                  {listRow("PM", "09:15", "", "0", "ON"), listRow("PM", "09:15", "", "0", "OFF")},
                  "21:15 merged"},
        MergeCase{"ChannelsOnlyRowJoinsAnEventOfItsMinute",
                  {listRow("AM", "08:00", "Voice", "3"), listRow("AM", "08:00", "", "0", "", "1")},
                  "08:00 merged"},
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
                  "08:00, 09:15 merged; 1 row without sound or AC removed (10:30)"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PasteReport, NamesWhereTheClipMergedIntoTheWeekday) {
    auto state = std::make_unique<ScheduleState>();
    fillList(state->list,
             {listRow("AM", "07:00", "Melody", "1"), listRow("AM", "08:00", "Voice", "2")});
    ClipBuffer::Row same{"AM", "08:00", "Voice", "2", "", "", "", "", ""};
    ClipBuffer::Row other{"AM", "07:00", "Voice", "9", "", "", "", "", ""};
    ClipBuffer::Row bare{"PM", "03:00", "", "0", "", "ON", "", "", ""};
    for (const ClipBuffer::Row& row : {same, other, bare})
        state->clip.add(row);
    MergeReport report;
    ASSERT_EQ(pasteClip(*state, &report), std::nullopt);
    EXPECT_EQ(mergeNotice(report), "07:00 merged; 1 row without sound or AC removed (15:00)");
    EXPECT_EQ(describe(state->list),
              (std::vector<std::string>{"1 AM 07:00|Voice|9||0000", "2 AM 08:00|Voice|2||0000"}));
}

TEST(MergeNotice, CountsWhatItDoesNotName) {
    MergeReport report;
    for (int m = 0; m < 10; ++m)
        report.mergedMinutes.push_back(m * 60);
    EXPECT_EQ(mergeNotice(report), "00:00, 01:00, 02:00, 03:00, 04:00, 05:00 and 4 more merged");
    EXPECT_EQ(mergeNotice(MergeReport{}), "");
}

} // namespace
