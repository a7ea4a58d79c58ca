/*
 * Checks the text lines and the page division of a printed weekday schedule. A layout is built
 * from the list rows, a weekday and an event count; it then hands out pages as vectors of lines,
 * eight heading lines first and the events with their dash rules below. The line builders are
 * static and are tested alone, and the paging tests then use them to state the expected headings.
 * To keep the paging cases short, a page body is reduced to a few characters a line and compared
 * with a generated pattern.
 */
#include "core/print/PrintLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qm530;

namespace {

// Month, day, hour, minute and second are all single digits, so a padded zero anywhere in the date
// line would show.
const PrintTimestamp kMarch5{2024, 3, 5, 9, 7, 3};

ListRow listRow(int id, std::string soundText = "Melody") {
    ListRow row;
    row.cell(ListColumn::Id) = std::to_string(id);
    row.cell(ListColumn::AmPm) = "AM";
    row.cell(ListColumn::Time) = "08:15";
    row.cell(ListColumn::MelodyVoice) = std::move(soundText);
    row.cell(ListColumn::Selection) = "12";
    row.cell(ListColumn::AC) = "ON";
    row.cell(ListColumn::Ch1) = "ON";
    return row;
}

ListRows listOf(int count) {
    ListRows rows;
    for (int i = 1; i <= count; ++i)
        rows.append(listRow(i));
    return rows;
}

TEST(PrintLayoutLines, DateLineHasNoLeadingZeros) {
    EXPECT_EQ(PrintLayout::dateLine(kMarch5, 1),
              std::string(77, ' ') + "DATE :  2024/3/5   9:7:3     Page #1");
    EXPECT_EQ(PrintLayout::dateLine({2025, 12, 31, 23, 59, 58}, 27),
              std::string(77, ' ') + "DATE :  2025/12/31   23:59:58     Page #27");
}

// Ten columns of twelve characters make 120, trailing blanks included. Channel 1 begins at 6 * 12
// = 72 and channel 2 at 84.
TEST(PrintLayoutLines, EventColumnsStartAtMultiplesOfTwelve) {
    const std::string line = PrintLayout::eventLine(listRow(7));
    EXPECT_EQ(line, "7           AM          08:15       Melody      12          ON          "
                    "ON                                              ");
    EXPECT_EQ(line.size(), 120u);
    // An off channel is twelve spaces, an on one "ON" and ten spaces.
    EXPECT_EQ(line.substr(72, 12), "ON          ");
    EXPECT_EQ(line.substr(84, 12), std::string(12, ' '));
}

TEST(PrintLayoutLines, ALongTextIsNotCutAndPushesTheNextColumnRight) {
    ListRow row = listRow(1, "Melody-and-more");
    std::string line = PrintLayout::eventLine(row);
    // The next text follows at once; the padding brings the column after it back in line.
    EXPECT_EQ(line.substr(36, 24), "Melody-and-more12       ");
    EXPECT_EQ(line.substr(60, 2), "ON");
    EXPECT_EQ(line.size(), 120u);

    row.cell(ListColumn::Ch4) = std::string(15, 'x');
    line = PrintLayout::eventLine(row);
    EXPECT_EQ(line.size(), 123u);
    EXPECT_EQ(line.substr(108), std::string(15, 'x'));
}

// MELODY/VOICE starts at 34, two before its column at 36, because its twelve letters would
// otherwise run up to SELECTION at 48. The heading ends with CH4 at 108 + 3 = 111, the same width
// as the dash rule with its indent.
TEST(PrintLayoutLines, ColumnHeadingWordsStartWhereTheyShould) {
    const std::string& heading = PrintLayout::columnHeading();
    const std::vector<std::pair<std::string, std::size_t>> words{
        {"ID", 0},  {"AM/PM", 12}, {"TIME", 24}, {"MELODY/VOICE", 34}, {"SELECTION", 48},
        {"AC", 60}, {"CH1", 72},   {"CH2", 84},  {"CH3", 96},          {"CH4", 108}};
    for (const auto& [word, at] : words)
        EXPECT_EQ(heading.find(word), at) << word;
    EXPECT_EQ(heading.size(), 111u);
    EXPECT_EQ(PrintLayout::equalsRule(), std::string(116, '='));
    EXPECT_EQ(PrintLayout::dashRule(), "    " + std::string(107, '-'));
    EXPECT_EQ(PrintLayout::weekdayHeading(Weekday::Wednesday),
              "  *****   Schedule of Wednesday   ***** ");
}

// What one page should hold below its eight heading lines: 'E' + ID for an
// event line, '-' for a dash rule.
struct PagingCase {
    int count;
    std::vector<std::vector<std::string>> pages;
};

std::vector<std::string> body(int firstId, int lastId) {
    std::vector<std::string> lines;
    for (int id = firstId; id <= lastId; ++id) {
        // A rule separates groups of five and never closes the page: events 1 to 5 have none, 1 to
        // 6 have one before event 6. Counting starts anew from the first ID of each page.
        if (id != firstId && (id - firstId) % 5 == 0)
            lines.push_back("-");
        lines.push_back("E" + std::to_string(id));
    }
    return lines;
}

// Reduces a real page to the notation of body(). The ID is the text up to the first blank, which
// works because it stands in column 0.
std::vector<std::string> describeBody(const std::vector<std::string>& page) {
    std::vector<std::string> lines;
    for (std::size_t k = 8; k < page.size(); ++k) {
        if (page[k] == PrintLayout::dashRule())
            lines.push_back("-");
        else
            lines.push_back("E" + page[k].substr(0, page[k].find(' ')));
    }
    return lines;
}

class PrintLayoutPaging : public testing::TestWithParam<PagingCase> {};

TEST_P(PrintLayoutPaging, FiftyFiveEventsAPageWithADashRuleAfterEveryFifth) {
    const PagingCase& c = GetParam();
    const ListRows rows = listOf(c.count);
    const PrintLayout layout(rows, Weekday::Tuesday, c.count);
    // This has to stop the test on a mismatch, because the loop below indexes the expected pages
    // by the layout's page count.
    ASSERT_EQ(layout.pageCount(), static_cast<int>(c.pages.size()));
    for (int p = 0; p < layout.pageCount(); ++p) {
        const std::vector<std::string> page = layout.page(p, kMarch5);
        ASSERT_GE(page.size(), 8u);
        const std::vector<std::string> heading(page.begin(), page.begin() + 8);
        EXPECT_EQ(heading, (std::vector<std::string>{PrintLayout::dateLine(kMarch5, p + 1), "",
                                                     "  *****   Schedule of Tuesday   ***** ", "",
                                                     "", PrintLayout::columnHeading(),
                                                     PrintLayout::equalsRule(), ""}));
        EXPECT_EQ(describeBody(page), c.pages[static_cast<std::size_t>(p)]) << "page " << p + 1;
    }
}

// The page count is count / 55 + 1, so exactly 55 events give a second page with headings and no
// events, and an empty list still gives one page.
INSTANTIATE_TEST_SUITE_P(
    Counts, PrintLayoutPaging,
    testing::Values(PagingCase{0, {{}}}, PagingCase{5, {body(1, 5)}}, PagingCase{6, {body(1, 6)}},
                    PagingCase{55, {body(1, 55), {}}}, PagingCase{56, {body(1, 55), body(56, 56)}},
                    PagingCase{111, {body(1, 55), body(56, 110), body(111, 111)}}));

// Eight heading lines, 55 events and the ten rules between their eleven groups of five add up to
// 73.
TEST(PrintLayoutPagingLimits, AFullPageHoldsSeventyThreeLines) {
    const ListRows rows = listOf(55);
    const PrintLayout layout(rows, Weekday::Monday, 55);
    EXPECT_EQ(layout.page(0, kMarch5).size(),
              static_cast<std::size_t>(PrintLayout::kLinesPerFullPage));
    EXPECT_EQ(PrintLayout::kLinesPerFullPage, 73);
}

// The count alone decides the number of pages: 60 / 55 + 1 = 2. Rows are taken from the list only
// while it has them, so the second page has an empty body.
TEST(PrintLayoutPagingLimits, ACountBeyondTheListPrintsOnlyExistingRows) {
    const ListRows rows = listOf(3);
    const PrintLayout layout(rows, Weekday::Monday, 60);
    EXPECT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(describeBody(layout.page(0, kMarch5)), body(1, 3));
    EXPECT_EQ(describeBody(layout.page(1, kMarch5)), std::vector<std::string>{});
}

// The cell changes after the layout was built and the width follows, so the layout reads the
// caller's rows and does not keep a copy. The rows must therefore outlive it.
TEST(PrintLayoutPagingLimits, WidestLineCoversLongCells) {
    ListRows rows = listOf(2);
    const PrintLayout layout(rows, Weekday::Monday, 2);
    EXPECT_EQ(layout.widestLine(), 120u);
    rows.setCell(1, ListColumn::Ch4, std::string(30, 'x'));
    EXPECT_EQ(layout.widestLine(), 108u + 30u);
}

TEST(PrintLayoutPagingLimits, NamesTheFileAndNumbersOnFromTheFirstPageGiven) {
    const ListRows rows = listOf(56);
    PrintLayout layout(rows, Weekday::Friday, 56);
    layout.setFileName("Spring term.mdb");
    layout.setFirstPageNumber(4);
    for (int p = 0; p < layout.pageCount(); ++p) {
        const std::vector<std::string> page = layout.page(p, kMarch5);
        EXPECT_EQ(page[0], PrintLayout::dateLine(kMarch5, 4 + p));
        EXPECT_EQ(page[3], "  File :  Spring term.mdb");
        EXPECT_EQ(describeBody(page), p == 0 ? body(1, 55) : body(56, 56));
    }
    // The widest line reckons with the last page's number and a long name.
    layout.setFileName(std::string(200, 'n'));
    EXPECT_EQ(layout.widestLine(), PrintLayout::fileLine(std::string(200, 'n')).size());
    // With two pages the last number is 100000, one digit longer than the first. That date line is
    // 123 characters wide and so beats the 120 of an event line.
    layout.setFirstPageNumber(99999);
    layout.setFileName("");
    EXPECT_EQ(layout.widestLine(),
              PrintLayout::dateLine({9999, 12, 31, 23, 59, 59}, 100000).size());
}

} // namespace
