/*
 * Checks that a decimal field is taken whole or not at all.
 */
#include "core/common/DecimalField.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace qm530 {
namespace {

TEST(DecimalFieldTest, TakesOneOptionalSignThenDigitsOnly) {
    struct Case {
        std::string_view text;
        std::optional<long long> value;
    };
    // Blanks are refused here, unlike in parseWholeNumber. The last text is one above the largest
    // 64-bit signed value, so it must give nullopt and not wrap to a negative number.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"+7", 7},
        {"-5", -5},
        {"007", 7},
        {"9223372036854775807", 9223372036854775807LL},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"++5", std::nullopt},
        {"--5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"0x10", std::nullopt},
        {"9223372036854775808", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDecimalField(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace qm530
