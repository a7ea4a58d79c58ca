/*
 * Checks that overwriting a string leaves exactly the new value, whether it grows, shrinks or is
 * copied from itself.
 */
#include "core/common/OverwriteText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qm530 {
namespace {

TEST(OverwriteTextTest, GivesTheValueWhateverTheLengthsAndStorage) {
    const std::string longText(40, 'x'); // beyond any short-string buffer
    struct Case {
        std::string text;
        std::string value;
    };
    const Case cases[] = {
        {"12:34", "07:05"}, {"AM", "PM"},
        {"", ""},           {"ON", ""},
        {"", "Melody"},     {"7", "1440"},
        {"999", "12"},      {longText, "OFF"},
        {"OFF", longText},  {longText, std::string(40, 'y')},
    };
    // Copied, because the call changes text and the table is const.
    for (Case c : cases) {
        overwriteText(c.text, c.value);
        EXPECT_EQ(c.text, c.value);
        EXPECT_EQ(c.text.c_str()[c.text.size()], '\0');
    }
}

TEST(OverwriteTextTest, AcceptsAPartOfTheTextItself) {
    std::string text = "Voice";
    overwriteText(text, text);
    EXPECT_EQ(text, "Voice");
    // The view points into the string being overwritten, so source and target overlap: "ice" has
    // to move to the front before the length is cut.
    overwriteText(text, std::string_view(text).substr(2));
    EXPECT_EQ(text, "ice");
}

} // namespace
} // namespace qm530
