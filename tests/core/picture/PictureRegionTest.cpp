/*
 * Checks how a picture becomes a list of rectangles: neighbouring pixels of one row that are not
 * exactly white form a run, and each run gives one rectangle a single row high. The masks are
 * drawn as text and a callback turns a character into a colour. A rectangle is left, top, right,
 * bottom, with the right and bottom edges just outside it, and the bottom row comes first.
 */
#include "core/picture/PictureRegion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qm530 {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

struct RegionCase {
    const char* name;
    std::vector<std::string> rows; // '#' a shape pixel, '.' white, 'n' nearly white
    std::vector<RegionRect> expected;
};

void PrintTo(const RegionCase& c, std::ostream* os) {
    *os << c.name;
}

std::uint32_t colourOf(char pixel) {
    switch (pixel) {
    case '.':
        return kWhite;
    // One step off white in a single channel already counts as shape; a comparison with tolerance
    // would fail here.
    case 'n':
        return 0xFEFFFF;
    default:
        return 0x000000;
    }
}

class BuildRegionTest : public testing::TestWithParam<RegionCase> {};

TEST_P(BuildRegionTest, RunsOfShapePixelsBecomeRowRectangles) {
    const RegionCase& c = GetParam();
    const int height = static_cast<int>(c.rows.size());
    // An empty mask has no first row to measure, so its width must be set without calling front().
    const int width = height == 0 ? 0 : static_cast<int>(c.rows.front().size());
    const auto rects = buildRegion(
        width, height, [&](int x, int y) { return colourOf(c.rows[y][x]); }, kWhite);
    EXPECT_EQ(rects, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, BuildRegionTest,
    testing::Values(
        RegionCase{"AllWhiteGivesNoShape", {"...", "..."}, {}}, RegionCase{"EmptyMask", {}, {}},
        RegionCase{"FullRowIsOneRectangle", {"###"}, {{0, 0, 3, 1}}},
        RegionCase{"RunsEndAtWhite", {"##..#.##"}, {{0, 0, 2, 1}, {4, 0, 5, 1}, {6, 0, 8, 1}}},
        RegionCase{
            "LonePixelInLastColumnCountsForItsRowOnly", {"....", "...#", "...."}, {{3, 1, 4, 2}}},
        RegionCase{"RowsScannedBottomUp",
                   {"#..", ".#.", "..#"},
                   {{2, 2, 3, 3}, {1, 1, 2, 2}, {0, 0, 1, 1}}},
        RegionCase{"OnlyExactWhiteIsOutside", {".n#."}, {{1, 0, 3, 1}}}),
    [](const testing::TestParamInfo<RegionCase>& testCase) {
        return std::string(testCase.param.name);
    });

// The row is 100 pixels wide with 50 runs, and two such rows give 100 rectangles. Index 49 is thus
// the last run of the bottom row, and the final entry is the last run of row 0.
TEST(buildRegion, KeepsEveryRunWhenThereAreMoreThanFortyOfThem) {
    const std::string row = [] {
        std::string r;
        for (int i = 0; i < 50; ++i)
            r += "#.";
        return r;
    }();
    const auto rects = buildRegion(
        static_cast<int>(row.size()), 2, [&](int x, int) { return colourOf(row[x]); }, kWhite);
    ASSERT_EQ(rects.size(), 100u);
    EXPECT_EQ(rects.front(), (RegionRect{0, 1, 1, 2}));
    EXPECT_EQ(rects[49], (RegionRect{98, 1, 99, 2}));
    EXPECT_EQ(rects.back(), (RegionRect{98, 0, 99, 1}));
}

} // namespace
} // namespace qm530
