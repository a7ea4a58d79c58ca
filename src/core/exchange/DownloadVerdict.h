#pragma once

#include "core/exchange/ReadFailure.h"
#include "core/exchange/WeekdayComparison.h"
#include "core/schedule/Weekday.h"

#include <optional>
#include <string>
#include <vector>

namespace qm530 {

// One weekday sent with Verify on: what its read-back showed, or why there
// was none.
struct WeekdayVerification {
    Weekday day = Weekday::Monday;
    std::vector<MinuteDifference> differences; // read back: empty when it matches
    std::optional<ReadFailure> failure;        // set: it was not read back

    bool operator==(const WeekdayVerification&) const = default;
};

// The one result of a Download with Verify.
struct DownloadVerdict {
    bool verified = false; // every weekday sent was read back and matches
    std::string headline;  // one line, for the status bar
    std::string text;      // the headline and a line per weekday that did not match
};

// "Sent and verified: Monday–Friday match the device.", or "Sent, but Tuesday
// differs from the device and Friday could not be read back." followed by
// where each differs and why each could not be read.
DownloadVerdict downloadVerdict(const std::vector<WeekdayVerification>& weekdays);

} // namespace qm530
