#include "autosetup/AutoSetupRules.h"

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
        if (scan.value < kLimit)
            scan.value = scan.value * 10 + (text[i] - '0');
    }
    scan.value = negative ? -scan.value : scan.value;
    scan.end = i;
    return scan;
}

std::string twoDigitsFromOne(int digit) {
    return "0" + std::to_string(digit);
}

// A time text split at its last colon; without a colon the hour part is empty.
struct TimeParts {
    std::string_view hour;
    std::string_view minute;
};
TimeParts splitAtLastColon(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return {{}, text};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

int minuteOfDayOf(std::string_view text) {
    const TimeParts parts = splitAtLastColon(text);
    return signedLeadingNumber(parts.hour) * 60 + signedLeadingNumber(parts.minute);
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
    const TimeParts parts = splitAtLastColon(text);
    std::string hourPart{parts.hour};
    std::string minutePart{parts.minute};
    const int hour = signedLeadingNumber(hourPart);
    const int minute = signedLeadingNumber(minutePart);

    if (minute >= 0 && minute <= 9)
        minutePart = twoDigitsFromOne(minute);

    std::string result = "00:00";
    if (minute >= 0 && minute <= 59) {
        if (hour >= 0 && hour <= 9)
            result = twoDigitsFromOne(hour) + ":" + minutePart;
        else if (hour >= 10 && hour <= 23)
            result = hourPart + ":" + minutePart;
    }
    if (field == TimeField::End && hour == 24 && minute == 0)
        result = hourPart + ":" + minutePart;

    const int value = minuteOfDayOf(result);
    return {std::move(result), value};
}

NormalisedInterval normaliseInterval(std::string_view startText, std::string_view endText,
                                     std::string_view intervalText) {
    NormalisedInterval result;
    result.start = normaliseTime(startText, TimeField::Start);
    result.end = normaliseTime(endText, TimeField::End);
    const int span = result.end.minuteOfDay - result.start.minuteOfDay;

    int interval = signedLeadingNumber(intervalText);
    if (interval >= span || interval < 1)
        interval = 1;
    if (span <= 0) {
        result.message = invalidSpanMessage();
        interval = 1;
    }
    result.interval = interval;
    result.text = std::to_string(interval) + "  Minute";
    return result;
}

std::optional<long long> parseWholeNumber(std::string_view text) {
    const Scan scan = scanNumber(text);
    if (scan.digits == 0)
        return std::nullopt;
    for (std::size_t i = scan.end; i < text.size(); ++i) {
        if (!isBlank(text[i]))
            return std::nullopt;
    }
    return scan.value;
}

int usableSelection(long long number) {
    return number >= 0 && number <= 999 ? static_cast<int>(number) : 0;
}

UserMessage invalidSpanMessage() {
    return {"Invalid Input between Start Time and End Time.", "", UserMessage::Icon::None};
}

UserMessage enterIntegerMessage() {
    return {"Please enter an integer.", "", UserMessage::Icon::Warning};
}

} // namespace qm530
