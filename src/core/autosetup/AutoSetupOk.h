#pragma once

#include "autosetup/AutoSetupRules.h"
#include "common/UserMessage.h"
#include "schedule/WeekTables.h"
#include "schedule/Weekday.h"

#include <array>
#include <optional>
#include <string>

namespace qm530 {

// The dialog's fields as they stand when OK is pressed.
struct AutoSetupForm {
    int weekdayPosition = 0; // 0 = Sunday .. 6 = Saturday
    std::string startTime = "00:00";
    std::string endTime = "00:00";
    std::string interval = "1  Minute";
    int soundPosition = 0;
    int acPosition = 0;
    std::string selection = "0";
    std::array<bool, 4> channels{};
};

struct AutoSetupOkResult {
    enum class Outcome {
        StayOpen,            // the end time is not after the start time
        SelectionNotInteger, // the Selection field holds no whole number
        Accepted,            // the dialog ends with OK
    };

    Outcome outcome = Outcome::StayOpen;
    // The normalised texts the dialog shows in its time and interval fields.
    NormalisedInterval fields;
    // The message to show: the interval's or the Selection prompt.
    std::optional<UserMessage> message;
    // The weekday that was rewritten; nullopt when no slot made an event.
    std::optional<Weekday> written;
};

// OK of the Auto Setup dialog: normalise, check, generate, merge, write back.
// Writes into the tables only when the outcome is Accepted.
AutoSetupOkResult runAutoSetupOk(const AutoSetupForm& form, WeekTables& tables);

} // namespace qm530
