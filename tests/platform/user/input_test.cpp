/*
 * Drives the input layer with simulated mouse and key actions and checks which window procedures
 * hear of them, in what order and with what parameters. The automation calls put input in the
 * queue, PumpAll delivers it, and the recording windows keep the messages for the checks. State
 * such as the capture and the cursor changes only as the messages are delivered, so where PumpAll
 * stands between two actions is part of each test. Clear, called after the setup has been pumped,
 * keeps the messages of window creation out of the record.
 */
#include <gtest/gtest.h>

#include "platform/controls/controls.h"
#include "platform/user/automation.h"
#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

using tolvarin::test::PumpAll;
using tolvarin::test::RecordingWindows;
namespace automation = platform::user::automation;
using Mouse = automation::MouseAction;

TEST(Input, MouseMessagesCarryKeyStatesAndFollowTheCapture)
{
    // CS_DBLCLKS only lets the class receive double clicks; the plain window in the next test is
    // made without it.
    RecordingWindows windows("Mouse", CS_DBLCLKS);
    const HWND parent = windows.Create();
    const HWND left = windows.Create(WS_CHILD | WS_VISIBLE, parent, 1);
    const HWND right = windows.Create(WS_CHILD | WS_VISIBLE, parent, 2);
    MoveWindow(left, 0, 0, 100, 100, TRUE);
    MoveWindow(right, 100, 0, 100, 100, TRUE);
    // Like the picture window: capture on left down, release on left up.
    windows.handler = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_LBUTTONDOWN)
            SetCapture(w);
        if (m == WM_LBUTTONUP)
            ReleaseCapture();
        return DefWindowProc(w, m, wp, lp);
    };
    PumpAll();
    windows.Clear();

    automation::SendMouse(left, Mouse::Press, 10, 20, MK_LBUTTON, MK_LBUTTON);
    // The capture is set by the handler when it gets the button press, so the press has to be
    // delivered before the moves that should follow the capture.
    PumpAll();
    EXPECT_EQ(GetCapture(), left);
    automation::SendMouse(right, Mouse::Move, 5, 6, 0, MK_LBUTTON | MK_SHIFT);
    // The last argument is the key state after the action: a press already includes its button, a
    // release no longer does.
    automation::SendMouse(right, Mouse::Release, 5, 6, MK_LBUTTON, 0);
    PumpAll();
    EXPECT_FALSE(GetCapture());
    automation::SendMouse(right, Mouse::Move, 7, 8, 0, MK_RBUTTON);
    PumpAll();

    const auto moves = windows.Of(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].window, left);  // captured: in the left window's coordinates
    EXPECT_EQ(moves[0].wparam, MK_LBUTTON | MK_SHIFT);
    // The pointer is at (5, 6) in the right window, which starts at x = 100 in the parent, while
    // the left one starts at 0: 100 + 5 = 105, and y stays 6.
    EXPECT_EQ(moves[0].lparam, MAKELPARAM(105, 6));
    // The release ended the capture, so this move goes to the window under the pointer, in that
    // window's own coordinates.
    EXPECT_EQ(moves[1].window, right);
    EXPECT_EQ(moves[1].wparam, MK_RBUTTON);
    EXPECT_EQ(moves[1].lparam, MAKELPARAM(7, 8));
    ASSERT_EQ(windows.Of(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(windows.Of(WM_LBUTTONDOWN)[0].lparam, MAKELPARAM(10, 20));
    EXPECT_EQ(windows.Of(WM_LBUTTONUP)[0].window, left);
}

TEST(Input, DoubleClicksOnlyForClassesThatAskForThem)
{
    RecordingWindows windows("Plain");
    const HWND window = windows.Create();
    PumpAll();
    windows.Clear();
    automation::SendMouse(window, Mouse::DoubleClick, 3, 3, MK_LBUTTON, MK_LBUTTON);
    PumpAll();
    // Without CS_DBLCLKS the double click arrives as an ordinary button press, so the click is not
    // lost.
    EXPECT_EQ(windows.Sequence({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (std::vector<UINT>{WM_LBUTTONDOWN}));
}

TEST(Input, KeysBecomeVirtualKeysAndTranslateToCharacters)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    PumpAll();
    windows.Clear();
    automation::SendKey(window, VK_ESCAPE, true);
    automation::SendKey(window, VK_ESCAPE, false);
    automation::SendKey(window, 'A', true);
    PumpAll();
    // All three key actions are queued before the pump, yet the character of Escape comes ahead of
    // its key-up: translating a key-down puts its WM_CHAR before input that is already waiting.
    // 'A' is never released, so the sequence ends with its character.
    EXPECT_EQ(windows.Sequence({WM_KEYDOWN, WM_KEYUP, WM_CHAR}),
              (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN, WM_CHAR}));
    EXPECT_EQ(windows.Of(WM_KEYDOWN)[0].wparam, VK_ESCAPE);
    EXPECT_EQ(windows.Of(WM_CHAR)[0].wparam, 27);
    EXPECT_EQ(windows.Of(WM_KEYDOWN)[1].wparam, 'A');
    // The virtual key of a letter is its capital, 'A' (65); with no Shift held it translates to
    // the small letter, 'a' (97).
    EXPECT_EQ(windows.Of(WM_CHAR)[1].wparam, 'a');
}

TEST(Input, CursorsStandardAndOfTheClass)
{
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(wait);
    EXPECT_NE(arrow, wait);
    // Loading a standard cursor again gives the same handle, which lets the checks below compare
    // cursors by handle.
    EXPECT_EQ(LoadCursor(nullptr, IDC_WAIT), wait);
    EXPECT_FALSE(LoadCursor(nullptr, 999));

    WNDCLASS record;
    record.lpfnWndProc = DefWindowProc;
    record.lpszClassName = "With Cursor";
    record.hCursor = arrow;
    RegisterClass(&record);
    const HWND window = CreateWindow("With Cursor", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                     nullptr, nullptr, nullptr);
    SetCursor(wait);  // the hourglass of a long command stays while no mouse message is taken
    EXPECT_EQ(GetCursor(), wait);
    automation::SendMouse(window, Mouse::Move, 5, 5, 0, 0);
    // The move is only queued here; the class cursor replaces the hourglass once PumpAll delivers
    // it.
    EXPECT_EQ(GetCursor(), wait);
    PumpAll();
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(SetCursor(wait), arrow);
}

}  // namespace

namespace {

// A click gives no focus to a plain window, as on Windows (a tool bar clicked leaves the focus
// where it was); a control that takes the focus by click (an edit) takes it, and GetFocus follows
// at once while the windows hear of it in order.
TEST(Input, AClickMovesTheFocusOnlyToAControlThatTakesIt)
{
    // Has to run before the edit is made, because CreateWindow finds "EDIT" by its registered
    // class name.
    platform::controls::RegisterControlClasses();
    RecordingWindows windows("Focus");
    const HWND parent = windows.Create();
    const HWND first = windows.Create(WS_CHILD | WS_VISIBLE, parent, 1);
    const HWND second = windows.Create(WS_CHILD | WS_VISIBLE, parent, 2);
    const HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 60, 80, 20, parent, HMENU(3),
                                   HINSTANCE(), nullptr);
    MoveWindow(second, 100, 0, 50, 50, TRUE);
    SetFocus(first);
    PumpAll();
    windows.Clear();

    automation::SendMouse(second, Mouse::Press, 5, 5, MK_LBUTTON, MK_LBUTTON);
    PumpAll();
    EXPECT_EQ(GetFocus(), first);
    // The click itself is delivered, but neither focus message is sent, not even a loss and regain
    // by the same window.
    EXPECT_EQ(windows.Sequence({WM_KILLFOCUS, WM_SETFOCUS, WM_LBUTTONDOWN}), (std::vector<UINT>{WM_LBUTTONDOWN}));

    automation::SendMouse(edit, Mouse::Press, 5, 5, MK_LBUTTON, MK_LBUTTON);
    EXPECT_EQ(GetFocus(), edit);
    PumpAll();
    ASSERT_EQ(windows.Of(WM_KILLFOCUS).size(), 1u);
    EXPECT_EQ(windows.Of(WM_KILLFOCUS)[0].window, first);
    // WM_KILLFOCUS names the window that gains the focus. The edit is not a recording window, so
    // its own WM_SETFOCUS does not show in the record.
    EXPECT_EQ(windows.Of(WM_KILLFOCUS)[0].wparam, edit.value);
}

}  // namespace
