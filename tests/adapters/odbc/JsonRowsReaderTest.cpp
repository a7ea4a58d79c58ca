/*
 * Reads JSON texts made of rows of values through JsonRowsReader and checks both the cell texts
 * and the way reading stops. The helper readAll drives next() until it reports the end or a fault,
 * copying the values after each row. One table of cases lists texts that must read whole with
 * their expected cells, a second lists texts that must be refused, and a last test calls next()
 * again after reading has stopped.
 */
#include "adapters/odbc/JsonRowsReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace qm530 {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The rows read up to the end, or nothing when the text is malformed.
std::optional<Rows> readAll(std::string_view json) {
    JsonRowsReader reader(json);
    Rows rows;
    for (;;) {
        switch (reader.next()) {
        case JsonRowsReader::Step::End:
            return rows;
        case JsonRowsReader::Step::Malformed:
            return std::nullopt;
        case JsonRowsReader::Step::Row:
            // The cells are copied into strings of their own before next() runs again, so the
            // collected rows do not depend on what the reader keeps between steps.
            rows.emplace_back(reader.values().begin(), reader.values().end());
            break;
        }
    }
}

struct ReadCase {
    const char* label;
    std::string json;
    Rows rows;
};
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.label;
}

class JsonRowsReaderReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonRowsReaderReads, EveryValueAsItsText) {
    const std::optional<Rows> rows = readAll(GetParam().json);
    // Without rows there is nothing to dereference, so this must stop the test before the
    // comparison.
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonRowsReaderReads,
    ::testing::Values(
        ReadCase{"NoRows", "[]", {}},
        ReadCase{"NumbersAsWritten",
                 "[[1,-5,1.5,1.0e+20,9223372036854775807]]",
                 {{"1", "-5", "1.5", "1.0e+20", "9223372036854775807"}}},
        ReadCase{"NullIsEmpty", "[[null,\"\",7]]", {{"", "", "7"}}},
        ReadCase{"Escapes",
                 R"([["a\"b\\c\/d","\b\f\n\r\t","x\u0000y","\u00e9\u20ac","\ud83d\ude00"]])",
                 {{"a\"b\\c/d", "\b\f\n\r\t", std::string("x\0y", 3), "\xc3\xa9\xe2\x82\xac",
                   "\xf0\x9f\x98\x80"}}},
        // SQLite passes bytes that are not UTF-8 through as they are.
        ReadCase{"RawBytes",
                 "[[\"\xff\xfe bytes\",\"caf\xc3\xa9\"]]",
                 {{"\xff\xfe bytes", "caf\xc3\xa9"}}},
        ReadCase{"SpaceAnywhere", " [ [ 1 , \"a\" ] ,\n[2] ] \n", {{"1", "a"}, {"2"}}},
        ReadCase{"EscapesInSeveralRows",
                 R"([["\n1","plain"],["\t2","plain"],["\n3","\"q\""]])",
                 {{"\n1", "plain"}, {"\t2", "plain"}, {"\n3", "\"q\""}}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

class JsonRowsReaderRefuses : public ::testing::TestWithParam<const char*> {};

// Rows read before the fault may have come; what matters is that the end is
// never reported for a text that is not whole.
TEST_P(JsonRowsReaderRefuses, AMalformedText) {
    EXPECT_FALSE(readAll(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonRowsReaderRefuses,
                         ::testing::Values("", "null", "{}", "[", "[[1]", "[[1],]", "[,[1]]",
                                           "[[1,]]", "[[1 2]]", "[[true]]", "[[\"open]]",
                                           "[[\"bad \\x escape\"]]", "[[\"\\u12\"]]",
                                           "[[\"\\udc00 lone low\"]]", "[[\"\\ud83d alone\"]]",
                                           "[[1]] trailing", "[[1]][[2]]", "[[{}]]"));

TEST(JsonRowsReaderTest, KeepsReportingTheEndOrTheFault) {
    JsonRowsReader whole("[[1]]");
    EXPECT_EQ(whole.next(), JsonRowsReader::Step::Row);
    EXPECT_EQ(whole.next(), JsonRowsReader::Step::End);
    EXPECT_EQ(whole.next(), JsonRowsReader::Step::End);
    JsonRowsReader broken("[[1],x]");
    // The first row is handed out before the x after the comma is reached, so a fault can follow
    // good rows.
    EXPECT_EQ(broken.next(), JsonRowsReader::Step::Row);
    EXPECT_EQ(broken.next(), JsonRowsReader::Step::Malformed);
    EXPECT_EQ(broken.next(), JsonRowsReader::Step::Malformed);
}

} // namespace
} // namespace qm530
