// The start script of ./run.sh on a machine without a display: TOLVARIN says it needs one, and a
// sample stereogram is made headless instead, at the place the script names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_command.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

TEST(StartScript, WithoutADisplayItSaysSoAndMakesASampleStereogram)
{
    tolvarin::test::TempDir folder;
    // An installation of links to the built programs (they find their libraries and patterns
    // where the links lead), so the sample lands in the temporary folder.
    const fs::path bin = folder.path() / "bin";
    fs::create_directory(bin);
    for (const char* program : {"tolvarin.exe", "velkstool"})
        fs::create_symlink(tolvarin::test::BinDir() / program, bin / program);
    const std::string command = "env -u DISPLAY -u QT_QPA_PLATFORM '" +
                                (tolvarin::test::SourceDir() / "tools" / "start-tolvarin.sh").string() + "' '" +
                                bin.string() + "' 2>&1";
    const tolvarin::test::CommandResult run = tolvarin::test::RunCommand(command);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    const std::string& said = run.output;

    const fs::path sample = fs::canonical(folder.path()) / "sample-stereogram.bmp";
    EXPECT_NE(said.find("tolvarin.exe needs an X11 display, and DISPLAY is not set."), std::string::npos) << said;
    EXPECT_NE(said.find("The sample stereogram is " + sample.string() + "\n"), std::string::npos) << said;
    const std::string bmp = tolvarin::test::FileContent(sample);
    ASSERT_GT(bmp.size(), 400u * 400u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
}

}  // namespace
