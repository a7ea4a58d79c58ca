#pragma once

#include <cassert>
#include <string>
#include <string_view>

namespace qm530 {

// Writing short texts into rows that mostly hold texts of the same lengths
// already: the reload and the rebuild write some twenty thousand of them for a
// full day, and the library's assignment costs a call or two each, where
// copying the characters in place costs none.

// Copies value over the characters of text from `at`; text holds them already.
inline void overwriteAt(std::string& text, std::size_t at, std::string_view value) {
    assert(at + value.size() <= text.size());
    char* to = text.data() + at;
    for (const char c : value)
        *to++ = c;
}

// text = value when their lengths differ: a shorter value in place too.
void replaceText(std::string& text, std::string_view value);

// text = value, in place when the lengths are equal.
inline void overwriteText(std::string& text, std::string_view value) {
    if (text.size() == value.size())
        overwriteAt(text, 0, value);
    else
        replaceText(text, value);
}

} // namespace qm530
