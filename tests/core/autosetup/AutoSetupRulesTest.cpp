/*
 * Checks the rules that turn the typed texts of the form into values or into problems: times, the
 * interval between them, the Selection number and signed leading numbers. The interval rule builds
 * on the time rule, since it normalises both times before it measures the span. A text that is no
 * time stays as typed, which lets the user correct it, and no span is judged from it.
 */
#include "core/autosetup/AutoSetupRules.h"

#include <gtest/gtest.h>

#include <climits>

using namespace qm530;

namespace {

struct TimeCase {
    std::string typed;
    // The same text can be judged differently by field: 24:00 is a time for End and none for
    // Start.
    TimeField field;
    std::string shown;
    int minuteOfDay; // -1: no time, the field keeps its text and has a problem
};

class TimeNormalisation : public testing::TestWithParam<TimeCase> {};

// A refused text must come back unchanged with a problem, a good one as hh:mm without one.
TEST_P(TimeNormalisation, RewritesATimeAndKeepsWhatIsNone) {
    const TimeCase& c = GetParam();
    const NormalisedTime once = normaliseTime(c.typed, c.field);
    EXPECT_EQ(once.text, c.shown);
    EXPECT_EQ(once.problem.has_value(), c.minuteOfDay < 0);
    // For a refused text the first result's minute is not compared with the case, because -1 there
    // is just a mark of this table.
    if (c.minuteOfDay >= 0) {
        EXPECT_EQ(once.minuteOfDay, c.minuteOfDay);
    }
    // Every later use normalises the field again: the result must stay put.
    const NormalisedTime again = normaliseTime(once.text, c.field);
    EXPECT_EQ(again.text, once.text);
    EXPECT_EQ(again.minuteOfDay, once.minuteOfDay);
    EXPECT_EQ(again.problem, once.problem);
}

// 7:5 becomes 07:05, minute 7 * 60 + 5 = 425. A number without a colon is read as minutes, so 30
// is 00:30, but 1234 is refused and not taken as 12:34. The hour 99999999999 does not fit a 32-bit
// int and has to be refused instead of wrapping into a valid one.
INSTANTIATE_TEST_SUITE_P(Typed, TimeNormalisation,
                         testing::Values(TimeCase{"7:5", TimeField::Start, "07:05", 7 * 60 + 5},
                                         TimeCase{"08:00", TimeField::Start, "08:00", 480},
                                         TimeCase{"23:59", TimeField::End, "23:59", 1439},
                                         TimeCase{"30", TimeField::Start, "00:30", 30},
                                         TimeCase{"24:00", TimeField::End, "24:00", 1440},
                                         TimeCase{"24:0", TimeField::End, "24:00", 1440},
                                         TimeCase{"", TimeField::Start, "", -1},
                                         TimeCase{"25:00", TimeField::Start, "25:00", -1},
                                         TimeCase{"12:60", TimeField::End, "12:60", -1},
                                         TimeCase{"1234", TimeField::Start, "1234", -1},
                                         TimeCase{"abc", TimeField::End, "abc", -1},
                                         TimeCase{"-1:30", TimeField::Start, "-1:30", -1},
                                         TimeCase{"12:-5", TimeField::Start, "12:-5", -1},
                                         TimeCase{"24:00", TimeField::Start, "24:00", -1},
                                         TimeCase{"24:01", TimeField::End, "24:01", -1},
                                         TimeCase{"99999999999:5", TimeField::End, "99999999999:5",
                                                  -1}));

// The upper limit in the message follows the field: 23:59 for the start, 24:00 for the end.
TEST(TimeNormalisation, TheProblemNamesTheFieldAndItsRange) {
    EXPECT_EQ(normaliseTime("25:00", TimeField::Start).problem,
              "Start Time \"25:00\" is not a time: type hh:mm from 00:00 to 23:59.");
    EXPECT_EQ(normaliseTime("24:01", TimeField::End).problem,
              "End Time \"24:01\" is not a time: type hh:mm from 00:00 to 24:00.");
}

struct IntervalCase {
    std::string start;
    std::string end;
    std::string interval;
    int expected;
    bool spanProblem;     // the end is not after the start
    // Set for 75 minutes in a span of 60; an interval equal to the span is still allowed.
    bool problem = false; // longer than the span
};

class IntervalNormalisation : public testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalNormalisation, KeepsAnIntervalUpToTheSpanAndFlagsALongerOne) {
    const IntervalCase& c = GetParam();
    const NormalisedInterval result = normaliseInterval(c.start, c.end, c.interval);
    EXPECT_EQ(result.interval, c.expected);
    // There are two spaces before "Minute", and the cases feed that same text back in as "15
    // Minute", so the number has to be readable from it again.
    EXPECT_EQ(result.text, std::to_string(c.expected) + "  Minute");
    EXPECT_EQ(result.spanProblem.has_value(), c.spanProblem);
    EXPECT_EQ(result.problem.has_value(), c.problem);
}

// An empty interval or 0 is raised to 1. The end at 24:00 counts as 1440, which leaves 10 minutes
// after 23:50 and room for an interval of 5. When the end is not after the start, the span is
// reported and the interval is not, so 10:00 to 09:00 with 5 has one problem.
INSTANTIATE_TEST_SUITE_P(Spans, IntervalNormalisation,
                         testing::Values(IntervalCase{"08:00", "09:00", "15", 15, false},
                                         IntervalCase{"08:00", "09:00", "60", 60, false},
                                         IntervalCase{"08:00", "09:00", "59", 59, false},
                                         IntervalCase{"08:00", "09:00", "007", 7, false},
                                         IntervalCase{"08:00", "09:00", "75", 75, false, true},
                                         IntervalCase{"08:00", "09:00", "", 1, false},
                                         IntervalCase{"08:00", "09:00", "0", 1, false},
                                         IntervalCase{"08:00", "09:00", "15  Minute", 15, false},
                                         IntervalCase{"23:50", "24:00", "5", 5, false},
                                         IntervalCase{"00:00", "00:00", "1  Minute", 1, true},
                                         IntervalCase{"10:00", "09:00", "5", 5, true},
                                         IntervalCase{"23:50", "00:10", "5", 5, true},
                                         // The times are normalised first: 7:5 is 07:05.
                                         IntervalCase{"7:5", "7:25", "10", 10, false},
                                         // A time that is no time: its own problem shows,
                                         // the interval is only kept at 1 or more.
                                         IntervalCase{"25:00", "09:00", "75", 75, false},
                                         IntervalCase{"08:00", "abc", "0", 1, false}));

TEST(IntervalNormalisation, ShowsTheNormalisedTimes) {
    const NormalisedInterval result = normaliseInterval("7:5", "24:00", "5");
    EXPECT_EQ(result.start.text, "07:05");
    EXPECT_EQ(result.end.text, "24:00");
    EXPECT_EQ(result.end.minuteOfDay, 1440);
}

struct SelectionCase {
    std::string typed;
    std::optional<long long> number;
    bool problem; // outside 1..999 (with a sound) or not 0 (without)
    bool withSound = true;
};

class SelectionField : public testing::TestWithParam<SelectionCase> {};

// The two functions share the work: a text that is no whole number gives nullopt from
// parseWholeNumber and no problem from selectionProblem. A caller has to look at both, since "1a"
// would pass if the second were asked alone.
TEST_P(SelectionField, ReadsAWholeNumberAndFlagsOneOutsideTheRange) {
    const SelectionCase& c = GetParam();
    EXPECT_EQ(parseWholeNumber(c.typed), c.number);
    EXPECT_EQ(selectionProblem(c.typed, c.withSound).has_value(), c.problem);
}

// Blanks around the number and leading zeros are accepted, so " 12 " is 12 and "000" counts as the
// 0 required without a sound. The number 5 is a problem there, though it is fine with a sound.
INSTANTIATE_TEST_SUITE_P(
    Typed, SelectionField,
    testing::Values(SelectionCase{"", std::nullopt, false},
                    SelectionCase{"   ", std::nullopt, false},
                    SelectionCase{"1a", std::nullopt, false}, SelectionCase{"0", 0, true},
                    SelectionCase{"1", 1, false}, SelectionCase{"0", 0, false, false},
                    SelectionCase{"000", 0, false, false}, SelectionCase{"5", 5, true, false},
                    SelectionCase{"007", 7, false}, SelectionCase{" 12 ", 12, false},
                    SelectionCase{"999", 999, false}, SelectionCase{"1000", 1000, true},
                    SelectionCase{"1500", 1500, true}, SelectionCase{"-3", -3, true}));

// Leading blanks are skipped, reading stops at the first character that is no digit, and a text
// without a leading number gives 0. Values too large for an int stop at INT_MAX or INT_MIN.
TEST(SignedLeadingNumber, ReadsLikeTheCLibraryWithoutOverflow) {
    EXPECT_EQ(signedLeadingNumber("  -12x"), -12);
    EXPECT_EQ(signedLeadingNumber("+7"), 7);
    EXPECT_EQ(signedLeadingNumber("x7"), 0);
    EXPECT_EQ(signedLeadingNumber("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(signedLeadingNumber("-99999999999999999999999"), INT_MIN);
}

} // namespace
