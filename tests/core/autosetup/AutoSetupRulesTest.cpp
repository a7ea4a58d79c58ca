#include "autosetup/AutoSetupRules.h"

#include <gtest/gtest.h>

#include <climits>

using namespace qm530;

namespace {

struct TimeCase {
    std::string typed;
    TimeField field;
    std::string shown;
    int minuteOfDay;
};

class TimeNormalisation : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeNormalisation, RewritesTheFieldAndReadsItsValue) {
    const TimeCase& c = GetParam();
    const NormalisedTime once = normaliseTime(c.typed, c.field);
    EXPECT_EQ(once.text, c.shown);
    EXPECT_EQ(once.minuteOfDay, c.minuteOfDay);
    // Every later use normalises the field again: the result must stay put.
    const NormalisedTime again = normaliseTime(once.text, c.field);
    EXPECT_EQ(again.text, once.text);
    EXPECT_EQ(again.minuteOfDay, once.minuteOfDay);
}

INSTANTIATE_TEST_SUITE_P(Typed, TimeNormalisation,
                         testing::Values(TimeCase{"7:5", TimeField::Start, "07:05", 7 * 60 + 5},
                                         TimeCase{"08:00", TimeField::Start, "08:00", 480},
                                         TimeCase{"23:59", TimeField::End, "23:59", 1439},
                                         TimeCase{"30", TimeField::Start, "00:30", 30},
                                         TimeCase{"", TimeField::Start, "00:00", 0},
                                         TimeCase{"25:00", TimeField::Start, "00:00", 0},
                                         TimeCase{"12:60", TimeField::End, "00:00", 0},
                                         TimeCase{"1234", TimeField::Start, "00:00", 0},
                                         TimeCase{"abc", TimeField::End, "00:00", 0},
                                         TimeCase{"-1:30", TimeField::Start, "00:00", 0},
                                         TimeCase{"12:-5", TimeField::Start, "00:00", 0},
                                         TimeCase{"24:00", TimeField::End, "24:00", 1440},
                                         TimeCase{"24:0", TimeField::End, "24:00", 1440},
                                         TimeCase{"24:00", TimeField::Start, "00:00", 0},
                                         TimeCase{"24:01", TimeField::End, "00:00", 0},
                                         TimeCase{"99999999999:5", TimeField::End, "00:00", 0}));

struct IntervalCase {
    std::string start;
    std::string end;
    std::string interval;
    int expected;
    bool message;
};

class IntervalNormalisation : public testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalNormalisation, KeepsOnlyAnIntervalSmallerThanTheSpan) {
    const IntervalCase& c = GetParam();
    const NormalisedInterval result = normaliseInterval(c.start, c.end, c.interval);
    EXPECT_EQ(result.interval, c.expected);
    EXPECT_EQ(result.text, std::to_string(c.expected) + "  Minute");
    if (c.message) {
        EXPECT_EQ(result.message, invalidSpanMessage());
    } else {
        EXPECT_FALSE(result.message.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Spans, IntervalNormalisation,
                         testing::Values(IntervalCase{"08:00", "09:00", "15", 15, false},
                                         IntervalCase{"08:00", "09:00", "60", 1, false},
                                         IntervalCase{"08:00", "09:00", "59", 59, false},
                                         IntervalCase{"08:00", "09:00", "007", 7, false},
                                         IntervalCase{"08:00", "09:00", "75", 1, false},
                                         IntervalCase{"08:00", "09:00", "", 1, false},
                                         IntervalCase{"08:00", "09:00", "0", 1, false},
                                         IntervalCase{"08:00", "09:00", "15  Minute", 15, false},
                                         IntervalCase{"23:50", "24:00", "5", 5, false},
                                         IntervalCase{"00:00", "00:00", "1  Minute", 1, true},
                                         IntervalCase{"10:00", "09:00", "5", 1, true},
                                         // The times are normalised first: 7:5 is 07:05.
                                         IntervalCase{"7:5", "7:25", "10", 10, false}));

TEST(IntervalNormalisation, ShowsTheNormalisedTimes) {
    const NormalisedInterval result = normaliseInterval("7:5", "24:00", "5");
    EXPECT_EQ(result.start.text, "07:05");
    EXPECT_EQ(result.end.text, "24:00");
    EXPECT_EQ(result.end.minuteOfDay, 1440);
}

struct SelectionCase {
    std::string typed;
    std::optional<long long> number;
    int used;
};

class SelectionField : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionField, ReadsAWholeNumberAndUsesOnly0To999) {
    const SelectionCase& c = GetParam();
    const std::optional<long long> number = parseWholeNumber(c.typed);
    EXPECT_EQ(number, c.number);
    if (number) {
        EXPECT_EQ(usableSelection(*number), c.used);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, SelectionField,
    testing::Values(SelectionCase{"", std::nullopt, 0}, SelectionCase{"   ", std::nullopt, 0},
                    SelectionCase{"1a", std::nullopt, 0}, SelectionCase{"0", 0, 0},
                    SelectionCase{"007", 7, 7}, SelectionCase{" 12 ", 12, 12},
                    SelectionCase{"999", 999, 999}, SelectionCase{"1000", 1000, 0},
                    SelectionCase{"1500", 1500, 0}, SelectionCase{"-3", -3, 0}));

TEST(SignedLeadingNumber, ReadsLikeTheCLibraryWithoutOverflow) {
    EXPECT_EQ(signedLeadingNumber("  -12x"), -12);
    EXPECT_EQ(signedLeadingNumber("+7"), 7);
    EXPECT_EQ(signedLeadingNumber("x7"), 0);
    EXPECT_EQ(signedLeadingNumber("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(signedLeadingNumber("-99999999999999999999999"), INT_MIN);
}

} // namespace
