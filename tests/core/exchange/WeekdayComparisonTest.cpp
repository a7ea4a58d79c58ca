/*
 * Checks how a weekday's schedule from the file is compared with the one read from the device, and
 * how the result is put into words. The helpers build small tables, compareWeekday() turns a pair
 * of them into a list of differing minutes, and verificationSummary() makes the text from such
 * lists. The list keeps both sides of a difference, while the summary names only weekdays and
 * minutes.
 */
#include "core/exchange/WeekdayComparison.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace qm530 {
namespace {

// Puts the blanks in front of the time that the tables carry. The channels argument needs at least
// four characters, one for each channel field: "1010" becomes "1", "0", "1", "0".
ScheduleEvent event(const char* time, const char* sound, const char* selection, const char* ac = "",
                    const char* channels = "0000") {
    return {std::string("           ") + time,
            sound,
            selection,
            ac,
            std::string(1, channels[0]),
            std::string(1, channels[1]),
            std::string(1, channels[2]),
            std::string(1, channels[3])};
}

// Rows count from 1, so the index is raised before it is used and ends up equal to the count.
std::unique_ptr<ScheduleTable> table(std::initializer_list<ScheduleEvent> events) {
    auto result = std::make_unique<ScheduleTable>();
    int row = 0;
    for (const ScheduleEvent& e : events)
        result->row(++row) = e;
    result->setCount(row);
    return result;
}

TEST(WeekdayComparisonTest, SameTableHasNoDifference) {
    const auto day = table(
        {event("07:00", "Melody", "300", "ON", "1000"), event("23:59", "Voice", "12", "", "0101")});
    EXPECT_TRUE(compareWeekday(*day, *day).empty());
}

// The file side goes through the image as Download sends it: what the device
// cannot hold, or holds fused, is no difference.
TEST(WeekdayComparisonTest, ComparesWhatTheDeviceWouldHold) {
    const auto file =
        table({event("07:00", "Melody", "1", "", "1000"),
               event("07:00", "Voice", "2", "OFF", "0000"), // fuses with the one above
               event("25:00", "Melody", "5"),               // no such minute
               event("08:00", "", "0", "", "1111"),         // no sound, no AC: nothing
               event("09:00", "Melody", "25 extra")});
    // The two file events at 07:00 share one slot and their bits are combined: selections 1 and 2
    // give 3, Voice and OFF come from the second, channel 1 from the first. "25 extra" is held as
    // 25.
    const auto device =
        table({event("07:00", "Voice", "3", "OFF", "1000"), event("09:00", "Melody", "25")});
    EXPECT_TRUE(compareWeekday(*file, *device).empty());
}

// Differences come in order of the minute, whichever side they are on. The event at 23:59 is the
// same on both sides and is not listed.
TEST(WeekdayComparisonTest, ReportsEachDifferingMinuteWithBothSides) {
    const auto file = table({event("07:00", "Melody", "300", "ON"), event("12:30", "Voice", "4"),
                             event("23:59", "", "0", "OFF")});
    const auto device = table({event("00:00", "Melody", "1"), event("07:00", "Melody", "301", "ON"),
                               event("23:59", "", "0", "OFF")});
    const auto differences = compareWeekday(*file, *device);
    ASSERT_EQ(differences.size(), 3u);
    EXPECT_EQ(differences[0].minute, 0u);
    // The intended side is the file and the held side the device. A side without an event at that
    // minute is empty, so it must be tested before its fields are read.
    EXPECT_FALSE(differences[0].intended);
    EXPECT_EQ(differences[0].held->Selection, "1");
    EXPECT_EQ(differences[1].minute, 7u * 60);
    EXPECT_EQ(differences[1].intended->Selection, "300");
    EXPECT_EQ(differences[1].held->Selection, "301");
    EXPECT_EQ(differences[2].minute, 12u * 60 + 30);
    EXPECT_EQ(differences[2].intended->MelodyVoice, "Voice");
    EXPECT_FALSE(differences[2].held);
}

TEST(WeekdayComparisonTest, Texts) {
    EXPECT_EQ(minuteText(0), "00:00");
    EXPECT_EQ(minuteText(1439), "23:59");
    EXPECT_EQ(eventSummary(std::nullopt), "none");
    EXPECT_EQ(eventSummary(event("07:00", "Melody", "300", "ON", "1010")),
              "Melody 300, AC ON, ch 1010");
    // Without a sound the selection "0" is left out of the text.
    EXPECT_EQ(eventSummary(event("07:00", "", "0", "OFF")), "AC OFF, ch 0000");

    using W = Weekday;
    EXPECT_EQ(weekdayListText({W::Monday}), "Monday");
    // The list is written from Monday to Sunday whatever order it is given in. Runs of three or
    // more days are joined by a dash, while two neighbours stay separate.
    EXPECT_EQ(weekdayListText({W::Sunday, W::Monday}), "Monday, Sunday");
    EXPECT_EQ(weekdayListText({W::Monday, W::Tuesday}), "Monday, Tuesday");
    EXPECT_EQ(weekdayListText({kAllWeekdays.begin(), kAllWeekdays.end()}), "Monday\u2013Sunday");
    EXPECT_EQ(weekdayListText({W::Monday, W::Tuesday, W::Wednesday, W::Friday, W::Saturday}),
              "Monday\u2013Wednesday, Friday, Saturday");
}

TEST(WeekdayComparisonTest, VerificationSummary) {
    std::vector<WeekdayDifferences> all;
    for (Weekday day : kAllWeekdays)
        all.push_back({day, {}});
    EXPECT_EQ(verificationSummary(all), "Verified: Monday\u2013Sunday match the device.");
    EXPECT_EQ(verificationSummary({{Weekday::Friday, {}}}), "Verified: Friday matches the device.");

    // Ten minutes are more than the summary spells out: it names the first eight, adds "2 more"
    // and gives the full number in brackets. The sides can stay empty because the text uses only
    // the minute.
    std::vector<MinuteDifference> many;
    for (std::size_t minute = 0; minute < 10; ++minute)
        many.push_back({minute, std::nullopt, std::nullopt});
    // The list starts with Monday, so index 1 is Tuesday and index 4 is Friday.
    all[1].minutes = {{7 * 60, std::nullopt, std::nullopt}};
    all[4].minutes = many;
    EXPECT_EQ(verificationSummary(all),
              "Tuesday differs from the device at 07:00 (1 minute).\n"
              "Friday differs from the device at 00:00, 00:01, 00:02, 00:03, 00:04, 00:05, "
              "00:06, 00:07 and 2 more (10 minutes).\n"
              "Monday, Wednesday, Thursday, Saturday, Sunday match the device.");
}

} // namespace
} // namespace qm530
