#pragma once

#include <string>
#include <string_view>

namespace qm530 {

enum class TextEncoding { Utf8, Utf16Le, Utf16Be };

// The bytes SQLite stores for a UTF-8 text in a database of that encoding:
// unchanged for UTF-8; for UTF-16 converted as SQLite itself converts a text
// bound as UTF-8 (a malformed sequence becomes what SQLite makes of it, most
// often U+FFFD), so that bytes cast to text there read as the bound text would.
std::string storedTextBytes(std::string_view utf8, TextEncoding encoding);

// The encoding that "PRAGMA encoding" names; UTF-8 for any other answer.
TextEncoding textEncodingNamed(std::string_view name);

} // namespace qm530
