/*
 * Checks that readCsv cuts text into records and fields, and that csvField quotes a field so that
 * readCsv gives it back. Well-formed texts run through one parameterised test, which compares the
 * fields and the line each record starts on. Malformed texts go through a loop that looks at the
 * reported error line instead. The last test joins both directions: what csvField writes is parsed
 * again.
 */
#include "core/csv/CsvReader.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qm530;

namespace {

using Fields = std::vector<std::vector<std::string>>;

Fields fieldsOf(const CsvParse& parse) {
    Fields result;
    for (const CsvRecord& r : parse.records)
        result.push_back(r.fields);
    return result;
}

struct ReadCase {
    const char* name;
    std::string text;
    Fields fields;
    // Start line of each record, counted from 1. A quoted line break uses up a line, so the record
    // after it jumps, as in {1, 3}.
    std::vector<int> lines;
};

// GoogleTest calls this to print a parameter, so a failure shows the case name instead of raw
// bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvReading : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReading, SplitsRecordsAndFields) {
    const ReadCase& c = GetParam();
    const CsvParse parse = readCsv(c.text);
    ASSERT_FALSE(parse.error) << parse.error->reason;
    EXPECT_EQ(fieldsOf(parse), c.fields);
    std::vector<int> lines;
    for (const CsvRecord& r : parse.records)
        lines.push_back(r.line);
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReading,
    testing::Values(
        ReadCase{"LineFeeds", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"CrLfWithoutLastLineEnd", "a,b\r\nc,", {{"a", "b"}, {"c", ""}}, {1, 2}},
        ReadCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFx,y\n", {{"x", "y"}}, {1}},
        ReadCase{"QuotedCommaQuoteAndLineBreak",
                 "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\nnext\n",
                 {{"a,b", "say \"hi\"", "two\r\nlines"}, {"next"}},
                 {1, 3}},
        ReadCase{"EmptyFieldsAndBlankLine", ",,\n\n\"\"\n", {{"", "", ""}, {""}, {""}}, {1, 2, 3}},
        ReadCase{"Utf8PassesThrough", "Montag,\xC3\xBC\n", {{"Montag", "\xC3\xBC"}}, {1}}),
    [](const testing::TestParamInfo<ReadCase>& testCase) { return testCase.param.name; });

TEST(CsvReading, ReportsTheLineOfAMalformedField) {
    const std::vector<std::pair<std::string, int>> cases{
        {"a,b\nc\"d,e\n", 2},         // quote inside an unquoted field
        {"a\n\"x\"y,z\n", 2},         // text after a closing quote
        {"a\nb\n\"open\nstill\n", 3}, // never closed: the line it opened on
        {"a\rb\n", 1},                // a lone carriage return
    };
    for (const auto& [text, line] : cases) {
        const CsvParse parse = readCsv(text);
        ASSERT_TRUE(parse.error) << text;
        EXPECT_EQ(parse.error->line, line) << text;
        EXPECT_FALSE(parse.error->reason.empty());
    }
}

TEST(CsvField, QuotesOnlyWhatNeedsItAndReadsBack) {
    EXPECT_EQ(csvField("plain"), "plain");
    const std::string hostile = "a,\"b\"\r\nc";
    const std::string quoted = csvField(hostile);
    EXPECT_EQ(quoted, "\"a,\"\"b\"\"\r\nc\"");
    const CsvParse parse = readCsv(quoted + "\r\n");
    // Must hold before records[0] is read; it also shows that the final line end opens no second,
    // empty record.
    ASSERT_EQ(parse.records.size(), 1U);
    EXPECT_EQ(parse.records[0].fields, std::vector<std::string>{hostile});
}

} // namespace
