// Test entry point: each test process runs with its own empty platform prefix, so no test sees
// another's drives, profiles or windows, and none touches the user's own files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/test_paths.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const fs::path prefix = tolvarin::test::MakeTempDirectory("tolvarin-prefix");
    setenv("TOLVARIN_PREFIX", prefix.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    std::error_code ignored;
    fs::remove_all(prefix, ignored);
    return result;
}
