// velkstool as a process: figure and picture stereograms written as BMP (read back with
// pictool), and the refusals of bad arguments with their messages and exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/test_paths.h"

namespace {

using std::filesystem::path;

struct ToolRun {
    int exit_code;
    std::string out;
    std::string err;
};

// Runs the command through the shell and gathers its exit code and both output streams. Standard
// output comes through the pipe, while standard error goes to stderr.txt in the folder, which each
// run overwrites, so its text is copied into the result before the next call.
ToolRun Execute(const std::string& command, const path& folder)
{
    const path err = folder / "stderr.txt";
    FILE* pipe = popen((command + " 2>'" + err.string() + "'").c_str(), "r");
    ToolRun run{1, {}, {}};
    char buffer[4096];
    // Reads to the end of the stream before pclose, so a tool with more output than the pipe holds
    // is not left blocked.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    // A tool killed by a signal counts as 128 plus the signal number, as shells report it: signal
    // 11 gives 139, which no test here takes for an expected exit code.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = tolvarin::test::FileContent(err);
    return run;
}

// Only the standard output comes back, so a pictool that fails shows as text that differs from the
// expected line.
std::string Info(const path& file, const path& folder)
{
    return Execute(std::string(PICTOOL) + " info '" + file.string() + "'", folder).out;
}

TEST(Velkstool, MakesFigureAndPictureStereogramsAsBmp)
{
    tolvarin::test::TempDir folder;
    const path figure = folder.path() / "pyramids.bmp";
    const path small = folder.path() / "small.bmp";
    const path picture = folder.path() / "stereogram.bmp";
    struct Case {
        std::string arguments;
        path output;
        std::string info;
    };
    // The order matters: the third case reads the pyramids.bmp that the first one wrote.
    const Case cases[] = {
        {"figure 10 '" + figure.string() + "'", figure, "format=BMP width=400 height=400 bits=8 colors=256\n"},
        {"figure 3 '" + small.string() + "' w=300 h=200 ShiftDir=3 pattern=5 Marker=0", small,
         "format=BMP width=300 height=200 bits=8 colors=256\n"},
        // The figure stereogram as a depth picture: the gap is added and cut off again.
        {"picture '" + figure.string() + "' '" + picture.string() + "' DepthSel=2 ShiftDir=1", picture,
         "format=BMP width=400 height=400 bits=8 colors=256\n"},
    };
    for (const Case& c : cases) {
        // Headless through the layer alone, and quiet: Qt's notes about the session stay out.
        const std::string command = "env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR " + std::string(VELKSTOOL);
        const ToolRun run = Execute(command + " " + c.arguments, folder.path());
        EXPECT_EQ(run.exit_code, 0) << c.arguments << "\n" << run.err;
        // Even a successful run must leave standard error empty, so a stray warning fails the
        // case.
        EXPECT_EQ(run.err, "") << c.arguments;
        EXPECT_EQ(Info(c.output, folder.path()), c.info) << c.arguments;
    }
}

// A pattern index that names no held pattern falls back to the first one, whether it lies outside
// the twenty or beyond the files a folder holds.
TEST(Velkstool, PatternNotHeldFallsBackToTheFirst)
{
    tolvarin::test::TempDir folder;
    const path three = folder.path() / "three";
    std::filesystem::create_directory(three);
    const path patterns = path(VELKSTOOL).parent_path() / "velkspat";
    for (const char* name : {"pat00.gif", "pat01.gif", "pat02.gif"})
        std::filesystem::copy_file(patterns / name, three / name);
    // Makes figure 4 with the given settings and returns the bytes of the file, so the comparisons
    // below cover the whole image and need equal settings to give equal output.
    const auto stereogram = [&](const std::string& settings) {
        const path out = folder.path() / "out.bmp";
        // Without this, a run that wrote nothing would hand back the image of the run before it.
        std::filesystem::remove(out);
        const ToolRun run = Execute(std::string(VELKSTOOL) + " figure 4 '" + out.string() + "' " + settings, folder.path());
        EXPECT_EQ(run.exit_code, 0) << settings << "\n" << run.err;
        return tolvarin::test::FileContent(out);
    };
    const std::string first = stereogram("pattern=0");
    // Shows that the pattern changes the image at all; otherwise the equalities below would hold
    // even if the setting were ignored.
    EXPECT_NE(stereogram("pattern=2"), first);
    // 20 is one past the last index, 19, and -3 lies below the first. 5 is a valid index among the
    // twenty, but the folder of three ends at 2.
    const std::string not_held[] = {"pattern=20", "pattern=-3", "pattern=5 patterns='" + three.string() + "'"};
    for (const std::string& settings : not_held)
        EXPECT_EQ(stereogram(settings), first) << settings;
    // The counterpart of the fallback: index 2 is the last one the small folder holds, so it must
    // still be honoured there.
    EXPECT_EQ(stereogram("pattern=2 patterns='" + three.string() + "'"), stereogram("pattern=2"));
}

TEST(Velkstool, RefusesBadArgumentsWithAMessage)
{
    tolvarin::test::TempDir folder;
    const std::string out = "'" + (folder.path() / "out.bmp").string() + "'";
    std::filesystem::create_directory(folder.path() / "empty");
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Each message is a fragment looked for anywhere in standard error. Index 23 is the first one
    // past the allowed range.
    const Case cases[] = {
        {"figure 23 " + out, "INDEX is 0 to 22"},
        {"figure 1 " + out + " bogus=1", "unknown setting bogus"},
        {"figure 1 " + out + " w=wide", "w needs a number"},
        {"figure 1 " + out + " patterns='" + (folder.path() / "empty").string() + "'", "no pattern in"},
        {"picture '" + (folder.path() / "missing.bmp").string() + "' " + out, "Error:"},
        {"movie 1 " + out, "usage:"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Execute(std::string(VELKSTOOL) + " " + c.arguments, folder.path());
        EXPECT_EQ(run.exit_code, 1) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
        // A refusal must come without an output file. The cases share one folder and nothing is
        // removed between them, so a file left by one case fails the later ones too.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.bmp")) << c.arguments;
    }
}

}  // namespace
