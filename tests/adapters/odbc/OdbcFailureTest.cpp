/*
 * Feeds driver messages to classifyOdbcFailure and checks the StoreProblem it picks and the
 * sentence describeStoreFailure makes of the result. Each case pairs one message with both
 * expectations, and the path passed along is a fresh copy of the template, so the file is there
 * and the text decides.
 */
#include "StorageTestSupport.h"

#include "adapters/odbc/OdbcFailure.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qm530 {
namespace {

// The driver's texts as SQLite's ODBC driver words them, for a file that exists.
struct DriverTextCase {
    const char* label;
    std::string driverText;
    StoreProblem problem;
    std::string words;
};
void PrintTo(const DriverTextCase& c, std::ostream* out) {
    *out << c.label;
}

class OdbcFailureTest : public ::testing::TestWithParam<DriverTextCase> {};

TEST_P(OdbcFailureTest, NamesTheRealCause) {
    const DriverTextCase& c = GetParam();
    const std::string file = test::copyOfTemplate(test::freshFolder(), "week.mdb");
    const StoreResult result = classifyOdbcFailure(c.driverText, file);
    // A StoreResult converts to false when it holds a failure.
    EXPECT_FALSE(result);
    EXPECT_EQ(result.problem, c.problem);
    EXPECT_EQ(describeStoreFailure(result), c.words);
}

// Malformed and NotADatabase share one problem kind but differ in words, so the sentence cannot
// come from the kind alone. A text without the [SQLite] prefix, here the one about the view,
// passes through unchanged as Other.
INSTANTIATE_TEST_SUITE_P(
    Texts, OdbcFailureTest,
    ::testing::Values(
        DriverTextCase{"Malformed", "[SQLite]database disk image is malformed (11)",
                       StoreProblem::NotScheduleDatabase,
                       "The file is damaged: its database is malformed."},
        DriverTextCase{"NotADatabase", "[SQLite]file is not a database (26)",
                       StoreProblem::NotScheduleDatabase, "The file is not a schedule database."},
        DriverTextCase{"OutOfMemory", "[SQLite]out of memory (7)", StoreProblem::Other,
                       std::string(kOutOfMemoryText)},
        DriverTextCase{"Busy", "[SQLite]database is locked (5)", StoreProblem::InUse,
                       "The file is in use by another program. Try again when it has finished."},
        DriverTextCase{"TheProgramsOwnWords", "\"Monday\" is a view, not a table.",
                       StoreProblem::Other, "\"Monday\" is a view, not a table."}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

} // namespace
} // namespace qm530
