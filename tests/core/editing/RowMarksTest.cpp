/*
 * Checks which list rows rowMarks flags, on which grounds, and that the reason is given in words.
 * Lists are built with the helpers of ScheduleRows.h, and summary() shortens the marks to texts
 * that can be compared as a whole. A row without a problem gets no mark, so it is missing from the
 * result instead of appearing with empty flags.
 */
#include "core/editing/RowMarks.h"

#include "ScheduleRows.h"

#include <gtest/gtest.h>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

// "row:flags" with flags from s(election), n(o sound or AC), m(inute shared), t(ime).
std::vector<std::string> summary(const std::vector<RowMark>& marks) {
    std::vector<std::string> result;
    for (const RowMark& mark : marks) {
        std::string flags;
        // The letters come in the fixed order s, n, m, t, so a row with several problems has one
        // possible spelling, such as "3:sn".
        flags += mark.badSelection ? "s" : "";
        flags += mark.noSoundOrAc ? "n" : "";
        flags += mark.sharedMinute ? "m" : "";
        flags += mark.badTime ? "t" : "";
        // Every test that uses summary() thereby also checks that no mark lacks its reason.
        EXPECT_FALSE(mark.why.empty());
        result.push_back(std::to_string(mark.row) + ":" + flags);
    }
    return result;
}

TEST(RowMarks, MarkEveryRowThatSaveOrTheNextRebuildWouldNotKeep) {
    ListRows list;
    fillList(list, {
                       listRow("AM", "08:00", "Melody", "5"),          // 0: shares 08:00
                       listRow("AM", "08:00", "", "0", "ON"),          // 1: shares 08:00
                       listRow("AM", "09:15", "", "0", "", "0100"),    // 2: channels only
                       listRow("AM", "10:00", "Voice", "12abc"),       // 3: Save refuses
                       listRow("AM", "ab:cd", "Melody", "1"),          // 4: no minute
                       listRow("PM", "01:00", "Melody", "1"),          // 5: 13:00 ...
                       listRow("AM", "13:00", "Voice", "2"),           // 6: ... also 13:00
                       listRow("AM", "11:00", "melody", "1", "", "1"), // 7: "melody" is no sound
                       listRow("PM", "11:59", "Voice", "007", "OFF"),  // 8: fine
                       listRow("PM", "02:00"),                         // 9: new rows: both go,
                       listRow("PM", "02:00"),                         // 10: nothing merges
                   });
    // Row 8 is absent because "007" counts as a number. Rows 9 and 10 show "n" without "m",
    // although both say 02:00.
    EXPECT_EQ(summary(rowMarks(list)),
              (std::vector<std::string>{"0:m", "1:m", "2:n", "3:s", "4:t", "5:m", "6:m", "7:n",
                                        "9:n", "10:n"}));
}

TEST(RowMarks, SayWhyInWords) {
    ListRows list;
    // The first row has three problems at once and must name them all. The second is sound in
    // itself, so its mark comes from the shared 08:00.
    fillList(list, {listRow("AM", "08:00", "", "12abc"), listRow("AM", "08:00", "Voice", "3")});
    const std::vector<RowMark> marks = rowMarks(list);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NE(marks[0].why.find("\"12abc\""), std::string::npos) << marks[0].why;
    EXPECT_NE(marks[0].why.find("08:00"), std::string::npos) << marks[0].why;
    EXPECT_NE(marks[0].why.find("no sound and no AC"), std::string::npos) << marks[0].why;
}

TEST(RowMarks, AnEmptyListAndCleanRowsNeedNone) {
    ListRows list;
    EXPECT_TRUE(rowMarks(list).empty());
    // The same text in different halves of the day is no clash: 08:00 AM is minute 480, 08:00 PM
    // minute 1200.
    fillList(list, {listRow("AM", "08:00", "Melody", "5"), listRow("PM", "08:00", "", "0", "ON")});
    EXPECT_TRUE(rowMarks(list).empty());
}

} // namespace
