/*
 * Reads and rewrites the typed fields of the Auto Setup dialog. Numbers go through scanNumber,
 * which both the lenient signedLeadingNumber and the strict parseWholeNumber build on; times go
 * through readTimeOfDay. normaliseInterval joins the two times and the interval and checks them
 * against each other. Problems come back as texts beside the values, and no state is kept between
 * calls.
 */
#include "core/autosetup/AutoSetupRules.h"

#include "core/common/ClockText.h"

#include <climits>

namespace qm530 {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips blanks and a sign, then reads digits; the value stops growing long
// before long long would overflow.
struct Scan {
    // digits tells a typed "0" from a text without a number, as value is 0 in both; end is the
    // index where reading stopped, so a caller can judge the rest.
    long long value = 0;
    std::size_t digits = 0;
    std::size_t end = 0;
};
Scan scanNumber(std::string_view text) {
    Scan scan;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr long long kLimit = LLONG_MAX / 10 - 9;
    for (; i < text.size() && isDigit(text[i]); ++i, ++scan.digits) {
        // Below the limit, ten times the value plus 9 still fits a long long. Further digits are
        // counted and passed over but not added, and the value is by then far beyond int, so
        // signedLeadingNumber still saturates.
        if (scan.value < kLimit)
            scan.value = scan.value * 10 + (text[i] - '0');
    }
    scan.value = negative ? -scan.value : scan.value;
    scan.end = i;
    return scan;
}

std::string timeProblem(std::string_view text, TimeField field) {
    const bool start = field == TimeField::Start;
    return std::string(start ? "Start Time" : "End Time") + " \"" + std::string(text) +
           "\" is not a time: type hh:mm from 00:00 to " + (start ? "23:59." : "24:00.");
}

} // namespace

int signedLeadingNumber(std::string_view text) {
    const long long value = scanNumber(text).value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

NormalisedTime normaliseTime(std::string_view text, TimeField field) {
    // Only the end field may read 24:00, which becomes minute 1440; as a start time the same text
    // is a problem.
    const auto read =
        readTimeOfDay(text, field == TimeField::End ? EndOfDay::Taken : EndOfDay::Refused);
    if (std::holds_alternative<std::string>(read))
        return {std::string(text), 0, timeProblem(text, field)};
    const ClockReading reading = std::get<ClockReading>(read);
    return {clockText(reading.hour, reading.minute), reading.hour * 60 + reading.minute,
            std::nullopt};
}

NormalisedInterval normaliseInterval(std::string_view startText, std::string_view endText,
                                     std::string_view intervalText) {
    NormalisedInterval result;
    result.start = normaliseTime(startText, TimeField::Start);
    result.end = normaliseTime(endText, TimeField::End);
    // An unread time reports minute 0, so span must not be used unless both were read.
    const bool timesRead = !result.start.problem && !result.end.problem;
    const int span = result.end.minuteOfDay - result.start.minuteOfDay;

    // "15  Minute" gives 15, as reading stops at the blank. A text without digits gives 0 and is
    // raised to 1 below.
    int interval = signedLeadingNumber(intervalText);
    if (interval < 1)
        interval = 1;
    // Equal times are refused too, since the span is then 0. At most one of spanProblem and
    // problem is set. From 08:00 to 08:30 an interval of 30 passes and 45 is a problem.
    if (timesRead && span <= 0) {
        result.spanProblem = invalidSpanMessage().text + " End Time " + result.end.text +
                             " is not after Start Time " + result.start.text +
                             ": a run stays within one day (it may end at 24:00).";
    } else if (timesRead && interval > span) {
        result.problem = "An interval of " + std::to_string(interval) +
                         " minutes is longer than the " + std::to_string(span) +
                         " minutes from Start Time to End Time.";
    }
    result.interval = interval;
    // The rewritten text starts with the number, so normalising it again gives the same interval.
    result.text = std::to_string(interval) + "  Minute";
    return result;
}

std::optional<long long> parseWholeNumber(std::string_view text) {
    const Scan scan = scanNumber(text);
    // " +12 " gives 12; "-" stops here for want of digits, and "12a" fails on the trailing letter
    // below.
    if (scan.digits == 0)
        return std::nullopt;
    for (std::size_t i = scan.end; i < text.size(); ++i) {
        if (!isBlank(text[i]))
            return std::nullopt;
    }
    return scan.value;
}

std::optional<std::string> selectionProblem(std::string_view text, bool withSound) {
    const std::optional<long long> number = parseWholeNumber(text);
    if (!number)
        return std::nullopt;
    // Without a sound only 0 passes; with one, 0 is refused like 1000.
    if (!withSound) {
        if (*number == 0)
            return std::nullopt;
        return "Selection " + std::to_string(*number) +
               " needs a Melody or Voice: without a sound the Selection is 0.";
    }
    if (*number >= 1 && *number <= 999)
        return std::nullopt;
    return "Selection " + std::to_string(*number) + " is out of range: type 1 to 999.";
}

UserMessage invalidSpanMessage() {
    return {"Invalid Input between Start Time and End Time.", "", UserMessage::Icon::None};
}

UserMessage enterIntegerMessage() {
    return {"Please enter an integer.", "", UserMessage::Icon::Warning};
}

} // namespace qm530
