#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/kernel/win_exec.h"
#include "platform/user/find_window.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"
#include "tests/support/test_paths.h"

namespace {

using tolvarin::test::RecordingWindows;

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits until the file holds the line (the other program writes it when the message arrives).
bool WaitForLine(const std::filesystem::path& path, const std::string& line)
{
    for (int i = 0; i < 100; ++i) {
        if (ReadAll(path).find(line) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(OtherPrograms, FindWindowLooksInTheProgramItselfFirst)
{
    RecordingWindows windows("Tolvarin Movie");
    const HWND window = windows.Create();
    SetWindowText(window, "Tolvarin Movie Player 3.2");
    EXPECT_EQ(FindWindow("tolvarin movie", nullptr), window);
    EXPECT_EQ(FindWindow("Tolvarin Movie", "Tolvarin Movie Player 3.2"), window);
    EXPECT_FALSE(FindWindow("Tolvarin Movie", "Another title"));
    EXPECT_FALSE(FindWindow("No Such Class", nullptr));
}

// Two real processes: WinExec returns once the other program waits for messages, so its window
// is found at once; a message posted to it arrives with both parameters 0, one that could carry
// a pointer is refused.
TEST(OtherPrograms, AnotherProgramsWindowIsFoundAndReceivesPostedMessages)
{
    tolvarin::test::TempDir folder;
    const std::filesystem::path log = folder.path() / "received.txt";
    std::ofstream(log).close();
    const std::string command = "userpeer " + log.string();
    ASSERT_GE(WinExec(command.c_str(), SW_SHOWNORMAL), 32u);

    const HWND peer = FindWindow("peer program", nullptr);
    ASSERT_TRUE(peer);
    EXPECT_TRUE(IsWindow(peer));
    EXPECT_EQ(FindWindow("Peer Program", "Peer"), peer);
    EXPECT_FALSE(FindWindow("Peer Program", "Other"));

    EXPECT_FALSE(PostMessage(peer, WM_SETTEXT, 0, 0));
    EXPECT_FALSE(PostMessage(peer, WM_CLOSE, 0, 0));
    EXPECT_TRUE(PostMessage(peer, 0x231, 5, 6));
    EXPECT_TRUE(WaitForLine(log, "561 0 0\n"));

    EXPECT_TRUE(PostMessage(peer, WM_USER + 99, 0, 0));
    EXPECT_TRUE(WaitForLine(log, "1123 0 0\n"));
    EXPECT_EQ(ReadAll(log), "561 0 0\n1123 0 0\n");
    // Once it has ended, nothing answers for its window.
    for (int i = 0; i < 100 && FindWindow("Peer Program", nullptr); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(FindWindow("Peer Program", nullptr));
    EXPECT_FALSE(PostMessage(peer, WM_USER + 99, 0, 0));
}

}  // namespace
