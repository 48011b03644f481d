/*
 * Checks the order and the manner in which messages reach a window: sent ones at once, posted ones
 * in turn, painting after those, and a quit that ends the loop. Most tests create a recording
 * window, pump away what its creation left behind, then post or send and compare the recorded
 * sequence. Tests that skip the first pump do so because they need the window's first paint still
 * pending or do not mind it. The queue outlives a single test, so each one has to leave it without
 * stray messages for the next.
 */
#include <gtest/gtest.h>

#include "platform/user/automation.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

using tolvarin::test::PumpAll;
using tolvarin::test::RecordingWindows;

// The three numbers follow one another, so a range from kSecond to kSent leaves out kFirst.
constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;
constexpr UINT kSent = WM_USER + 3;

// A pump of the programs' kind: empties the queue and reports the first WM_CLOSE taken.
bool PumpSawClose()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Dispatched before the check, so a close has already been handled when true is returned.
        // Only messages taken from the queue are seen here; a WM_CLOSE sent straight to the window
        // goes unnoticed.
        DispatchMessage(&msg);
        if (msg.message == WM_CLOSE)
            return true;
    }
    return false;
}

TEST(MessageQueue, SentMessagesArriveAtOncePostedOnesInOrderWhenPumped)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    PumpAll();
    windows.Clear();

    PostMessage(window, kFirst, 1, 0);
    PostMessage(window, kSecond, 2, 0);
    EXPECT_EQ(SendMessage(window, kSent, 3, 0), 0);
    // Both posted messages are older, yet only the sent one has arrived, because nothing has been
    // pumped.
    EXPECT_EQ(windows.Sequence({kFirst, kSecond, kSent}), (std::vector<UINT>{kSent}));
    PumpAll();
    EXPECT_EQ(windows.Sequence({kFirst, kSecond, kSent}), (std::vector<UINT>{kSent, kFirst, kSecond}));
}

TEST(MessageQueue, PeekOnAnEmptyQueueReturnsAtOnceAndNoRemoveKeepsTheMessage)
{
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));

    // Posted to no window, so it can only be taken from the queue, and a null window filter lets
    // it through.
    PostMessage(nullptr, kFirst, 5, 6);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, kFirst);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5);
    EXPECT_EQ(msg.lParam, 6);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST(MessageQueue, FiltersTakeOnlyTheirWindowAndRange)
{
    RecordingWindows windows;
    const HWND first = windows.Create();
    const HWND second = windows.Create();
    PumpAll();
    PostMessage(first, kFirst, 0, 0);
    PostMessage(second, kSecond, 0, 0);

    MSG msg;
    // The window filter passes over the older kFirst, which belongs to the other window, and
    // leaves it in the queue.
    ASSERT_TRUE(PeekMessage(&msg, second, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, kSecond);
    // Only kFirst is left, and it lies just below the range, so nothing is taken. In the next call
    // 0 and 0 mean no range at all.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, kSecond, kSent, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, kFirst);
}

TEST(MessageQueue, PaintComesOnlyWhenNothingElseWaits)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    PostMessage(window, kFirst, 0, 0);
    PostMessage(window, kSecond, 0, 0);
    // The window has not been pumped since its creation, so its first paint was due before either
    // message was posted, and it still comes last.
    PumpAll();
    EXPECT_EQ(windows.Sequence({kFirst, kSecond, WM_PAINT}), (std::vector<UINT>{kFirst, kSecond, WM_PAINT}));

    // Painted once: the default processing validated the window.
    windows.Clear();
    PumpAll();
    EXPECT_TRUE(windows.Of(WM_PAINT).empty());

    // TRUE asks for the background to be erased as well. The erase is recorded after WM_PAINT
    // because it happens while the paint is being handled.
    InvalidateRect(window, nullptr, TRUE);
    PumpAll();
    EXPECT_EQ(windows.Sequence({WM_PAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
}

TEST(MessageQueue, UpdateWindowPaintsAtOnceAndOnlyWhenInvalid)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    // Without a pump, the paint left over from creation is delivered directly. The second call
    // finds nothing invalid, so the count stays at 1.
    UpdateWindow(window);
    EXPECT_EQ(windows.Of(WM_PAINT).size(), 1u);
    UpdateWindow(window);
    EXPECT_EQ(windows.Of(WM_PAINT).size(), 1u);
}

TEST(MessageQueue, APostedCloseReachesThePumpAUserCloseDoesNotButStillCloses)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    PumpAll();

    // This close passes through the queue, so the pump sees it, and the default processing
    // destroys the window on dispatch.
    PostMessage(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpSawClose());
    EXPECT_FALSE(IsWindow(window));

    const HWND clicked = windows.Create();
    PumpAll();
    windows.Clear();
    // The click arrives as WM_SYSCOMMAND, and handling that sends WM_CLOSE directly to the window.
    // The pump therefore reports no close although the window is gone.
    platform::user::automation::ClickClose(clicked);
    EXPECT_FALSE(PumpSawClose());
    EXPECT_FALSE(IsWindow(clicked));
    EXPECT_EQ(windows.Sequence({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
              (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    EXPECT_EQ(windows.Of(WM_SYSCOMMAND).front().wparam, SC_CLOSE);
}

TEST(MessageQueue, QuitEndsGetMessageWithItsCodeAfterTheMessagesPostedBefore)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    PostMessage(window, kFirst, 0, 0);
    PostQuitMessage(7);

    MSG msg;
    std::vector<UINT> taken;
    // GetMessage returns false on WM_QUIT but still fills in msg, so the exit code can be read
    // after the loop.
    while (GetMessage(&msg, nullptr, 0, 0)) {
        taken.push_back(msg.message);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 7);
    // Only the first message is checked, since the window was not pumped beforehand and its own
    // messages may follow.
    EXPECT_EQ(taken.front(), kFirst);
    // Taken once: the queue is empty afterwards.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(MessageQueue, MessagesOfADestroyedWindowAreDropped)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    PumpAll();
    PostMessage(window, kFirst, 0, 0);
    // Destroying the window takes its waiting kFirst out of the queue, and a later post to the
    // dead handle is refused.
    DestroyWindow(window);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PostMessage(window, kFirst, 0, 0));
}

}  // namespace

namespace {

// The programs' own message numbers stay free: no message of the layer has one.
TEST(MessageQueue, TheLayersMessagesLeaveTheProgramsNumbersFree)
{
    // These numbers lie below WM_USER (0x400), outside the range kept for private messages, so
    // they could clash with the layer's. A shared number would make a window procedure take one
    // message for the other.
    const UINT programs[] = {0x209, 0x20A, 0x20F, 0x227, 0x228, 0x229, 0x231, 0x232, 0x233};
    // A message is checked only if it is listed here, so one newly added to the layer needs an
    // entry too.
    const UINT layer[] = {WM_MOUSEMOVE,  WM_LBUTTONDOWN, WM_LBUTTONUP,   WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                          WM_RBUTTONUP,  WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP,   WM_MBUTTONDBLCLK,
                          WM_PARENTNOTIFY, WM_MDICREATE, WM_MDIDESTROY,  WM_MDIACTIVATE,   WM_MDIRESTORE,
                          WM_MDINEXT,    WM_MDIMAXIMIZE, WM_MDITILE,     WM_MDISETMENU,    WM_MDICASCADE,
                          WM_MDIICONARRANGE, WM_MDIGETACTIVE};
    // Compares every pair, 22 messages against 9 numbers, and a failure prints the clashing number
    // in hexadecimal.
    for (UINT message : layer)
        for (UINT own : programs)
            EXPECT_NE(message, own) << std::hex << message;
}

}  // namespace
