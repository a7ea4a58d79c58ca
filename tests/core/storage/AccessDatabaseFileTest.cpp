/*
 * Checks that an Access database is recognised by its first bytes, and that the message about such
 * a file names it and the tools for converting it. A table of byte strings, both matching and
 * nearly matching, drives the first check.
 */
#include "core/storage/AccessDatabaseFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qm530;

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

struct HeaderCase {
    const char* name;
    // Built with an explicit length, because the bytes contain NULs: a plain literal starting with
    // "\x00" would give an empty string.
    std::string bytes;
    // True takes 20 matching bytes: 4 of signature, 15 of format name and the closing NUL. The
    // same header cut to 19 is refused.
    bool access;
};

// The first page of real files of each format starts this way; what follows
// the format name (the version byte, the encrypted header) does not matter.
const HeaderCase kHeaderCases[] = {
    {"Jet", std::string("\x00\x01\x00\x00Standard Jet DB\x00\x01\x00\x00\x00", 24), true},
    {"Ace", std::string("\x00\x01\x00\x00Standard ACE DB\x00\x02", 21), true},
    {"ExactlyTheHeader", std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20), true},
    {"CutBeforeTheNul", std::string("\x00\x01\x00\x00Standard Jet DB", 19), false},
    {"Empty", std::string(), false},
    {"Sqlite", std::string("SQLite format 3\x00\x10\x00\x01\x01", 20), false},
    {"OtherSignature", std::string("\x01\x01\x00\x00Standard Jet DB\x00", 20), false},
    {"LowerCaseName", std::string("\x00\x01\x00\x00Standard jet DB\x00", 20), false},
    {"NoNulAfterName", std::string("\x00\x01\x00\x00Standard Jet DBX", 20), false},
    {"NameWithoutSignature", std::string("Standard Jet DB\x00\x00\x00\x00\x00", 20), false},
};

class AccessHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(AccessHeader, IsRecognisedByItsFirstBytes) {
    EXPECT_EQ(isAccessDatabaseHeader(bytesOf(GetParam().bytes)), GetParam().access);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, AccessHeader, testing::ValuesIn(kHeaderCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(AccessDatabaseMessage, NamesTheFileAndTheConversionTools) {
    const UserMessage message = accessDatabaseMessage("/home/ann/week 2019.mdb");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this sentence.
    EXPECT_EQ(message.text.rfind("/home/ann/week 2019.mdb is a Microsoft Access database.", 0), 0u)
        << message.text;
    for (const char* needed : {"mdbtools", "mdb-export", "sqlite3", "default.mdb", "README"})
        EXPECT_NE(message.text.find(needed), std::string::npos) << needed;
    EXPECT_EQ(message.title, "QM530");
    EXPECT_EQ(message.icon, UserMessage::Icon::Warning);
}

} // namespace
