#include "adapters/odbc/SqliteUtf16.h"

#include <array>
#include <cstdint>

namespace qm530 {

namespace {

// The value bits of a lead byte 0xC0..0xFF, as SQLite's decoder takes them.
constexpr std::array<std::uint8_t, 64> kLeadBits{
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f,
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x00, 0x00};

// One character: a lead byte takes every continuation byte after it, and a
// value that is too small, a surrogate or a non-character is U+FFFD.
std::uint32_t nextCharacter(std::string_view text, std::size_t& at) {
    std::uint32_t c = static_cast<std::uint8_t>(text[at++]);
    if (c < 0xc0)
        return c;
    c = kLeadBits[c - 0xc0];
    while (at < text.size() && (static_cast<std::uint8_t>(text[at]) & 0xc0) == 0x80)
        c = (c << 6) + (0x3f & static_cast<std::uint8_t>(text[at++]));
    if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
        c = 0xFFFD;
    return c;
}

void putUnit(std::string& out, std::uint32_t low, std::uint32_t high, TextEncoding encoding) {
    const char first = static_cast<char>(encoding == TextEncoding::Utf16Le ? low : high);
    const char second = static_cast<char>(encoding == TextEncoding::Utf16Le ? high : low);
    out += first;
    out += second;
}

} // namespace

std::string storedTextBytes(std::string_view utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() * 2);
    for (std::size_t at = 0; at < utf8.size();) {
        const std::uint32_t c = nextCharacter(utf8, at);
        if (c <= 0xFFFF) {
            putUnit(out, c & 0xFF, (c >> 8) & 0xFF, encoding);
            continue;
        }
        // A surrogate pair, bits beyond U+10FFFF dropped as SQLite drops them.
        const std::uint32_t above = c - 0x10000;
        putUnit(out, (((c >> 10) & 0x3F) + ((above >> 10) & 0xC0)) & 0xFF,
                0xD8 + ((above >> 18) & 0x03), encoding);
        putUnit(out, c & 0xFF, 0xDC + ((c >> 8) & 0x03), encoding);
    }
    return out;
}

TextEncoding textEncodingNamed(std::string_view name) {
    if (name == "UTF-16le")
        return TextEncoding::Utf16Le;
    if (name == "UTF-16be")
        return TextEncoding::Utf16Be;
    return TextEncoding::Utf8;
}

} // namespace qm530
