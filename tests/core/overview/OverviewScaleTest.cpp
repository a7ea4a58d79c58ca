#include "core/overview/OverviewScale.h"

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
