/*
 * Checks that DriverPreload loads the library of an installed ODBC driver and lets it go when
 * destroyed. The first tests ask the object itself; the last looks at the shared objects loaded in
 * the process.
 */
#include "adapters/odbc/DriverPreload.h"

#include <gtest/gtest.h>

#include <link.h>

#include <memory>
#include <string>

namespace qm530 {
namespace {

// Whether a loaded object's file name holds the text.
bool loadedObjectNamed(const char* part) {
    // dl_iterate_phdr stops at the first non-zero result and returns it, so 1 means found and 0
    // means go on.
    auto visit = [](dl_phdr_info* info, std::size_t, void* data) {
        const char* name = info->dlpi_name;
        return name != nullptr &&
                       std::string(name).find(static_cast<const char*>(data)) != std::string::npos
                   ? 1
                   : 0;
    };
    // The cast only fits the callback's void pointer; the text is not written to.
    return dl_iterate_phdr(visit, const_cast<char*>(part)) != 0;
}

struct PreloadCase {
    const char* driver;
    bool loads;
};

class DriverPreloadTest : public ::testing::TestWithParam<PreloadCase> {};

TEST_P(DriverPreloadTest, LoadsTheLibraryTheInstallerNamesAndNothingForAnUnknownDriver) {
    DriverPreload preload(GetParam().driver);
    EXPECT_EQ(preload.loaded(), GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(Drivers, DriverPreloadTest,
                         ::testing::Values(PreloadCase{"SQLite3", true},
                                           PreloadCase{"No Such Driver", false},
                                           PreloadCase{"", false}));

TEST(DriverPreload, KeepsTheDriverLoadedUntilItGoes) {
    // Only the preload may hold the driver for this to tell anything.
    if (loadedObjectNamed("sqlite3odbc"))
        GTEST_SKIP() << "an earlier test of this process left the driver loaded";
    // Held by pointer so that the test can destroy it midway and look again.
    auto preload = std::make_unique<DriverPreload>("SQLite3");
    ASSERT_TRUE(preload->loaded());
    EXPECT_TRUE(loadedObjectNamed("sqlite3odbc"));
    preload.reset();
    EXPECT_FALSE(loadedObjectNamed("sqlite3odbc"));
}

} // namespace
} // namespace qm530
