#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// Before the first ODBC call the process gets an odbc.ini of its own, so no
// test reads or writes the user's data sources.
int main(int argc, char** argv) {
    char pattern[] = "/tmp/qm530-storage-XXXXXX";
    const char* root = ::mkdtemp(pattern);
    if (root == nullptr)
        return 2;
    const std::string odbcIni = std::string(root) + "/odbc.ini";
    ::setenv("ODBCINI", odbcIni.c_str(), 1);
    qm530::test::setProcessRoot(root);

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    return result;
}
