#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/test_paths.h"

namespace {

int ExitCodeOf(const std::string& command)
{
    const std::string probe = (tolvarin::test::BinDir().parent_path() / "tests" / command).string();
    const int status = std::system(probe.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramEntry, MainCallsTheProgramsEntryWithItsStartAndReturnsItsResult)
{
    EXPECT_EQ(ExitCodeOf("winmain_probe"), 100);
    EXPECT_EQ(ExitCodeOf("winmain_probe ab  c"), 100 + 4);  // "ab c": arguments joined by one blank
    EXPECT_EQ(ExitCodeOf("owlmain_probe"), 10);
    EXPECT_EQ(ExitCodeOf("owlmain_probe movie.vmv extra"), 39);
    EXPECT_EQ(ExitCodeOf("owlmain_probe /"), 20 + 3);    // the host root is Z:\ for the program
    EXPECT_EQ(ExitCodeOf("winmain_probe / x"), 100 + 5);  // "Z:\ x"
}

}  // namespace
