#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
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

// Every program, the deliverables and the entry probes alike, says without a display that it
// needs one, in one line of its own, and ends with status 1 instead of Qt's abort.
TEST(ProgramEntry, WithoutADisplayAProgramSaysItNeedsOneAndEndsWithStatusOne)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> programs = {tolvarin::test::BinDir().parent_path() / "tests" / "owlmain_probe",
                                      tolvarin::test::BinDir().parent_path() / "tests" / "winmain_probe"};
    for (const fs::directory_entry& entry : fs::directory_iterator(tolvarin::test::BinDir()))
        if (entry.path().extension() == ".exe")
            programs.push_back(entry.path());
    ASSERT_GE(programs.size(), 3u);
    const struct {
        const char* environment;
        const char* problem;
    } cases[] = {
        {"env -u DISPLAY -u QT_QPA_PLATFORM", "needs an X11 display, and DISPLAY is not set."},
        {"env -u QT_QPA_PLATFORM DISPLAY=:4093", "needs an X11 display, and the display \":4093\" cannot be opened."},
    };
    for (const fs::path& program : programs) {
        for (const auto& c : cases) {
            SCOPED_TRACE(program.filename().string() + " " + c.environment);
            const tolvarin::test::CommandResult run = tolvarin::test::RunCommand(
                std::string(c.environment) + " '" + program.string() + "' 2>&1 >/dev/null");
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_EQ(run.output, program.filename().string() + " " + c.problem + "\n");
        }
    }
}

}  // namespace
