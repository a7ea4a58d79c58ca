#include "core/common/DecimalField.h"

#include <charconv>

namespace qm530 {

std::optional<long long> parseDecimalField(std::string_view text) {
    // One sign at most: from_chars takes a '-' of its own, so after a '+' none may follow.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    if (text.empty() || (text.front() == '-' && text.size() == 1))
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace qm530
