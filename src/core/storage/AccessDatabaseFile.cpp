/*
 * Recognises an Access database from the first 20 bytes of a file, and builds the warning that
 * tells the user how to convert it. The check compares the page signature first and then the
 * format name with the two known ones. It works on the bytes it is given and opens no file itself.
 */
#include "core/storage/AccessDatabaseFile.h"

#include <algorithm>
#include <array>
#include <string>

namespace qm530 {

namespace {
constexpr std::array<std::uint8_t, 4> kPageSignature{0x00, 0x01, 0x00, 0x00};
// The explicit length keeps the NUL in the view: 15 characters and the NUL make 16. Without it the
// view would end before the NUL.
constexpr std::string_view kJetFormat{"Standard Jet DB\0", 16};
constexpr std::string_view kAceFormat{"Standard ACE DB\0", 16};
// Both names are 16 bytes long, so the Jet size serves for either: 4 + 16 = 20.
static_assert(kPageSignature.size() + kJetFormat.size() == kAccessHeaderSize);

// bytes must be at least as long as name, since only the end of name stops the comparison.
bool formatNameIs(std::span<const std::uint8_t> bytes, std::string_view name) {
    return std::equal(name.begin(), name.end(), bytes.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}
} // namespace

bool isAccessDatabaseHeader(std::span<const std::uint8_t> firstBytes) {
    // Must come first, as the comparisons below read 20 bytes without checking the length.
    if (firstBytes.size() < kAccessHeaderSize)
        return false;
    if (!std::equal(kPageSignature.begin(), kPageSignature.end(), firstBytes.begin()))
        return false;
    const auto formatName = firstBytes.subspan(kPageSignature.size(), kJetFormat.size());
    return formatNameIs(formatName, kJetFormat) || formatNameIs(formatName, kAceFormat);
}

UserMessage accessDatabaseMessage(std::string_view fileName) {
    std::string text(fileName);
    text += " is a Microsoft Access database. QM530 keeps schedules in SQLite files and "
            "cannot open it as it is.\n\n"
            "Convert it once with mdbtools and sqlite3 (sudo apt install mdbtools sqlite3): "
            "export the tables Monday to Sunday with mdb-export into a copy of the template "
            "default.mdb, as the README's section \"Converting an old Access file\" shows "
            "step by step, then open the converted file.";
    return UserMessage{std::move(text), "QM530", UserMessage::Icon::Warning};
}

} // namespace qm530
