/*
 * Checks which directory templateDirectory picks for default.mdb, with a set of path names in
 * place of the file system. The program's own directory comes first, then share/qm530 next to it:
 * /tmp/x/usr/bin leads to /tmp/x/usr/share/qm530. If neither holds the file, the program's
 * directory is the answer.
 */
#include "core/storage/TemplateLocation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace qm530;

namespace {

// existingFiles holds full file paths, while expected is a directory without the file name.
struct LocationCase {
    const char* name;
    std::string programDirectory;
    std::set<std::string> existingFiles;
    std::string expected;
};

const LocationCase kLocationCases[] = {
    // The build tree: the template sits beside the program.
    {"BuildTree", "/src/build/bin", {"/src/build/bin/default.mdb"}, "/src/build/bin"},
    {"Installed", "/usr/bin", {"/usr/share/qm530/default.mdb"}, "/usr/share/qm530"},
    // An unpacked package finds its own template, not the installed one.
    {"Unpacked",
     "/tmp/x/usr/bin",
     {"/usr/share/qm530/default.mdb", "/tmp/x/usr/share/qm530/default.mdb"},
     "/tmp/x/usr/share/qm530"},
    {"BesideWinsOverShared",
     "/opt/qm530/bin",
     {"/opt/qm530/bin/default.mdb", "/opt/qm530/share/qm530/default.mdb"},
     "/opt/qm530/bin"},
    {"NowhereNamesTheProgramDirectory", "/usr/bin", {}, "/usr/bin"},
    {"OtherFileNamesDoNotCount", "/usr/bin", {"/usr/share/qm530/Default.mdb"}, "/usr/bin"},
};

class TemplateLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(TemplateLocation, FirstCandidateHoldingTheTemplate) {
    const LocationCase& c = GetParam();
    // The lookup is exact, so Default.mdb does not pass for default.mdb.
    const auto exists = [&c](const std::string& path) { return c.existingFiles.contains(path); };
    EXPECT_EQ(templateDirectory(c.programDirectory, exists), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TemplateLocation, testing::ValuesIn(kLocationCases),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
