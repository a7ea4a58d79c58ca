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
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        hourText = text.substr(0, colon);
        minuteText = text.substr(colon + 1);
    }
    const std::optional<int> hour = twoDigits(hourText, true);
    const std::optional<int> minute = twoDigits(minuteText, false);
    if (!hour || !minute)
        return std::nullopt;
    return ClockReading{*hour, *minute};
}

} // namespace qm530
