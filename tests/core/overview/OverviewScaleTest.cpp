#include "core/overview/OverviewScale.h"

#include "core/overview/MarkSlots.h"

#include "../week/WeekEvents.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qm530;
using namespace qm530::testing_week;

namespace {

TEST(OverviewScale, MapsMinutesToRowsAndBackAtEveryZoom) {
    OverviewScale scale;
    scale.setArea(40, 20, 700, 720); // half a pixel a minute for the whole day
    EXPECT_DOUBLE_EQ(scale.yOfMinute(0), 20);
    EXPECT_DOUBLE_EQ(scale.yOfMinute(720), 380);
    EXPECT_EQ(scale.minuteAtY(380.2), 720);
    EXPECT_EQ(scale.minuteAtY(19.9), std::nullopt);
    EXPECT_EQ(scale.minuteAtY(740), std::nullopt);

    scale.zoomAround(380, 10); // below an hour is not offered
    EXPECT_EQ(scale.span(), 60);
    EXPECT_DOUBLE_EQ(scale.firstMinute(), 690); // 12:00 stays under the pointer
    EXPECT_DOUBLE_EQ(scale.minuteHeight(), 12);
    EXPECT_EQ(scale.minuteAtY(380), 720);

    scale.setFirstMinute(5000);
    EXPECT_DOUBLE_EQ(scale.firstMinute(), 1380); // the last hour fills the height
    scale.setSpan(100000);
    EXPECT_EQ(scale.span(), 1440);
    EXPECT_DOUBLE_EQ(scale.firstMinute(), 0);
}

TEST(OverviewScale, ColumnsRunMondayToSunday) {
    OverviewScale scale;
    scale.setArea(0, 0, 700, 100);
    EXPECT_EQ(scale.dayAtX(0), Weekday::Monday);
    EXPECT_EQ(scale.dayAtX(99.9), Weekday::Monday);
    EXPECT_EQ(scale.dayAtX(100), Weekday::Tuesday);
    EXPECT_EQ(scale.dayAtX(699), Weekday::Sunday);
    EXPECT_EQ(scale.dayAtX(700), std::nullopt);
    EXPECT_DOUBLE_EQ(scale.columnLeft(Weekday::Thursday), 300);
}

TEST(OverviewScale, HitsTheNearestMarkOfTheColumnWithinTolerance) {
    WeekMarks marks;
    marks.of(Weekday::Tuesday) = {markOf(event(600), 600, 0), markOf(event(606), 606, 1)};
    OverviewScale scale;
    scale.setArea(0, 0, 700, 1440); // a pixel a minute
    EXPECT_EQ(scale.markAt(marks, 150, 604, 3)->row, 1);
    EXPECT_EQ(scale.markAt(marks, 150, 600.5, 3)->row, 0);
    EXPECT_EQ(scale.markAt(marks, 150, 620, 3), std::nullopt);
    EXPECT_EQ(scale.markAt(marks, 50, 600, 3), std::nullopt); // Monday has none
}

TEST(WeekMarks, TheShownWeekdayComesFromTheListOthersFromTheirTables) {
    auto state = std::make_unique<ScheduleState>();
    fill(state->tables.weekday(Weekday::Monday), {event(8 * 60, "Voice", "3", "ON", "1001")});
    fill(state->tables.weekday(Weekday::Sunday), {{"junk", "", "", "", "", "", "", ""}, event(5)});
    reloadShownWeekday(state->tables, state->list);
    state->list.row(0).cell(ListColumn::Time) = "09:00"; // edited, not committed

    WeekMarks marks;
    collectWeekMarks(*state, marks);
    ASSERT_EQ(marks.of(Weekday::Monday).size(), 1U);
    const EventMark& mark = marks.of(Weekday::Monday)[0];
    EXPECT_EQ(mark.minute, 9 * 60);
    EXPECT_EQ(mark.sound, EventMark::Sound::Voice);
    EXPECT_EQ(mark.ac, EventMark::Ac::On);
    EXPECT_EQ(mark.channels, 0b1001);
    ASSERT_EQ(marks.of(Weekday::Sunday).size(), 1U);
    EXPECT_EQ(marks.of(Weekday::Sunday)[0].row, 1); // the unreadable row has no mark
    EXPECT_EQ(markDescription(*state, Weekday::Monday, mark),
              "Monday  09:00 AM  Voice 3  AC ON  ch 1 4");
}

} // namespace

namespace {

TEST(OverviewScale, LabelsTheAxisAtEveryZoom) {
    struct Case {
        int span;
        double first;
        int step;
        std::vector<int> firstLabels;
    };
    // 600 pixels high, labels 20 pixels apart at least.
    const Case cases[] = {
        {1440, 0, 60, {0, 60, 120}},     // 0.42 px a minute
        {360, 300, 15, {300, 315, 330}}, // 1.67 px a minute
        {60, 690, 5, {690, 695, 700}},   // an hour: still a dozen labels
        {60, 692.5, 5, {695, 700, 705}}, // scrolled off a step
    };
    for (const Case& c : cases) {
        OverviewScale scale;
        scale.setArea(0, 0, 700, 600);
        scale.setSpan(c.span);
        scale.setFirstMinute(c.first);
        EXPECT_EQ(scale.labelStep(20), c.step) << c.span;
        const std::vector<int> labels = scale.labelMinutes(20);
        ASSERT_GE(labels.size(), c.firstLabels.size()) << c.span;
        EXPECT_EQ(std::vector<int>(labels.begin(), labels.begin() + 3), c.firstLabels) << c.span;
        EXPECT_LE(labels.back(), c.first + c.span);
        EXPECT_GE(static_cast<int>(labels.size()), c.span / c.step) << c.span;
    }
    // A plot too short for any step still gets one label.
    OverviewScale tiny;
    tiny.setArea(0, 0, 700, 10);
    EXPECT_EQ(tiny.labelStep(20), 1440);
    EXPECT_EQ(tiny.labelMinutes(20), std::vector<int>({0, 1440}));
}

TEST(MarkSlots, ACrowdedBandKeepsEveryKind) {
    OverviewScale scale;
    scale.setArea(0, 10, 700, 720); // half a pixel a minute: four minutes to a 2 px band
    const std::vector<EventMark> marks{
        markOf(event(0, "Melody"), 0, 0),
        markOf(event(1, "Voice", "1", "OFF"), 1, 1),
        markOf(event(2, "", "0", "ON", "0100"), 2, 2),
        markOf(event(600, "Voice"), 600, 3),
        markOf(event(601, "", "0", ""), 601, 4), // nothing to draw
    };
    const std::vector<MarkSlot> slots = markSlots(marks, scale, 2);
    ASSERT_EQ(slots.size(), 2U);
    EXPECT_EQ(slots[0],
              (MarkSlot{10, kMelodyMark | kVoiceMark | kAcOnMark | kAcOffMark | kChannelsMark}));
    EXPECT_EQ(slots[1], (MarkSlot{310, kVoiceMark}));

    // Zoomed to an hour, each minute has a band of its own, and minutes out of view none.
    scale.setSpan(60);
    scale.setFirstMinute(0);
    const std::vector<MarkSlot> zoomed = markSlots(marks, scale, 6);
    ASSERT_EQ(zoomed.size(), 3U);
    EXPECT_EQ(zoomed[0].kinds, kMelodyMark);
    EXPECT_EQ(zoomed[1].kinds, kVoiceMark | kAcOffMark);
    EXPECT_EQ(zoomed[2].kinds, kAcOnMark | kChannelsMark);
    // The middle of each minute lies in its band.
    for (std::size_t i = 0; i < zoomed.size(); ++i) {
        const double middle = scale.yOfMinute(static_cast<double>(i)) + scale.minuteHeight() / 2;
        EXPECT_LE(zoomed[i].top, middle);
        EXPECT_GT(zoomed[i].top + 6, middle);
    }
}

} // namespace
