#pragma once

#include "core/autosetup/AutoSetupRules.h"
#include "core/common/UserMessage.h"
#include "core/editing/MergeReport.h"
#include "core/schedule/WeekTables.h"
#include "core/schedule/Weekday.h"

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

    bool operator==(const AutoSetupForm&) const = default;
};

// The fields whose text OK can refuse.
enum class AutoSetupField { StartTime, EndTime, Interval, Selection };

struct AutoSetupProblem {
    AutoSetupField field = AutoSetupField::StartTime;
    std::string text; // shown in the dialog; the field keeps what was typed

    bool operator==(const AutoSetupProblem&) const = default;
};

struct AutoSetupOkResult {
    enum class Outcome {
        FieldProblem,        // a field holds what cannot be used: see problem
        SelectionNotInteger, // the Selection field holds no whole number
        // The run would OR Selection numbers into one nobody entered: the
        // problem says so, and nothing is written until OK is confirmed.
        NewSelectionToConfirm,
        Accepted, // the dialog ends with OK
    };

    Outcome outcome = Outcome::FieldProblem;
    // The normalised texts the dialog shows in its time and interval fields.
    NormalisedInterval fields;
    // The message box to show: the Selection prompt.
    std::optional<UserMessage> message;
    std::optional<AutoSetupProblem> problem;
    // The weekday that was rewritten; nullopt when no slot made an event.
    std::optional<Weekday> written;
    // What the rewrite merged and removed of the weekday's events (empty when
    // nothing was written).
    MergeReport report;
};

// OK of the Auto Setup dialog: normalise, check, generate, merge, write back.
// Writes into the tables only when the outcome is Accepted. A run that makes a
// new Selection number is taken only with newSelectionConfirmed (the user saw
// the warning of the same form).
enum class NewSelection { Unconfirmed, Confirmed };
AutoSetupOkResult runAutoSetupOk(const AutoSetupForm& form, WeekTables& tables,
                                 NewSelection newSelection = NewSelection::Unconfirmed);

} // namespace qm530
