#include "core/common/FollowingClock.h"

#include <gtest/gtest.h>

using namespace qm530;

namespace {

constexpr long long kDay = FollowingClock::kDay;
constexpr long long kWeek = FollowingClock::kWeek;

struct FollowCase {
    long long shown; // when the reference read `reference`
    long long reference;
    long long later;    // the reference afterwards
    long long expected; // what the clock shows then
};

class Following : public testing::TestWithParam<FollowCase> {};

TEST_P(Following, RunsWithTheReferenceAcrossDaysAndTheWeek) {
    const FollowCase& c = GetParam();
    FollowingClock clock;
    clock.follow(c.shown, c.reference);
    EXPECT_TRUE(clock.isRunning());
    EXPECT_EQ(clock.shownAt(c.later), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Offsets, Following,
                         testing::Values(FollowCase{0, 0, 30'000, 30'000},
                                         // The device two hours behind: it stays two hours behind.
                                         FollowCase{3 * kDay, 3 * kDay + 7'200'000,
                                                    3 * kDay + 7'230'000, 3 * kDay + 30'000},
                                         // Saturday night runs into Sunday, the week's first day.
                                         FollowCase{kWeek - 1'000, 5 * kDay, 5 * kDay + 2'000,
                                                    1'000},
                                         // A device ahead of a PC whose week starts again.
                                         FollowCase{kDay, kWeek - kDay, 0, 2 * kDay}));

TEST(FollowingClock, StopsWhenSetByHandAndRunsAgainWhenTold) {
    FollowingClock clock;
    clock.stop();
    EXPECT_FALSE(clock.isRunning());
    clock.follow(5, 0);
    EXPECT_TRUE(clock.isRunning());
    EXPECT_EQ(clock.shownAt(10), 15);
}

} // namespace
