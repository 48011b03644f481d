/*
 * Checks that PumpMessages empties the message queue during long work and returns 0 to go on or -1
 * to stop. The tests post messages to a recording window, call the pump once, and compare what the
 * window received with what is left in the queue. DrainQueue reads those leftovers and also leaves
 * the queue empty for the next case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/messages.h"
#include "common/pump_messages.h"
#include "platform/user/message_queue.h"
#include "tests/platform/user/recording_window.h"

namespace {

using tolvarin::test::PumpAll;
using tolvarin::test::RecordingWindows;

constexpr UINT kBefore = WM_USER + 1;
constexpr UINT kAfter = WM_USER + 2;

// What is left in the queue, in order.
std::vector<MSG> DrainQueue()
{
    std::vector<MSG> left;
    MSG msg;
    // The null window makes PeekMessage take messages of every window of the thread, those posted
    // to no window, and WM_QUIT.
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE))
        left.push_back(msg);
    return left;
}

class PumpMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = windows.Create();
        // The work's window keeps itself when asked to close, as a frame in the middle of work.
        windows.handler = [](HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
            // DefWindowProc would destroy the window on WM_CLOSE, and the later cases of a test
            // still post to it.
            return message == WM_CLOSE ? 0 : DefWindowProc(hwnd, message, wparam, lparam);
        };
        // Messages from the window's creation are dispatched and forgotten here, so the records
        // start with the test's own.
        PumpAll();
        windows.Clear();
    }

    RecordingWindows windows;
    HWND window;
};

TEST_F(PumpMessagesTest, AnEmptyQueueAnswersZeroAtOnce)
{
    EXPECT_EQ(PumpMessages(window), 0);
}

TEST_F(PumpMessagesTest, OrdinaryMessagesAreAllDispatchedAndTheWorkGoesOn)
{
    PostMessage(window, kBefore, 1, 0);
    PostMessage(window, kAfter, 2, 0);
    // Posted to no window, this message reaches no window procedure. It is missing from the
    // recorded sequence, but must be gone from the queue.
    PostMessage(HWND(), kBefore, 3, 0);
    EXPECT_EQ(PumpMessages(window), 0);
    EXPECT_EQ(windows.Sequence({kBefore, kAfter}), (std::vector<UINT>{kBefore, kAfter}));
    EXPECT_TRUE(DrainQueue().empty());
}

TEST_F(PumpMessagesTest, CloseCancelAndQuitStopTheWorkAfterTheyAreDispatched)
{
    const struct {
        const char* what;
        UINT stopper;
    } cases[] = {
        {"a posted close", WM_CLOSE},
        {"the Stop button's cancel", WM_CANCELWORK},
    };
    for (const auto& c : cases) {
        windows.Clear();
        PostMessage(window, kBefore, 0, 0);
        PostMessage(window, c.stopper, 0, 0);
        // Posted behind the stopper, this one shows that the pump returns at once: it must stay in
        // the queue undispatched.
        PostMessage(window, kAfter, 0, 0);
        EXPECT_EQ(PumpMessages(window), -1) << c.what;
        EXPECT_EQ(windows.Sequence({kBefore, c.stopper, kAfter}), (std::vector<UINT>{kBefore, c.stopper})) << c.what;
        const std::vector<MSG> left = DrainQueue();
        ASSERT_EQ(left.size(), 1u) << c.what;
        EXPECT_EQ(left[0].message, kAfter) << c.what;
    }
}

TEST_F(PumpMessagesTest, AQuitTakenByThePumpIsPostedAgainWithItsExitCode)
{
    PostMessage(window, kBefore, 0, 0);
    PostQuitMessage(7);
    EXPECT_EQ(PumpMessages(window), -1);
    EXPECT_EQ(windows.Sequence({kBefore}), (std::vector<UINT>{kBefore}));
    // Although posted after the quit, kAfter is drained first, because WM_QUIT is handed out only
    // when no posted messages are waiting.
    PostMessage(window, kAfter, 0, 0);
    const std::vector<MSG> left = DrainQueue();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].message, kAfter);
    EXPECT_EQ(left[1].message, WM_QUIT);
    EXPECT_EQ(left[1].wParam, 7);
}

TEST_F(PumpMessagesTest, ANestedPumpSeesTheQuitAgain)
{
    PostQuitMessage(3);
    EXPECT_EQ(PumpMessages(window), -1);
    // The second call gets -1 only because the first one posted the quit again, so every level of
    // nested pumps stops.
    EXPECT_EQ(PumpMessages(window), -1);
    MSG msg;
    // GetMessage returns FALSE only for WM_QUIT, so the outermost loop ends too, with exit code 3.
    EXPECT_FALSE(GetMessage(&msg, HWND(), 0, 0));
    EXPECT_EQ(msg.wParam, 3);
}

}  // namespace
