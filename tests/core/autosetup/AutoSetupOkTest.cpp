/*
 * Runs the OK action of the form against a week of tables and checks what it leaves behind. An
 * accepted run is compared row by row with the expected weekday, together with the current day,
 * the working count and the merge notice. A refused run must name its reason and leave the tables
 * as the fixture set them. A table needs both its rows and its count set before the run, because a
 * row beyond the count is not part of the day. The small builders at the top supply the forms and
 * the row texts for both sides of the comparisons.
 */
#include "core/autosetup/AutoSetupOk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <vector>

using namespace qm530;

namespace qm530 {
// Readable failures: the eight texts instead of the object's bytes.
void PrintTo(const ScheduleEvent& e, std::ostream* os) {
    *os << '"' << e.Time << "\" \"" << e.MelodyVoice << "\" \"" << e.Selection << "\" \"" << e.AC
        << "\" " << e.ch1 << e.ch2 << e.ch3 << e.ch4;
}
} // namespace qm530

namespace {

// The leading spaces are part of the text. Existing and expected rows get their Time here, so the
// padding has to match what runAutoSetupOk writes. Minute 485 gives 08:05 after the spaces.
std::string timeText(int minuteOfDay) {
    char text[32];
    std::snprintf(text, sizeof text, "           %02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
    return text;
}

// The defaults describe a row without an AC action and with all four channels at "0".
ScheduleEvent event(int minuteOfDay, std::string sound, std::string selection, std::string ac = "",
                    std::array<const char*, 4> ch = {"0", "0", "0", "0"}) {
    // The values go in by position: time, sound, selection, AC, then the channels. They are all
    // texts, so a changed field order in ScheduleEvent would still compile and put them in the
    // wrong places.
    return {timeText(minuteOfDay),
            std::move(sound),
            std::move(selection),
            std::move(ac),
            ch[0],
            ch[1],
            ch[2],
            ch[3]};
}

// The events a run from start to end every step minutes should leave (end included).
std::vector<ScheduleEvent> run(int start, int end, int step, const ScheduleEvent& like) {
    std::vector<ScheduleEvent> events;
    // Start 480, end 540 and step 15 give five rows: 480, 495, 510, 525 and 540. The second
    // condition leaves out minute 1440, which is no minute of this day, even when the end is
    // 24:00. The step has to be positive, as a step of 0 would repeat the first minute without
    // end.
    for (int m = start; m <= end && m < 1440; m += step) {
        // The time in like is overwritten for each row, so callers can pass any minute and use 0.
        ScheduleEvent e = like;
        e.Time = timeText(m);
        events.push_back(e);
    }
    return events;
}

// As the cases use them, weekday positions count from Sunday at 0 to Saturday at 6, sound is 0 for
// none, 1 for Melody and 2 for Voice, and ac is 0 for none, 1 for ON and 2 for OFF. Here ac
// follows selection so that it can have a default; the returned initialiser puts it before.
AutoSetupForm form(int weekdayPosition, std::string start, std::string end, std::string interval,
                   int sound, std::string selection, int ac = 0,
                   std::array<bool, 4> channels = {}) {
    return {weekdayPosition,      std::move(start), std::move(end), std::move(interval), sound, ac,
            std::move(selection), channels};
}

struct OkCase {
    const char* name;
    AutoSetupForm form;
    std::vector<ScheduleEvent> existing; // the chosen weekday before OK, in table order
    Weekday day;                         // the weekday the form chooses
    std::vector<ScheduleEvent> expected; // the weekday after OK
    std::string notice;                  // what the merge report says
};

std::vector<OkCase> okCases() {
    constexpr int h8 = 8 * 60;
    const ScheduleEvent melody5 = event(0, "Melody", "5");
    // A run to 24:00 from 23:50 in steps of 5 yields 1430 and 1435, while 1440 is dropped. At a
    // shared minute Melody 5 and Voice 3 fuse into Voice 7, a number with the bits of both 5 (101)
    // and 3 (011). Channels alone generate no rows, yet the weekday is still rewritten: its
    // channel-only row at 08:30 goes, and the other two come back sorted as 08:05 and 10:00.
    return {
        {"EveryFifteenMinutesBothEndsIncluded",
         form(1, "08:00", "09:00", "15", 1, "5"),
         {},
         Weekday::Monday,
         run(h8, h8 + 60, 15, melody5),
         ""},
        {"IntervalEqualToTheSpanGivesBothEnds",
         form(1, "08:00", "09:00", "60", 1, "5"),
         {},
         Weekday::Monday,
         {event(h8, "Melody", "5"), event(h8 + 60, "Melody", "5")},
         ""},
        {"EndOfDayStopsBeforeMidnight",
         form(0, "23:50", "24:00", "5", 2, "1"),
         {},
         Weekday::Sunday,
         {event(23 * 60 + 50, "Voice", "1"), event(23 * 60 + 55, "Voice", "1")},
         ""},
        {"AcAndChannelsWithoutSound",
         form(6, "08:00", "08:01", "1", 0, "0", 2, {true, false, false, true}),
         {},
         Weekday::Saturday,
         run(h8, h8 + 1, 1, event(0, "", "0", "OFF", {"1", "0", "0", "1"})),
         ""},
        {"SameMinuteFusesMelodyWithVoice",
         form(1, "08:00", "09:00", "30", 2, "3"),
         {event(h8, "Melody", "5")},
         Weekday::Monday,
         {event(h8, "Voice", "7"), event(h8 + 30, "Voice", "3"), event(h8 + 60, "Voice", "3")},
         "08:00: Melody 5 and Voice 3 became Voice 7"},
        {"IdenticalEventOfTheSameMinuteIsToldToo",
         form(1, "08:00", "08:30", "30", 1, "5"),
         {event(h8, "Melody", "5", "", {"0", "1", "0", "0"})},
         Weekday::Monday,
         {event(h8, "Melody", "5", "", {"0", "1", "0", "0"}), event(h8 + 30, "Melody", "5")},
         "08:00: Melody 5 ch2 and Melody 5 became Melody 5 ch2"},
        {"ExistingEventsComeBackInTimeOrder",
         form(1, "09:00", "09:01", "1", 0, "0", 1),
         {event(h8 + 90, "Voice", "12", "OFF"), event(h8, "Melody", "2")},
         Weekday::Monday,
         {event(h8, "Melody", "2"), event(h8 + 60, "", "0", "ON"), event(h8 + 61, "", "0", "ON"),
          event(h8 + 90, "Voice", "12", "OFF")},
         ""},
        {"ChannelsAloneStillRewriteTheWeekday",
         form(3, "08:00", "09:00", "10", 0, "0", 0, {true, true, true, true}),
         {event(h8 + 120, "Voice", "4"), event(h8 + 30, "", "0", "", {"1", "1", "0", "0"}),
          event(h8 + 5, "", "0", "ON")},
         Weekday::Wednesday,
         {event(h8 + 5, "", "0", "ON"), event(h8 + 120, "Voice", "4")},
         "1 row without sound or AC removed (08:30)"},
    };
}

class AutoSetupOk : public testing::TestWithParam<OkCase> {};

TEST_P(AutoSetupOk, MergesTheRunIntoTheChosenWeekday) {
    const OkCase& c = GetParam();
    auto tables = std::make_unique<WeekTables>();
    // No case chooses Thursday, so the check of current() below can pass only if OK switched the
    // day.
    tables->setCurrent(Weekday::Thursday);
    ScheduleTable& table = tables->weekday(c.day);
    // Table rows are numbered from 1, the vector from 0.
    for (std::size_t i = 0; i < c.existing.size(); ++i)
        table.row(static_cast<int>(i) + 1) = c.existing[i];
    table.setCount(static_cast<int>(c.existing.size()));

    // Confirmed: a new Selection number is warned of first (AutoSetupRefused).
    const AutoSetupOkResult result = runAutoSetupOk(c.form, *tables, NewSelection::Confirmed);

    ASSERT_EQ(result.outcome, AutoSetupOkResult::Outcome::Accepted);
    EXPECT_FALSE(result.message.has_value());
    // An empty written would compare unequal to the day, so this also checks that a write was
    // reported.
    EXPECT_EQ(result.written, c.day);
    // Asserted rather than expected: with a different count, comparing the rows one by one would
    // tell nothing useful.
    ASSERT_EQ(table.count(), static_cast<int>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(table.row(static_cast<int>(i) + 1), c.expected[i]) << "row " << i + 1;
    EXPECT_EQ(tables->workCount(), table.count());
    EXPECT_EQ(tables->current(), c.day);
    EXPECT_EQ(mergeNotice(result.report), c.notice);
}

// The case names become part of the GoogleTest names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Runs, AutoSetupOk, testing::ValuesIn(okCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Fixture for runs that must change nothing. It makes Monday current, gives Friday one row at
// 10:00 and sets the working count to 4, which differs from Friday's count of 1. A run for Friday
// that wrote anyway would therefore show in the day, in the count or in the row.
class AutoSetupRefused : public testing::Test {
protected:
    void SetUp() override {
        tables->setCurrent(Weekday::Monday);
        tables->weekday(Weekday::Friday).row(1) = event(600, "Melody", "9");
        tables->weekday(Weekday::Friday).setCount(1);
        tables->setWorkCount(4);
    }
    // Looks at the current day, the working count and Friday. A test that aims at another weekday
    // has to check that table itself, as the Saturday tests do.
    void expectNothingWritten() const {
        EXPECT_EQ(tables->current(), Weekday::Monday);
        EXPECT_EQ(tables->workCount(), 4);
        EXPECT_EQ(tables->weekday(Weekday::Friday).count(), 1);
        EXPECT_EQ(tables->weekday(Weekday::Friday).row(1), event(600, "Melody", "9"));
    }
    // GoogleTest builds a new fixture object for each test, so no test sees the tables of another.
    std::unique_ptr<WeekTables> tables = std::make_unique<WeekTables>();
};

// Midnight included: a problem line at the End Time, never a box, and the
// typed interval stays.
TEST_F(AutoSetupRefused, EndNotAfterStartIsAProblemOfTheEndTime) {
    // Each std::pair deduces two const char* members, which gives the list one element type.
    // "09:00" and "9:00" differ as text but are both minute 540, so the comparison has to be made
    // on minutes.
    for (const auto& [start, end] : {std::pair{"00:00", "00:00"}, std::pair{"10:00", "09:59"},
                                     std::pair{"09:00", "9:00"}, std::pair{"23:50", "00:10"}}) {
        const AutoSetupOkResult result = runAutoSetupOk(form(5, start, end, "5", 1, "1"), *tables);
        EXPECT_EQ(result.outcome, AutoSetupOkResult::Outcome::FieldProblem) << start << "-" << end;
        EXPECT_FALSE(result.message.has_value());
        ASSERT_TRUE(result.problem.has_value());
        EXPECT_EQ(result.problem->field, AutoSetupField::EndTime);
        EXPECT_TRUE(result.problem->text.starts_with(invalidSpanMessage().text))
            << result.problem->text;
        // The typed 5 survives although there is no span to measure it against.
        EXPECT_EQ(result.fields.interval, 5);
        expectNothingWritten();
    }
    // The loop checks just the start of the message; this run checks that it also names both
    // times.
    const AutoSetupOkResult midnight =
        runAutoSetupOk(form(5, "23:50", "00:10", "5", 1, "1"), *tables);
    EXPECT_NE(midnight.problem->text.find("End Time 00:10 is not after Start Time 23:50"),
              std::string::npos);
}

// Melody 5 at 08:00 meets a Voice 3 run: the fused 7 is nobody's number.
TEST_F(AutoSetupRefused, ANewSelectionNumberIsWarnedOfBeforeItIsWritten) {
    // Replaces the row from SetUp and keeps its count of 1, so 08:00 is now the minute where the
    // run and the day meet.
    tables->weekday(Weekday::Friday).row(1) = event(480, "Melody", "5");
    const AutoSetupForm voice3 = form(5, "08:00", "08:30", "30", 2, "3");
    // Without the third argument the fused number is not yet confirmed, so the call stops at a
    // warning that says "would become", and the tables stay untouched.
    const AutoSetupOkResult warned = runAutoSetupOk(voice3, *tables);
    EXPECT_EQ(warned.outcome, AutoSetupOkResult::Outcome::NewSelectionToConfirm);
    ASSERT_TRUE(warned.problem.has_value());
    EXPECT_NE(warned.problem->text.find("08:00: Melody 5 and Voice 3 would become Voice 7"),
              std::string::npos)
        << warned.problem->text;
    EXPECT_EQ(tables->weekday(Weekday::Friday).row(1), event(480, "Melody", "5"));
    EXPECT_EQ(tables->weekday(Weekday::Friday).count(), 1);

    // The same form on the same tables now goes through, because the caller passes Confirmed.
    // Nothing is remembered from the first call here: the form is handed over again in full.
    const AutoSetupOkResult taken = runAutoSetupOk(voice3, *tables, NewSelection::Confirmed);
    EXPECT_EQ(taken.outcome, AutoSetupOkResult::Outcome::Accepted);
    EXPECT_EQ(tables->weekday(Weekday::Friday).row(1), event(480, "Voice", "7"));
}

struct ProblemCase {
    const char* name;
    AutoSetupForm form;
    AutoSetupField field;
    std::string startShown; // the fields keep what was typed
    std::string endShown;
};

// Takes the parameter through WithParamInterface because AutoSetupRefused already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class AutoSetupFieldProblem : public AutoSetupRefused,
                              public testing::WithParamInterface<ProblemCase> {};

TEST_P(AutoSetupFieldProblem, NamesTheFieldKeepsItsTextAndWritesNothing) {
    const ProblemCase& c = GetParam();
    const AutoSetupOkResult result = runAutoSetupOk(c.form, *tables);
    EXPECT_EQ(result.outcome, AutoSetupOkResult::Outcome::FieldProblem);
    ASSERT_TRUE(result.problem.has_value());
    EXPECT_EQ(result.problem->field, c.field);
    EXPECT_FALSE(result.problem->text.empty());
    EXPECT_FALSE(result.message.has_value());
    EXPECT_EQ(result.fields.start.text, c.startShown);
    EXPECT_EQ(result.fields.end.text, c.endShown);
    EXPECT_FALSE(result.written.has_value());
    expectNothingWritten();
}

// A good time beside the faulty field is still normalised, so 8:00 shows as 08:00 while 12:60
// stays as typed. A start of 24:00 is blamed on the Start Time, even though the end at 09:00 lies
// before it. Sound and Selection have to agree: with a sound the number must be 1 to 999, without
// one it must be 0, even if an AC action is chosen.
INSTANTIATE_TEST_SUITE_P(
    Fields, AutoSetupFieldProblem,
    testing::Values(ProblemCase{"StartNoHour", form(5, "25:00", "09:00", "5", 1, "1"),
                                AutoSetupField::StartTime, "25:00", "09:00"},
                    ProblemCase{"StartAtEndOfDay", form(5, "24:00", "09:00", "5", 1, "1"),
                                AutoSetupField::StartTime, "24:00", "09:00"},
                    ProblemCase{"EndNoMinute", form(5, "8:00", "12:60", "5", 1, "1"),
                                AutoSetupField::EndTime, "08:00", "12:60"},
                    ProblemCase{"EndLetters", form(5, "8:00", "abc", "5", 1, "1"),
                                AutoSetupField::EndTime, "08:00", "abc"},
                    ProblemCase{"IntervalLongerThanSpan", form(5, "8:00", "9:00", "75", 1, "1"),
                                AutoSetupField::Interval, "08:00", "09:00"},
                    ProblemCase{"SelectionAbove999", form(5, "8:00", "9:00", "5", 1, "1500"),
                                AutoSetupField::Selection, "08:00", "09:00"},
                    ProblemCase{"SelectionZeroWithASound", form(5, "8:00", "9:00", "5", 1, "0"),
                                AutoSetupField::Selection, "08:00", "09:00"},
                    ProblemCase{"SelectionWithoutASound", form(5, "8:00", "9:00", "5", 0, "4", 1),
                                AutoSetupField::Selection, "08:00", "09:00"},
                    ProblemCase{"AcrossMidnight", form(5, "23:50", "00:10", "5", 1, "1"),
                                AutoSetupField::EndTime, "23:50", "00:10"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// From 480 to 540 there are 60 minutes, less than the typed 75. The field keeps showing 75 and is
// not cut down to the span.
TEST_F(AutoSetupRefused, TheIntervalProblemNamesBothLengths) {
    const AutoSetupOkResult result = runAutoSetupOk(form(5, "8:00", "9:00", "75", 1, "1"), *tables);
    ASSERT_TRUE(result.problem.has_value());
    EXPECT_EQ(
        result.problem->text,
        "An interval of 75 minutes is longer than the 60 minutes from Start Time to End Time.");
    EXPECT_EQ(result.fields.text, "75  Minute");
}

// A Selection without a number has an outcome of its own and comes with a message, whereas a
// number out of range is a FieldProblem without one.
TEST_F(AutoSetupRefused, EmptySelectionAsksForAnInteger) {
    const AutoSetupOkResult result = runAutoSetupOk(form(5, "8:0", "9:0", "5", 1, ""), *tables);
    EXPECT_EQ(result.outcome, AutoSetupOkResult::Outcome::SelectionNotInteger);
    EXPECT_EQ(result.message, enterIntegerMessage());
    EXPECT_EQ(result.message->text, "Please enter an integer.");
    // The fields were normalised all the same.
    EXPECT_EQ(result.fields.start.text, "08:00");
    EXPECT_EQ(result.fields.end.text, "09:00");
    EXPECT_EQ(result.fields.text, "5  Minute");
    expectNothingWritten();
}

TEST_F(AutoSetupRefused, NothingGeneratedIntoAnEmptyWeekdayWritesNothing) {
    // Saturday is empty and the run has neither a sound nor an AC action.
    tables->weekday(Weekday::Saturday).row(1) = event(60, "Voice", "1");
    const AutoSetupOkResult result = runAutoSetupOk(
        form(6, "08:00", "09:00", "5", 0, "0", 0, {true, false, true, false}), *tables);
    // Accepted does not mean written: with no rows to store, written stays empty and the current
    // day does not move to Saturday.
    EXPECT_EQ(result.outcome, AutoSetupOkResult::Outcome::Accepted);
    EXPECT_FALSE(result.written.has_value());
    EXPECT_EQ(tables->weekday(Weekday::Saturday).count(), 0);
    // Row 1 was filled while the count stayed 0, so the day counts as empty but an overwritten row
    // would still be noticed.
    EXPECT_EQ(tables->weekday(Weekday::Saturday).row(1), event(60, "Voice", "1"));
    EXPECT_TRUE(result.report.empty());
    expectNothingWritten();
}

TEST_F(AutoSetupRefused, AWeekdayLeftAsItWasReportsNothing) {
    // Its only row has no sound or AC, and neither has the run: nothing is written,
    // so nothing was removed either.
    ScheduleTable& saturday = tables->weekday(Weekday::Saturday);
    saturday.row(1) = event(60, "", "0", "", {"1", "0", "0", "0"});
    saturday.setCount(1);
    // The run passes 01:00, the minute of the existing row, after 12 steps of 5. No row with a
    // sound or AC would remain, so the day is left alone. In ChannelsAloneStillRewriteTheWeekday
    // other rows remain, and there the channel-only row is removed.
    const AutoSetupOkResult result = runAutoSetupOk(
        form(6, "00:00", "02:00", "5", 0, "0", 0, {true, false, false, false}), *tables);
    EXPECT_FALSE(result.written.has_value());
    EXPECT_EQ(saturday.count(), 1);
    EXPECT_TRUE(result.report.empty());
}

TEST(AutoSetupWriteBack, AFullDayStopsAtMinute1439) {
    auto tables = std::make_unique<WeekTables>();
    const AutoSetupOkResult result =
        runAutoSetupOk(form(1, "00:00", "24:00", "1", 1, "1"), *tables);
    ASSERT_EQ(result.outcome, AutoSetupOkResult::Outcome::Accepted);
    const ScheduleTable& monday = tables->weekday(Weekday::Monday);
    // One row for each minute from 0 to 1439, so row n holds minute n - 1; the end at 24:00 adds
    // none.
    ASSERT_EQ(monday.count(), 1440);
    EXPECT_EQ(monday.row(1), event(0, "Melody", "1"));
    EXPECT_EQ(monday.row(1440), event(1439, "Melody", "1"));
}

TEST(AutoSetupWriteBack, RowsBeyondTheNewCountKeepTheirTexts) {
    auto tables = std::make_unique<WeekTables>();
    ScheduleTable& monday = tables->weekday(Weekday::Monday);
    const ScheduleEvent leftOver = event(700, "Voice", "77");
    // The count is not raised, so this row lies outside the day and takes no part in the merge.
    monday.row(3) = leftOver;
    const AutoSetupOkResult result =
        runAutoSetupOk(form(1, "08:00", "08:01", "1", 1, "1"), *tables);
    ASSERT_EQ(result.outcome, AutoSetupOkResult::Outcome::Accepted);
    // Minutes 480 and 481 fill rows 1 and 2; writing back must not clear what follows them.
    EXPECT_EQ(monday.count(), 2);
    EXPECT_EQ(monday.row(3), leftOver);
}

} // namespace
