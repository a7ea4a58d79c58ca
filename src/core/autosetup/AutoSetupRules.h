#pragma once

#include "core/common/UserMessage.h"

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
    // Set when the text is no time of day; the field then keeps the text as
    // typed and minuteOfDay means nothing.
    std::optional<std::string> problem;
};

// Rewrites a typed time in two-digit form: "7:5" becomes "07:05", "30" becomes
// "00:30". 24:00 is a time for the end only (minute 1440). Anything else
// ("25:00", "12:60", "abc", "") is left as typed, with a problem to show.
NormalisedTime normaliseTime(std::string_view text, TimeField field);

struct NormalisedInterval {
    NormalisedTime start;
    NormalisedTime end;
    int interval = 1;
    std::string text; // "%d  Minute"
    // The end time is not after the start time (a run across midnight
    // included): shown with the End Time; the interval is kept as typed.
    std::optional<std::string> spanProblem;
    std::optional<std::string> problem; // the interval is longer than the span
};

// Normalises both times first, then the interval: below 1 it becomes 1; one
// longer than the span is kept, with a problem to show. With a time that is no
// time the span is unknown and only the first rule applies.
NormalisedInterval normaliseInterval(std::string_view startText, std::string_view endText,
                                     std::string_view intervalText);

// The Selection field read as a whole number: optional blanks and sign, digits,
// optional blanks, nothing else. nullopt when it holds none (e.g. it is empty).
std::optional<long long> parseWholeNumber(std::string_view text);
// The problem to show for a Selection field outside the range of the run: 1..999
// with a sound, 0 without one (a number there would be ORed into the events it
// meets); nullopt for a number in range and for a field that holds no number
// (OK asks for one itself).
std::optional<std::string> selectionProblem(std::string_view text, bool withSound);

UserMessage invalidSpanMessage();
UserMessage enterIntegerMessage();

} // namespace qm530
