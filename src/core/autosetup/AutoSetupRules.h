#pragma once

#include "common/UserMessage.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm530 {

// The field rules of the Auto Setup dialog: how typed times, intervals and
// Selection numbers are read and rewritten. Every function is pure so that the
// dialog only moves texts between its fields and these rules.

enum class TimeField { Start, End };

// A leading decimal number as the C library reads one: blanks and a sign may
// come first, reading stops at the first non-digit, no digits give 0. Values
// beyond int saturate instead of overflowing.
int signedLeadingNumber(std::string_view text);

struct NormalisedTime {
    std::string text; // what the field shows afterwards
    int minuteOfDay = 0;
};

// Rewrites a typed time: "7:5" becomes "07:05", anything that is no time of day
// becomes "00:00". 24:00 is kept for the end time only (minute 1440).
NormalisedTime normaliseTime(std::string_view text, TimeField field);

struct NormalisedInterval {
    NormalisedTime start;
    NormalisedTime end;
    int interval = 1;
    std::string text;                   // "%d  Minute"
    std::optional<UserMessage> message; // the end time is not after the start time
};

// Normalises both times first, then the interval: below 1 or not smaller than
// the span it becomes 1.
NormalisedInterval normaliseInterval(std::string_view startText, std::string_view endText,
                                     std::string_view intervalText);

// The Selection field read as a whole number: optional blanks and sign, digits,
// optional blanks, nothing else. nullopt when it holds none (e.g. it is empty).
std::optional<long long> parseWholeNumber(std::string_view text);
// A Selection outside 0..999 is used as 0.
int usableSelection(long long number);

UserMessage invalidSpanMessage();
UserMessage enterIntegerMessage();

} // namespace qm530
