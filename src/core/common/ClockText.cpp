/*
 * Reads typed clock times and writes them back in two-digit form. readClockText settles only the
 * shape, at most two digits on either side of a colon or dot; readTimeOfDay adds the ranges and
 * words the reason for a refusal. The clockText functions go the other way, from numbers to
 * "hh:mm".
 */
#include "core/common/ClockText.h"

namespace qm530 {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The value of a run of at most two digits; allowEmpty lets "" stand for 0.
std::optional<int> twoDigits(std::string_view text, bool allowEmpty) {
    // The length limit keeps the value within 0 to 99, so it cannot overflow. Signs and inner
    // blanks fail the digit test.
    if (text.size() > 2 || (text.empty() && !allowEmpty))
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<ClockReading> readClockText(std::string_view text) {
    text = trimmed(text);
    std::string_view hourText;
    std::string_view minuteText = text;
    // The split is at the first mark, so "7:30:15" leaves "30:15" as minutes and is refused for
    // its length.
    if (const std::size_t colon = text.find_first_of(":."); colon != std::string_view::npos) {
        hourText = text.substr(0, colon);
        minuteText = text.substr(colon + 1);
    }
    // The hour may be missing but the minutes may not: ":30" and "30" both read as 0:30, while
    // "7:" is no time.
    const std::optional<int> hour = twoDigits(hourText, true);
    const std::optional<int> minute = twoDigits(minuteText, false);
    if (!hour || !minute)
        return std::nullopt;
    return ClockReading{*hour, *minute};
}

std::variant<ClockReading, std::string> readTimeOfDay(std::string_view text, EndOfDay endOfDay) {
    const std::string quoted = "\"" + std::string(trimmed(text)) + "\"";
    const std::optional<ClockReading> reading = readClockText(text);
    if (!reading)
        return quoted + " is not a time such as 7:30";
    // Minutes are judged before hours, so "25:75" is refused for its minutes.
    if (reading->minute > 59)
        return quoted + ": minutes run from 0 to 59";
    // 24 passes only with minute 0 and only where the caller takes it; "24:01" is refused in
    // either case.
    const bool endOfDayTaken =
        endOfDay == EndOfDay::Taken && reading->hour == 24 && reading->minute == 0;
    if (reading->hour > 23 && !endOfDayTaken)
        return quoted + (endOfDay == EndOfDay::Taken ? ": hours run from 0 to 23, or 24:00"
                                                     : ": hours run from 0 to 23");
    return *reading;
}

std::string clockText(int hour, int minute) {
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(hour) + ":" + two(minute);
}

std::string clockText(int minuteOfDay) {
    // Minute 450 gives "07:30", and 1440 gives "24:00" rather than wrapping to "00:00".
    return clockText(minuteOfDay / 60, minuteOfDay % 60);
}

} // namespace qm530
