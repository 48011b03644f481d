/*
 * Starts the real program as a child process, waits for its frame to show and then ends it.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/user/find_window.h"
#include "tests/support/spawn.h"
#include "tests/support/test_paths.h"

namespace {

HWND WaitForWindow(const char* class_name, const char* title)
{
    // 200 tries 50 milliseconds apart: about 10 seconds before an empty handle is returned.
    for (int i = 0; i < 200; ++i) {
        if (const HWND window = FindWindow(class_name, title))
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return HWND();
}

TEST(Program, TolvarinStartsWithItsLibrariesAndResourcesAndShowsItsFrame)
{
    const std::string program = (tolvarin::test::BinDir() / "tolvarin.exe").string();
    const pid_t pid = tolvarin::test::Spawn({program}, {.input = "", .output = "", .error = ""});
    ASSERT_NE(pid, 0);
    EXPECT_TRUE(WaitForWindow("Tolvarin Class", "Tolvarin 3.5"));
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs.
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";
    kill(pid, SIGTERM);
    // Collects the ended child so that no zombie is left.
    waitpid(pid, &status, 0);
}

}  // namespace
