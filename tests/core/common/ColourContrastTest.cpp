#include "core/common/ColourContrast.h"

#include <gtest/gtest.h>

using namespace qm530;

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

TEST(ColourContrast, RatioRunsFromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(contrastRatio(kWhite, kWhite), 1.0);
    EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(contrastRatio(kBlack, kWhite), contrastRatio(kWhite, kBlack));
    // Mid grey #777 on white is the usual borderline of 4.5:1.
    EXPECT_NEAR(contrastRatio({0x77, 0x77, 0x77}, kWhite), 4.48, 0.01);
}

struct ReadableCase {
    const char* name;
    Rgb background;
    Rgb preferred;
    bool kept; // the preferred colour already stands out
};

TEST(ColourContrast, ReadableOnMovesOnlyWhatIsTooClose) {
    const ReadableCase cases[] = {
        {"light grey text on light blue", {170, 230, 255}, {220, 220, 220}, false},
        {"black on dark grey", {53, 53, 53}, kBlack, false},
        {"white on dark grey", {53, 53, 53}, kWhite, true},
        {"blue mark on a dark base", {30, 30, 30}, {0x1f, 0x5f, 0xd0}, false},
        {"blue mark on white", kWhite, {0x1f, 0x5f, 0xd0}, true},
    };
    for (const ReadableCase& c : cases) {
        const Rgb result = readableOn(c.background, c.preferred, kTextContrast);
        EXPECT_GE(contrastRatio(result, c.background), kTextContrast) << c.name;
        EXPECT_EQ(result == c.preferred, c.kept) << c.name;
    }
}

TEST(ColourContrast, TintIsWholeOnLightBasesAndKeepsDarkRowsReadable) {
    const Rgb blue{170, 230, 255};
    // A light palette gets the tint itself.
    EXPECT_EQ(tintKeepingText(kWhite, blue, kBlack, kTextContrast, 0.3), blue);
    // A dark palette gets a dark blue-grey its light text reads on.
    const Rgb dark{42, 42, 42};
    const Rgb lightText{220, 220, 220};
    const Rgb tinted = tintKeepingText(dark, blue, lightText, kTextContrast, 0.3);
    EXPECT_NE(tinted, dark);
    EXPECT_TRUE(isDark(tinted));
    EXPECT_GT(tinted.blue, tinted.red);
    EXPECT_GE(contrastRatio(tinted, lightText), kTextContrast);
    // Text that does not read even on the base takes no tint at all.
    EXPECT_EQ(tintKeepingText(dark, blue, {60, 60, 60}, kTextContrast, 0.3), dark);
}

} // namespace
