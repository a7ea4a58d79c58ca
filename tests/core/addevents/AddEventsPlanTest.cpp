/*
 * Tests adding the same events to several weekdays at once. planAddEvents holds typed times, an
 * action and weekdays against the current state and gives either a refusal or preview lines with
 * counts; addPlannedEvents then stores the plan and returns what a notice needs. Most tests fill a
 * week, make a plan, check its text, store it and read the tables back, so that preview and result
 * are held to each other. A plan describes the state it was made from, so each one is made after
 * the previous one has been stored.
 */
#include "core/addevents/AddEventsPlan.h"

#include "../week/WeekEvents.h"
#include "core/editing/Clipboard.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace qm530;
using namespace qm530::testing_week;

namespace {

// Minutes since midnight: 8:01 is 481.
constexpr int at(int hour, int minute) {
    return hour * 60 + minute;
}

AddedAction melody(int selection) {
    return {AddedSound::Melody, selection, AddedAc::None, {}};
}

AddedAction voice(int selection) {
    return {AddedSound::Voice, selection, AddedAc::None, {}};
}

// The selection of 1 has no effect without a sound; such events are stored with selection "0".
AddedAction ac(AddedAc state) {
    return {AddedSound::None, 1, state, {}};
}

// Holds one week for the tests below. GoogleTest builds a new fixture for each test, so no tables,
// list or clip carry over.
class AddEvents : public testing::Test {
protected:
    // Monday shown; the weekdays' tables as given, the list reloaded.
    void setWeek(std::initializer_list<std::pair<Weekday, std::vector<ScheduleEvent>>> days) {
        for (const auto& [day, events] : days)
            fill(state->tables.weekday(day), events);
        // The list is a separate copy of the shown weekday, and planning reads that copy. Without
        // the reload a plan for Monday would not see the events just filled in.
        reloadShownWeekday(state->tables, state->list);
    }
    // Makes the plan without storing it; a test that wants the events in the tables calls
    // addPlannedEvents itself.
    AddEventsPlan plan(std::string times, AddedAction action, std::vector<Weekday> days) const {
        return planAddEvents(*state, {std::move(times), action, std::move(days)});
    }

    std::unique_ptr<ScheduleState> state = std::make_unique<ScheduleState>();
};

// --- What the preview says becomes of one added event on Monday.

struct FusionCase {
    // Shown by PrintTo when a case fails.
    const char* name;
    std::vector<ScheduleEvent> monday;
    AddedAction added;
    AddOutcome outcome;
    std::string line;
    std::string stored; // 08:00 afterwards
};

// GoogleTest finds this through the parameter's own namespace and prints the name in place of the
// raw bytes.
void PrintTo(const FusionCase& c, std::ostream* os) {
    *os << c.name;
}

class AddEventsFusion : public AddEvents, public testing::WithParamInterface<FusionCase> {};

TEST_P(AddEventsFusion, NamesWhatTheMinuteBecomes) {
    const FusionCase& c = GetParam();
    setWeek({{Weekday::Monday, c.monday}});
    const AddEventsPlan p = plan("8:00", c.added, {Weekday::Monday});
    // The refusal is dereferenced only when the plan is not ready, which is when there is one.
    ASSERT_TRUE(p.ready()) << *p.refusal;
    ASSERT_EQ(p.lines.size(), 1U);
    EXPECT_EQ(p.lines[0].outcome, c.outcome);
    EXPECT_EQ(p.lines[0].text, c.line);

    // What OK then stores is what the line said it would be.
    addPlannedEvents(*state, p);
    // Table rows count from 1, while rows of the list count from 0.
    const ScheduleTable& monday = state->tables.weekday(Weekday::Monday);
    ASSERT_GE(monday.count(), 1);
    ASSERT_EQ(monday.row(1).Time, tableTime(at(8, 0))); // the earliest of every case
    // Reads the stored row back as text, which ties the preview's wording to the bits that were
    // really written.
    EXPECT_EQ(describeSlot(slotBitsOf(monday.row(1))), c.stored);
}

// Events of one minute are joined bit by bit: selections 1 and 2 give 3, and 512 with 511 gives
// 1023, beyond the 999 that can be typed. Voice wins over Melody, and ON over OFF. Two rows
// already in the minute are joined first, so 1 and 2 count as 3, and adding 4 gives 7. An event
// wholly present is Unchanged, even beside an AC switch. Voice 1 added to Voice 3 is still Fused:
// the stored row stays the same, but selection 1 does not survive as itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddEventsFusion,
    testing::Values(
        FusionCase{
            "NothingThere", {}, melody(1), AddOutcome::New, "08:00 Mon: new Melody 1", "Melody 1"},
        FusionCase{"SelectionsOrIntoANewNumber",
                   {event(at(8, 0), "Melody", "1")},
                   voice(2),
                   AddOutcome::Fused,
                   "08:00 Mon: Melody 1 and Voice 2 became Voice 3",
                   "Voice 3"},
        FusionCase{"SelectionsBeyond999",
                   {event(at(8, 0), "Melody", "512")},
                   melody(511),
                   AddOutcome::Fused,
                   "08:00 Mon: Melody 512 and Melody 511 became Melody 1023",
                   "Melody 1023"},
        FusionCase{"OnAndOffIsOn",
                   {event(at(8, 0), "", "0", "ON")},
                   ac(AddedAc::Off),
                   AddOutcome::Fused,
                   "08:00 Mon: AC ON and AC OFF became AC ON",
                   "AC ON"},
        FusionCase{"ASoundJoinsAnAcSwitch",
                   {event(at(8, 0), "", "0", "OFF", "1001")},
                   melody(4),
                   AddOutcome::Fused,
                   "08:00 Mon: AC OFF, ch1 ch4 and Melody 4 became Melody 4, AC OFF, ch1 ch4",
                   "Melody 4, AC OFF, ch1 ch4"},
        FusionCase{"TheSameEventAgain",
                   {event(at(8, 0), "Melody", "1")},
                   melody(1),
                   AddOutcome::Unchanged,
                   "08:00 Mon: already Melody 1, nothing changes",
                   "Melody 1"},
        FusionCase{"AlreadyThereWithMore",
                   {event(at(8, 0), "Melody", "1", "ON", "0100")},
                   melody(1),
                   AddOutcome::Unchanged,
                   "08:00 Mon: already Melody 1, AC ON, ch2, nothing changes",
                   "Melody 1, AC ON, ch2"},
        FusionCase{"ItsNumberIsLostInTheOneThere",
                   {event(at(8, 0), "Voice", "3", "ON")},
                   voice(1),
                   AddOutcome::Fused,
                   "08:00 Mon: Voice 3, AC ON and Voice 1 became Voice 3, AC ON",
                   "Voice 3, AC ON"},
        FusionCase{"TwoRowsOfTheMinuteCountAsTheirFusion",
                   {event(at(8, 0), "Melody", "1"), event(at(8, 0), "Melody", "2")},
                   melody(4),
                   AddOutcome::Fused,
                   "08:00 Mon: Melody 3 and Melody 4 became Melody 7",
                   "Melody 7"},
        FusionCase{"AnotherMinuteIsNoneOfItsBusiness",
                   {event(at(8, 1), "Melody", "1")},
                   voice(2),
                   AddOutcome::New,
                   "08:00 Mon: new Voice 2",
                   "Voice 2"}));

// --- Refusals: OK stays disabled and says why, in the order of the fields.

struct RefusalCase {
    // As above, only a label for failure output.
    const char* name;
    const char* times;
    AddedAction action;
    std::vector<Weekday> days;
    std::string refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class AddEventsRefusal : public AddEvents, public testing::WithParamInterface<RefusalCase> {};

// A refused plan carries no lines and no summary, so there is nothing to preview beside the
// reason.
TEST_P(AddEventsRefusal, SaysWhyAndChangesNothing) {
    const RefusalCase& c = GetParam();
    // One event is present beforehand, so a stray write would show in the table or in the list.
    setWeek({{Weekday::Monday, {event(at(9, 0))}}});
    const AddEventsPlan p = plan(c.times, c.action, c.days);
    ASSERT_FALSE(p.ready());
    EXPECT_EQ(*p.refusal, c.refusal);
    EXPECT_TRUE(p.lines.empty());
    EXPECT_TRUE(p.summary().empty());

    // Storing a refused plan is allowed and does nothing; the caller need not check ready first.
    const AddEventsResult result = addPlannedEvents(*state, p);
    EXPECT_TRUE(result.reports.empty());
    EXPECT_EQ(rows(state->tables.weekday(Weekday::Monday)), std::vector{event(at(9, 0))});
    EXPECT_EQ(state->list.size(), 1);
}

const std::vector<Weekday> kMonday{Weekday::Monday};

// One bad time refuses the whole input, even beside good ones. The first bad time is quoted and
// the rest are counted: of the three in "8:6o 8:00 9:99 x", one is named and two are "more".
// Blanks and commas only separate, so " , " holds no time at all. The limits of 1 and 999 apply to
// the selection as entered, not to what a fusion makes of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddEventsRefusal,
    testing::Values(RefusalCase{"ABadTime", "8:00 25:00", melody(1), kMonday,
                                "\"25:00\": hours run from 0 to 23"},
                    RefusalCase{"SeveralBadTimes", "8:6o 8:00 9:99 x", melody(1), kMonday,
                                "\"8:6o\" is not a time such as 7:30 (and 2 more)"},
                    RefusalCase{"NoTimes", " , ", melody(1), kMonday,
                                "Type the times to add, such as 8:00 8:45 12:30."},
                    RefusalCase{"NeitherSoundNorAc",
                                "8:00",
                                {AddedSound::None, 1, AddedAc::None, {true}},
                                kMonday,
                                "Choose a sound or an AC switch (or type ON or OFF after the "
                                "time): an event with neither is not kept."},
                    RefusalCase{"SelectionZero", "8:00", melody(0), kMonday,
                                "The Selection runs from 1 to 999."},
                    RefusalCase{"SelectionTooLarge", "8:00", voice(1000), kMonday,
                                "The Selection runs from 1 to 999."},
                    RefusalCase{
                        "NoWeekday", "8:00", melody(1), {}, "Choose at least one weekday."}));

TEST_F(AddEvents, ASelectionWithoutASoundIsNoProblem) {
    setWeek({});
    // Selection 0 would be refused with a Melody or Voice; with no sound the range is not checked.
    const AddEventsPlan p = plan("7:30", {AddedSound::None, 0, AddedAc::On, {}}, kMonday);
    ASSERT_TRUE(p.ready());
    EXPECT_EQ(p.events, std::vector{event(at(7, 30), "", "0", "ON")});
}

// --- Weekday choices.

TEST(WeekdaysText, RunsOfThreeOrMoreBecomeARange) {
    using enum Weekday;
    // Two neighbours are listed with a comma; from three on they become a range. A missing
    // Thursday splits the week into Mon–Wed and Fri–Sun. The dash is an en dash, so a plain hyphen
    // would not match.
    const std::vector<std::pair<std::vector<Weekday>, std::string>> cases{
        {{Monday}, "Mon"},
        {{Monday, Tuesday}, "Mon, Tue"},
        {{Monday, Tuesday, Wednesday, Thursday, Friday}, "Mon–Fri"},
        {{Monday, Wednesday, Saturday}, "Mon, Wed, Sat"},
        {{Monday, Tuesday, Wednesday, Friday, Saturday, Sunday}, "Mon–Wed, Fri–Sun"},
        {{Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday}, "Mon–Sun"},
    };
    for (const auto& [days, text] : cases)
        EXPECT_EQ(weekdaysText(days), text);
}

TEST_F(AddEvents, WeekdaysAreTakenOnceMondayFirstAndAlikeOnesShareALine) {
    setWeek({{Weekday::Wednesday, {event(at(8, 0), "Melody", "2")}}});
    // The weekdays come unsorted and with Monday twice.
    const AddEventsPlan p =
        plan("8:00 9:00", melody(1),
             {Weekday::Friday, Weekday::Monday, Weekday::Wednesday, Weekday::Monday});
    ASSERT_TRUE(p.ready());
    EXPECT_EQ(p.weekdays, (std::vector{Weekday::Monday, Weekday::Wednesday, Weekday::Friday}));
    std::vector<std::string> texts;
    for (const PlanLine& line : p.lines)
        texts.push_back(line.text);
    // Lines are grouped by time, then by what happens there. At 08:00 Monday and Friday are alike
    // and share a line, while Wednesday already has a melody and needs its own.
    EXPECT_EQ(texts, (std::vector<std::string>{"08:00 Mon, Fri: new Melody 1",
                                               "08:00 Wed: Melody 2 and Melody 1 became Melody 3",
                                               "09:00 Mon, Wed, Fri: new Melody 1"}));
    // Counted per weekday and not per line: two new at 08:00 and three at 09:00 make 5, though
    // they fill only two lines.
    EXPECT_EQ(p.newEvents, 5);
    EXPECT_EQ(p.fusedEvents, 1);
    EXPECT_EQ(p.summary(), "2 times on Mon, Wed, Fri: 5 new, 1 fused");
}

TEST_F(AddEvents, TheShownWeekdayIsReadFromItsListAsEdited) {
    setWeek({{Weekday::Monday, {event(at(8, 0), "Melody", "1")}}});
    // A row edited in the list, not committed: the table still says Melody 1.
    state->list.row(0).cell(ListColumn::MelodyVoice) = "Voice";
    // Matches the row as edited. Read from the table, the minute would still hold Melody 1 and the
    // outcome would be Fused.
    const AddEventsPlan p = plan("8:00", voice(1), kMonday);
    ASSERT_EQ(p.lines.size(), 1U);
    EXPECT_EQ(p.lines[0].outcome, AddOutcome::Unchanged);

    // Although the plan adds nothing new, storing it brings the edited row from the list into the
    // table.
    addPlannedEvents(*state, p);
    EXPECT_EQ(rows(state->tables.weekday(Weekday::Monday)),
              std::vector{event(at(8, 0), "Voice", "1")});
}

// --- OK on the week.

TEST_F(AddEvents, TheSchoolWeekIsThreeAdds) {
    // Twelve times, which on five weekdays make the 60 new events expected below.
    const std::string bells =
        "08:00 08:45 08:50 09:35 09:55 10:40 10:45 11:30 12:30 13:15 13:20 14:05";
    const std::vector<Weekday> weekdays{Weekday::Monday, Weekday::Tuesday, Weekday::Wednesday,
                                        Weekday::Thursday, Weekday::Friday};
    // Saturday is in none of the plans and must come out unchanged.
    setWeek({{Weekday::Saturday, {event(at(10, 0), "Voice", "9")}}});
    // Something in the clip, to show at the end that adding events does not pass through it or
    // empty it.
    state->clip.add(clipRowOf(displayRowFromEvent(event(at(6, 0)), 1)));

    const AddEventsPlan first = plan(bells, melody(1), weekdays);
    ASSERT_TRUE(first.ready());
    EXPECT_EQ(first.summary(), "12 times on Mon–Fri: 60 new");
    addPlannedEvents(*state, first);

    // Planned after the bells were stored, so it is held against a Monday that already has them.
    const AddEventsPlan second = plan("7:55", voice(5), {Weekday::Monday});
    EXPECT_EQ(second.summary(), "1 time on Mon: 1 new");
    addPlannedEvents(*state, second);

    AddedAction acOn = ac(AddedAc::On);
    const AddEventsPlan on = plan("7:30", acOn, weekdays);
    addPlannedEvents(*state, on);
    // A dot between hour and minute is read like a colon; the event lands at 15:00.
    const AddEventsPlan off = plan("15.00", ac(AddedAc::Off), weekdays);
    const AddEventsResult result = addPlannedEvents(*state, off);
    // With nothing fused, the notice is the summary alone.
    EXPECT_EQ(result.notice(off), "1 time on Mon–Fri: 5 new");

    for (const Weekday day : weekdays) {
        const ScheduleTable& table = state->tables.weekday(day);
        // Monday has one event more, the voice at 07:55, which moves every later row down by one.
        const int voice = day == Weekday::Monday ? 1 : 0;
        // Twelve bells plus the two AC switches, plus the voice on Monday.
        ASSERT_EQ(table.count(), 12 + 2 + voice) << weekdayName(day);
        EXPECT_EQ(table.row(1), event(at(7, 30), "", "0", "ON"));
        if (voice) {
            EXPECT_EQ(table.row(2), event(at(7, 55), "Voice", "5"));
        }
        EXPECT_EQ(table.row(2 + voice), event(at(8, 0), "Melody", "1"));
        // Rows are in time order: after AC ON in row 1, 12:30 is the ninth bell and so row 10.
        EXPECT_EQ(table.row(10 + voice), event(at(12, 30), "Melody", "1"));
        EXPECT_EQ(table.row(14 + voice), event(at(15, 0), "", "0", "OFF"));
    }
    EXPECT_EQ(rows(state->tables.weekday(Weekday::Saturday)),
              std::vector{event(at(10, 0), "Voice", "9")});
    EXPECT_EQ(state->tables.weekday(Weekday::Sunday).count(), 0);
    // The shown weekday's list shows what its table holds; the clip is the user's own.
    EXPECT_EQ(state->tables.current(), Weekday::Monday);
    // Monday's 12 + 2 + 1 events. The size is asserted first because a row is read next.
    ASSERT_EQ(state->list.size(), 15);
    EXPECT_EQ(eventFromDisplayRow(state->list.row(1)), event(at(7, 55), "Voice", "5"));
    EXPECT_EQ(state->clip.count(), 1);
}

// Each weekday has an event at a different one of the two times, so each gets one new and one
// fused event. The notice begins with the summary and then names every fusion under its weekday's
// full name, Monday first.
TEST_F(AddEvents, TheNoticeIsPastesForEachWeekday) {
    setWeek({{Weekday::Monday, {event(at(8, 0), "Melody", "1")}},
             {Weekday::Thursday, {event(at(9, 0), "Melody", "1")}}});
    const AddEventsPlan p = plan("8:00 9:00", voice(2), {Weekday::Monday, Weekday::Thursday});
    const AddEventsResult result = addPlannedEvents(*state, p);
    EXPECT_EQ(
        result.notice(p),
        "2 times on Mon, Thu: 2 new, 2 fused; Monday: 08:00: Melody 1 and Voice 2 became Voice 3; "
        "Thursday: 09:00: Melody 1 and Voice 2 became Voice 3");
    EXPECT_EQ(rows(state->tables.weekday(Weekday::Monday)),
              (std::vector{event(at(8, 0), "Voice", "3"), event(at(9, 0), "Voice", "2")}));
    EXPECT_EQ(rows(state->tables.weekday(Weekday::Thursday)),
              (std::vector{event(at(8, 0), "Voice", "2"), event(at(9, 0), "Voice", "3")}));
}

// "One dialog for AC": each time may carry its own switch, with no sound.
TEST_F(AddEvents, AnOnOrOffTypedAfterATimeSwitchesTheAcThere) {
    const std::vector<Weekday> workdays{Weekday::Monday, Weekday::Tuesday, Weekday::Wednesday,
                                        Weekday::Thursday, Weekday::Friday};
    // The form itself has no sound and no switch here, so the words after the times are all that
    // makes the plan valid.
    const AddEventsPlan p = plan("7:30 on, 15:00 off", ac(AddedAc::None), workdays);
    ASSERT_TRUE(p.ready()) << *p.refusal;
    addPlannedEvents(*state, p);
    for (const Weekday day : workdays)
        EXPECT_EQ(rows(state->tables.weekday(day)),
                  (std::vector{event(at(7, 30), "", "0", "ON"), event(at(15, 0), "", "0", "OFF")}))
            << weekdayName(day);
    // A time without a word of its own takes the form's switch, or is refused without one.
    EXPECT_FALSE(plan("7:30 on 9:00", ac(AddedAc::None), workdays).ready());
    // The same times pass once the form has a sound, since 9:00 then has something to do.
    EXPECT_TRUE(plan("7:30 on 9:00", melody(1), workdays).ready());
}

TEST_F(AddEvents, TheShownWeekdayLeftOutKeepsItsListAsItIs) {
    // Given out of time order, so that a rebuilt list could be told from an untouched one.
    setWeek({{Weekday::Monday, {event(at(9, 0)), event(at(8, 0))}}});
    addPlannedEvents(*state, plan("8:00", melody(1), {Weekday::Tuesday}));
    // Not rebuilt: still in the order typed, 09:00 first.
    EXPECT_EQ(eventFromDisplayRow(state->list.row(0)), event(at(9, 0)));
    // An event given only a time equals a plain Melody 1, which is why it matches the melody added
    // above.
    EXPECT_EQ(rows(state->tables.weekday(Weekday::Tuesday)), std::vector{event(at(8, 0))});
}

// Both days start with all 1440 minutes taken. Each added switch must join the row of its minute,
// as a row of its own would push the table past one row per minute.
TEST_F(AddEvents, AFullWeekdayStaysWithinItsMinutes) {
    setWeek({{Weekday::Monday, fullDay(1)}, {Weekday::Tuesday, fullDay(2)}});
    std::string everyMinute;
    // A line break separates times just as a blank or comma does.
    for (int m = 0; m < 1440; ++m)
        everyMinute += clockOfMinute(m) + "\n";
    const AddEventsPlan p = plan(everyMinute, ac(AddedAc::On), {Weekday::Monday, Weekday::Tuesday});
    // One event per time, not per weekday: two weekdays still give 1440 and not 2880.
    ASSERT_EQ(p.events.size(), 1440U);
    addPlannedEvents(*state, p);
    for (const Weekday day : {Weekday::Monday, Weekday::Tuesday}) {
        const ScheduleTable& table = state->tables.weekday(day);
        ASSERT_EQ(table.count(), 1440);
        // Runs up to and including count, as table rows start at 1.
        for (int r = 1; r <= table.count(); ++r)
            ASSERT_EQ(table.row(r).AC, "ON") << r;
    }
    // Monday is the shown weekday, so its list must have been refreshed without growing either.
    EXPECT_EQ(state->list.size(), 1440);
}

} // namespace
