/*
 * Checks the exact wording of the verdict drawn from a list of weekday read-back results. Small
 * helpers build a weekday that matches, differs at given minutes or could not be read, and a table
 * combines them into lists with the text expected for each. A second test keeps the wordings of
 * the read failures apart from one another.
 */
#include "core/exchange/DownloadVerdict.h"

#include <gtest/gtest.h>

namespace qm530 {
namespace {

using W = Weekday;

// A match is the absence of both differences and a failure.
WeekdayVerification matches(W day) {
    return {day, {}, std::nullopt};
}

// Minutes count from midnight, so 100 appears as 01:40. The two values of a difference stay empty,
// as the expected text names only the minutes.
WeekdayVerification differsAt(W day, std::vector<std::size_t> minutes) {
    WeekdayVerification weekday{day, {}, std::nullopt};
    for (std::size_t minute : minutes)
        weekday.differences.push_back({minute, std::nullopt, std::nullopt});
    return weekday;
}

// The list of differences is empty here too, so the failure must be looked at before the day may
// pass as a match.
WeekdayVerification unread(W day, ReadFailure why) {
    return {day, {}, why};
}

TEST(DownloadVerdict, OneResultForEveryOutcome) {
    struct Case {
        const char* name;
        std::vector<WeekdayVerification> weekdays;
        // True when there is at least one weekday and all of them match; an empty list gives
        // false.
        bool verified;
        std::string text; // its first line is the headline
    };
    // After the headline come the differing days, one line each, then the unread days, then the
    // matching ones. Unread days with the same failure share a line, as Monday and Friday do
    // around Tuesday. Minutes are listed up to eight: 0 to 8 and 1439 give 00:00 to 00:07 "and 2
    // more" of 10. Monday to Friday shrinks to a range, while Tuesday, Wednesday keeps its comma.
    const std::vector<Case> cases{
        {"all match",
         {matches(W::Monday), matches(W::Tuesday), matches(W::Wednesday), matches(W::Thursday),
          matches(W::Friday)},
         true,
         "Sent and verified: Monday\u2013Friday match the device."},
        {"one matches",
         {matches(W::Sunday)},
         true,
         "Sent and verified: Sunday matches the device."},
        {"one differs",
         {matches(W::Monday), differsAt(W::Tuesday, {100})},
         false,
         "Sent, but Tuesday differs from the device.\n"
         "Tuesday differs at 01:40 (1 minute).\n"
         "Monday matches the device."},
        {"many minutes differ",
         {differsAt(W::Friday, {0, 1, 2, 3, 4, 5, 6, 7, 8, 1439})},
         false,
         "Sent, but Friday differs from the device.\n"
         "Friday differs at 00:00, 00:01, 00:02, 00:03, 00:04, 00:05, 00:06, 00:07 and 2 more "
         "(10 minutes)."},
        {"a read-back failed",
         {matches(W::Monday), unread(W::Tuesday, ReadFailure::Damaged), matches(W::Wednesday)},
         false,
         "Sent, but Tuesday could not be read back.\n"
         "Tuesday could not be read back: its image arrived damaged or cut short (Line Error).\n"
         "Monday, Wednesday match the device."},
        {"both, and nothing matches",
         {differsAt(W::Monday, {60}), unread(W::Tuesday, ReadFailure::NoReply),
          unread(W::Wednesday, ReadFailure::NotReached)},
         false,
         "Sent, but Monday differs from the device and Tuesday, Wednesday could not be read "
         "back.\n"
         "Monday differs at 01:00 (1 minute).\n"
         "Tuesday could not be read back: the device did not answer (Communication error).\n"
         "Wednesday could not be read back: the read-back ended before its turn."},
        {"failed alike, and not",
         {unread(W::Monday, ReadFailure::Damaged), unread(W::Tuesday, ReadFailure::LineLost),
          unread(W::Friday, ReadFailure::Damaged)},
         false,
         "Sent, but Monday, Tuesday, Friday could not be read back.\n"
         "Monday, Friday could not be read back: its image arrived damaged or cut short (Line "
         "Error).\n"
         "Tuesday could not be read back: the line went away."},
        {"two differ",
         {differsAt(W::Monday, {1}), differsAt(W::Sunday, {2})},
         false,
         "Sent, but Monday, Sunday differ from the device.\n"
         "Monday differs at 00:01 (1 minute).\n"
         "Sunday differs at 00:02 (1 minute)."},
        {"nothing sent", {}, false, "Sent; nothing was verified."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DownloadVerdict verdict = downloadVerdict(c.weekdays);
        EXPECT_EQ(verdict.verified, c.verified);
        EXPECT_EQ(verdict.text, c.text);
        // Without a line break find() returns npos and substr() yields the whole text, so a
        // one-line verdict is its own headline.
        EXPECT_EQ(verdict.headline, c.text.substr(0, c.text.find('\n')));
    }
}

TEST(DownloadVerdict, EveryFailureHasItsOwnReason) {
    std::vector<std::string> reasons;
    for (ReadFailure failure :
         {ReadFailure::Damaged, ReadFailure::NoReply, ReadFailure::LineLost,
          ReadFailure::PortClosed, ReadFailure::NotReached, ReadFailure::Cancelled}) {
        const std::string reason = readFailureText(failure);
        EXPECT_FALSE(reason.empty());
        // Comparing with the reasons gathered so far covers each pair once. The list of failures
        // is written out by hand, so a new ReadFailure has to be added there.
        for (const std::string& other : reasons)
            EXPECT_NE(reason, other);
        reasons.push_back(reason);
    }
}

} // namespace
} // namespace qm530
