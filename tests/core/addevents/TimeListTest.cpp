/*
 * Checks how a typed list of clock times becomes sorted, distinct minutes of the day, with faulty
 * entries, repeats and AC words reported beside them. The parameterised cases compare a complete
 * TimeList in one go, so a change in one of its lists is enough to fail a case. The smaller tests
 * pin the reading of a single entry and the text made from a minute.
 */
#include "core/addevents/TimeList.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qm530;

namespace {

struct ListCase {
    const char* name;
    const char* typed;
    // Filled by position in the cases: times in ascending order, messages for refused entries,
    // times typed more than once, times switched ON, times switched OFF.
    TimeList expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ListCase.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class TimeListReading : public testing::TestWithParam<ListCase> {};

TEST_P(TimeListReading, ReadsEveryEntry) {
    EXPECT_EQ(readTimeList(GetParam().typed), GetParam().expected);
}

// at(9, 35) is 9 * 60 + 35 = 575 minutes after midnight.
constexpr int at(int hour, int minute) {
    return hour * 60 + minute;
}

// A refused entry does not end the reading: after "25:00" the 8:00 is still taken, and the
// messages keep the typed order. An AC word belongs to the time just before it, so in "on 8:00 off
// off" the first and the last word have none.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeListReading,
    testing::Values(
        ListCase{"EverySeparator",
                 "8:00 8:45,8:50;9:35\n9:55\r\n10:40\t10:45 ,; 11:30",
                 {{at(8, 0), at(8, 45), at(8, 50), at(9, 35), at(9, 55), at(10, 40), at(10, 45),
                   at(11, 30)},
                  {},
                  {},
                  {},
                  {}}},
        ListCase{"TwelveIsNoonAndZeroMidnight",
                 "12:30 0:30 23:59 00:00",
                 {{at(0, 0), at(0, 30), at(12, 30), at(23, 59)}, {}, {}, {}, {}}},
        ListCase{"ADotIsAColon", "7.05 13.5", {{at(7, 5), at(13, 5)}, {}, {}, {}, {}}},
        ListCase{"MinutesAloneAreOfHourZero", "45 :7", {{at(0, 7), at(0, 45)}, {}, {}, {}, {}}},
        ListCase{"SortedWhateverTheOrderTyped",
                 "14:05 8:00 12:30",
                 {{at(8, 0), at(12, 30), at(14, 5)}, {}, {}, {}, {}}},
        ListCase{"RepeatsCountOnce",
                 "8:00, 08:00 9:00 8.00 9:00",
                 {{at(8, 0), at(9, 0)}, {}, {at(8, 0), at(9, 0)}, {}, {}}},
        ListCase{"BadEntriesNameThemselves",
                 "25:00 8:00 10:75 8:6o 1:2:30 7:",
                 {{at(8, 0)},
                  {"\"25:00\": hours run from 0 to 23", "\"10:75\": minutes run from 0 to 59",
                   "\"8:6o\" is not a time such as 7:30", "\"1:2:30\" is not a time such as 7:30",
                   "\"7:\" is not a time such as 7:30"},
                  {},
                  {},
                  {}}},
        ListCase{"AMorPMIsNoPartOfATime",
                 "8:00am",
                 {{}, {"\"8:00am\" is not a time such as 7:30"}, {}, {}, {}}},
        ListCase{"AnAcWordAfterATimeSwitchesItsAc",
                 "7:30 ON, 15:00 off 9:00",
                 {{at(7, 30), at(9, 0), at(15, 0)}, {}, {}, {at(7, 30)}, {at(15, 0)}}},
        ListCase{"AnAcWordFollowsATime",
                 "on 8:00 off off",
                 {{at(8, 0)},
                  {"\"on\" follows no time", "\"off\" follows no time"},
                  {},
                  {},
                  {at(8, 0)}}},
        ListCase{"OneTimeCannotSwitchBothWays",
                 "8:00 on 8:00 off",
                 {{at(8, 0)},
                  {"08:00 is typed with both ON and OFF"},
                  {at(8, 0)},
                  {at(8, 0)},
                  {at(8, 0)}}},
        ListCase{"NothingButSeparators", " ,;\n\t ", {{}, {}, {}, {}, {}}},
        ListCase{"Empty", "", {{}, {}, {}, {}, {}}}));

// A good entry is read back as an int, a refused one as the message that quotes it.
TEST(ListedTime, IsTheMinuteOfADayOnATwentyFourHourClock) {
    EXPECT_EQ(std::get<int>(readListedTime("12:30")), 12 * 60 + 30);
    EXPECT_EQ(std::get<int>(readListedTime("0:30")), 30);
    EXPECT_EQ(std::get<int>(readListedTime("1:05")), 65);
    EXPECT_EQ(std::get<std::string>(readListedTime("24:00")), "\"24:00\": hours run from 0 to 23");
}

TEST(ClockOfMinute, IsTwoDigitsEach) {
    EXPECT_EQ(clockOfMinute(0), "00:00");
    EXPECT_EQ(clockOfMinute(7 * 60 + 5), "07:05");
    EXPECT_EQ(clockOfMinute(23 * 60 + 59), "23:59");
}

} // namespace
