#include "platform/kernel/win_exec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/rtl/directory.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/prefix.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The helper program built beside this test program.
fs::path Helper() { return fs::read_symlink("/proc/self/exe").parent_path() / "winexec_helper.exe"; }

class WinExecTest : public testing::Test {
protected:
    tolvarin::test::TempDir temp;
    fs::path record = temp.path() / "record.txt";
};

TEST_F(WinExecTest, FindsTheProgramBesideTheCallerAndWaitsUntilItIsReady)
{
    const auto started = Clock::now();
    const std::string line = "WINEXEC_HELPER ready " + record.string() + " \"two words\" last";
    const UINT result = WinExec(line.c_str(), SW_SHOWMINIMIZED);
    const auto waited = Clock::now() - started;
    EXPECT_GE(result, 32u);
    // The helper writes its record before it signals, so it is there at once.
    EXPECT_EQ(tolvarin::test::FileContent(record), "2|two words|last");
    EXPECT_LT(waited, std::chrono::milliseconds(1200));  // at the signal, not at the program's end
}

TEST_F(WinExecTest, ReturnsWhenTheProgramEndsWithoutSignalling)
{
    const auto started = Clock::now();
    const std::string line = rtl::DosPath(Helper()) + " exit " + record.string();
    EXPECT_GE(WinExec(line.c_str(), SW_SHOW), 32u);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(4));
    EXPECT_EQ(tolvarin::test::FileContent(record), "5");
}

TEST_F(WinExecTest, ProgramsStartedBeforeTheSignalDoNotHoldTheStarter)
{
    // The helper starts a program that lives on for seconds, then ends without signalling.
    const auto started = Clock::now();
    EXPECT_GE(WinExec(("winexec_helper parent " + record.string()).c_str(), SW_SHOW), 32u);
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(1200));
    EXPECT_TRUE(fs::exists(record.string() + ".child"));
}

TEST_F(WinExecTest, NeverLooksInTheCurrentDirectory)
{
    fs::create_symlink(Helper(), temp.path() / "cwdonly.exe");
    ASSERT_EQ(rtl::chdir(rtl::DosPath(temp.path()).c_str()), 0);
    ASSERT_EQ(rtl::setdisk(25), 26);
    EXPECT_EQ(WinExec(("cwdonly exit " + record.string()).c_str(), SW_SHOW), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(fs::exists(record));
    // Named with its folder, the same program starts.
    EXPECT_GE(WinExec((rtl::DosPath(temp.path() / "cwdonly.exe") + " exit " + record.string()).c_str(), SW_SHOW), 32u);
    EXPECT_TRUE(fs::exists(record));
}

TEST_F(WinExecTest, FailuresGiveWindowsCodes)
{
    // Found in the Windows directory, but not a program: refused, never handed to a shell.
    const fs::path script = rtl::DriveCDirectory() / "WINDOWS" / "notaprogram.exe";
    fs::create_directories(script.parent_path());
    std::ofstream(script) << "touch " << record.string() << "\n";
    fs::permissions(script, fs::perms(0755));
    EXPECT_EQ(WinExec("NOTAPROGRAM", SW_SHOW), ERROR_BAD_FORMAT);
    EXPECT_FALSE(fs::exists(record));

    EXPECT_EQ(WinExec("no_such_program", SW_SHOW), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(WinExec("C:\\NOWHERE\\KINDAVO.EXE", SW_SHOW), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(WinExec("", SW_SHOW), ERROR_FILE_NOT_FOUND);
}

}  // namespace
