/*
 * Exercises the life of a window: creation, moving, show states, texts, destruction, focus and
 * activation. Most tests follow one pattern: create windows through a RecordingWindows, clear its
 * log to drop the creation messages, perform one action, then compare both the window's state and
 * the messages recorded. The order of messages matters as much as their number, since window
 * procedures rely on it. The recorder must stay alive for the whole test, as its handler and log
 * serve the windows.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/user/automation.h"
#include "platform/user/message_queue.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

using tolvarin::test::PumpAll;
using tolvarin::test::RecordingWindows;
namespace automation = platform::user::automation;

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

TEST(Windows, CreationSendsCreateSizeMoveAndARefusalLeavesNoWindow)
{
    RecordingWindows windows;
    const HWND window = windows.Create(WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(windows.Sequence({WM_CREATE, WM_SIZE, WM_MOVE}), (std::vector<UINT>{WM_CREATE, WM_SIZE, WM_MOVE}));
    // The style passed above has no WS_VISIBLE, so the window exists but is hidden.
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(GetParent(window));
    char name[32] = {};
    // The count leaves out the terminating zero: "Recording" has 9 characters.
    EXPECT_EQ(GetClassName(window, name, sizeof name), 9);
    EXPECT_STREQ(name, "Recording");

    // Answering -1 to WM_CREATE refuses the window, so the creation below must yield a null
    // handle.
    windows.handler = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        return m == WM_CREATE ? -1 : DefWindowProc(w, m, wp, lp);
    };
    EXPECT_FALSE(windows.Create());
    EXPECT_FALSE(CreateWindow("No Such Class", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
}

TEST(Windows, MoveWindowReportsTheNewClientSizeAndPlace)
{
    RecordingWindows windows;
    const HWND parent = windows.Create();
    const HWND child = windows.Create(WS_CHILD | WS_VISIBLE, parent, 7);
    windows.Clear();

    MoveWindow(child, 5, 6, 120, 80, TRUE);
    const auto sizes = windows.Of(WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].window, child);
    // Width is packed in the low word and height in the high word. The child has no border, so its
    // client area equals the full 120 by 80.
    EXPECT_EQ(sizes[0].lparam, MAKELPARAM(120, 80));
    ASSERT_EQ(windows.Of(WM_MOVE).size(), 1u);
    EXPECT_EQ(windows.Of(WM_MOVE)[0].lparam, MAKELPARAM(5, 6));

    RECT client;
    GetClientRect(child, &client);
    EXPECT_EQ(Width(client), 120);
    EXPECT_EQ(Height(client), 80);
    RECT outer, parent_outer;
    GetWindowRect(child, &outer);
    POINT origin{0, 0};
    // A child's place counts from the parent's client area, not from its outer corner, so that
    // origin is turned into screen coordinates first.
    ClientToScreen(parent, &origin);
    EXPECT_EQ(outer.left, origin.x + 5);
    EXPECT_EQ(outer.top, origin.y + 6);

    // The same place again tells nothing.
    windows.Clear();
    MoveWindow(child, 5, 6, 120, 80, TRUE);
    EXPECT_TRUE(windows.Of(WM_SIZE).empty());
    GetWindowRect(parent, &parent_outer);
    EXPECT_EQ(Width(parent_outer), 300);
    EXPECT_EQ(GetDlgItem(parent, 7), child);
    EXPECT_EQ(GetParent(child), parent);
}

TEST(Windows, ShowStatesAndTheSizeTypesTheyReport)
{
    RecordingWindows windows;
    const HWND window = windows.Create(WS_OVERLAPPEDWINDOW);
    windows.Clear();

    // ShowWindow answers whether the window was visible before, not whether it succeeded: false
    // here, as it was hidden, and true for the next call.
    EXPECT_FALSE(ShowWindow(window, SW_SHOWMAXIMIZED));
    EXPECT_TRUE(IsZoomed(window));
    ASSERT_FALSE(windows.Of(WM_SIZE).empty());
    // The last WM_SIZE is examined because one change of state may report more than one.
    EXPECT_EQ(windows.Of(WM_SIZE).back().wparam, SIZE_MAXIMIZED);
    EXPECT_EQ(windows.Of(WM_SHOWWINDOW).size(), 1u);

    EXPECT_TRUE(ShowWindow(window, SW_SHOWMINIMIZED));
    EXPECT_TRUE(IsIconic(window));
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(windows.Of(WM_SIZE).back().wparam, SIZE_MINIMIZED);

    ShowWindow(window, SW_SHOWNORMAL);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(windows.Of(WM_SIZE).back().wparam, SIZE_RESTORED);
    EXPECT_TRUE(IsWindowVisible(window));
    RECT restored;
    GetWindowRect(window, &restored);
    // The original width must survive both the maximised and the minimised state.
    EXPECT_EQ(Width(restored), 300);

    ShowWindow(window, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(window));
}

TEST(Windows, CreatedMaximisedWithTheStyle)
{
    RecordingWindows windows;
    const HWND window = windows.Create(WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | WS_VISIBLE);
    EXPECT_TRUE(IsZoomed(window));
    RECT rect, desktop;
    GetWindowRect(window, &rect);
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_EQ(Width(rect), Width(desktop));
    EXPECT_FALSE(GetParent(GetDesktopWindow()));
}

TEST(Windows, TextsAndSlots)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    SetWindowText(window, "Tolvarin 3.5 - Spooling ...");
    char text[8];
    // The buffer of 8 takes 7 characters and the terminating zero; the length asked for below is
    // that of the uncut text.
    EXPECT_EQ(GetWindowText(window, text, sizeof text), 7);
    EXPECT_STREQ(text, "Tolvari");
    EXPECT_EQ(GetWindowTextLength(window), 27);

    EXPECT_EQ(GetWindowLong(window, GWL_USERDATA), 0);
    int object = 0;
    // The slot has to hold a full pointer, which is how a program ties an object to its window.
    SetWindowLong(window, GWL_USERDATA, reinterpret_cast<LPARAM>(&object));
    EXPECT_EQ(GetWindowLong(window, GWL_USERDATA), reinterpret_cast<LPARAM>(&object));
    EXPECT_TRUE(GetWindowLong(window, GWL_STYLE) & WS_VISIBLE);

    // EnableWindow answers whether the window was disabled before, hence false and then true. Both
    // calls change the state, so two WM_ENABLE are expected.
    EXPECT_FALSE(EnableWindow(window, FALSE));
    EXPECT_FALSE(IsWindowEnabled(window));
    EXPECT_TRUE(EnableWindow(window, TRUE));
    EXPECT_EQ(windows.Of(WM_ENABLE).size(), 2u);
}

TEST(Windows, DestroyGoesParentFirstThenChildrenAndInvalidatesEveryHandle)
{
    RecordingWindows windows;
    const HWND parent = windows.Create();
    const HWND child = windows.Create(WS_CHILD | WS_VISIBLE, parent, 1);
    const HWND grandchild = windows.Create(WS_CHILD | WS_VISIBLE, child, 2);
    windows.Clear();

    EXPECT_TRUE(DestroyWindow(parent));
    const auto destroyed = windows.Of(WM_DESTROY);
    // WM_DESTROY runs from the parent down, while the parent's WM_NCDESTROY comes last, after its
    // children are gone.
    ASSERT_EQ(destroyed.size(), 3u);
    EXPECT_EQ(destroyed[0].window, parent);
    EXPECT_EQ(destroyed[1].window, child);
    EXPECT_EQ(destroyed[2].window, grandchild);
    EXPECT_EQ(windows.Of(WM_NCDESTROY).back().window, parent);
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(grandchild));
    // A handle that is already dead is refused.
    EXPECT_FALSE(DestroyWindow(parent));
}

TEST(Windows, FocusMovesWithItsMessages)
{
    RecordingWindows windows;
    const HWND parent = windows.Create();
    const HWND first = windows.Create(WS_CHILD | WS_VISIBLE, parent, 1);
    const HWND second = windows.Create(WS_CHILD | WS_VISIBLE, parent, 2);
    SetFocus(first);
    windows.Clear();
    // SetFocus answers the window that had the focus before.
    EXPECT_EQ(SetFocus(second), first);
    EXPECT_EQ(GetFocus(), second);
    ASSERT_EQ(windows.Of(WM_KILLFOCUS).size(), 1u);
    EXPECT_EQ(windows.Of(WM_KILLFOCUS)[0].window, first);
    EXPECT_EQ(windows.Of(WM_SETFOCUS)[0].window, second);
    DestroyWindow(second);
    // Destroying the focused child leaves no focus; neither its sibling nor its parent inherits
    // it.
    EXPECT_FALSE(GetFocus());
}

}  // namespace

namespace {

// The splash window's placement: topmost at its place, size unchanged, nothing repainted.
TEST(Windows, TopmostKeepsPlaceAndSize)
{
    RecordingWindows windows;
    const HWND splash = windows.Create(WS_POPUP | WS_BORDER | WS_VISIBLE);
    MoveWindow(splash, 100, 80, 200, 100, FALSE);
    RECT before, after;
    GetWindowRect(splash, &before);
    // Drains what creation and the move left in the queue, so that it cannot reach the log after
    // Clear.
    PumpAll();
    windows.Clear();
    // The zero size is ignored because of SWP_NOSIZE; without that flag the window would be
    // resized.
    EXPECT_TRUE(SetWindowPos(splash, HWND_TOPMOST, 100, 80, 0, 0, SWP_NOSIZE | SWP_NOREDRAW));
    GetWindowRect(splash, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_TRUE(GetWindowLong(splash, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(IsWindowVisible(splash));
    EXPECT_TRUE(windows.Of(WM_SIZE).empty());
}

TEST(Windows, ShowingATopLevelWindowActivatesIt)
{
    RecordingWindows windows;
    const HWND first = windows.Create();
    // Created hidden, so the first window stays active until the ShowWindow below.
    const HWND second = windows.Create(WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(GetActiveWindow(), first);
    windows.Clear();
    ShowWindow(second, SW_SHOWNORMAL);
    EXPECT_EQ(GetActiveWindow(), second);
    const auto activations = windows.Of(WM_ACTIVATE);
    // The old window learns that it is inactive before the new one learns that it is active.
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[0].window, first);
    EXPECT_EQ(activations[0].wparam, WA_INACTIVE);
    EXPECT_EQ(activations[1].window, second);
    EXPECT_EQ(activations[1].wparam, WA_ACTIVE);
    // SW_SHOWNA shows a window without activating it.
    ShowWindow(first, SW_SHOWNA);
    EXPECT_EQ(GetActiveWindow(), second);
}

// An activated window takes the focus (its default processing); when the active window is
// hidden its owner becomes active again, before a newer window; when the last goes, none is.
TEST(Windows, ActivationGivesTheFocusAndTheOwnerTakesItBack)
{
    RecordingWindows windows;
    const HWND frame = windows.Create();
    EXPECT_EQ(GetFocus(), frame);
    // Newer than the frame, so the return of activation below shows that ownership counts before
    // age.
    const HWND other = windows.Create();
    // Without WS_CHILD the frame given as parent becomes the popup's owner.
    const HWND popup = windows.Create(WS_POPUP | WS_CAPTION | WS_VISIBLE, frame);
    EXPECT_EQ(GetActiveWindow(), popup);
    EXPECT_EQ(GetFocus(), popup);
    windows.Clear();

    ShowWindow(popup, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(GetFocus(), frame);
    // Both activation messages come first; the focus moves afterwards, when the frame handles its
    // activation.
    EXPECT_EQ(windows.Sequence({WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS}),
              (std::vector<UINT>{WM_ACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS}));
    EXPECT_EQ(windows.Of(WM_ACTIVATE)[0].window, popup);
    EXPECT_EQ(windows.Of(WM_ACTIVATE)[1].window, frame);
    // The low word names the window that lost activation; the zero high word says that the frame
    // is not minimised.
    EXPECT_EQ(windows.Of(WM_ACTIVATE)[1].lparam, MAKELPARAM(popup.value, 0));

    // A press on a window of an inactive top-level window activates that one first.
    const HWND button = windows.Create(WS_CHILD | WS_VISIBLE, other, 1);
    automation::SendMouse(button, automation::MouseAction::Press, 2, 2, MK_LBUTTON, MK_LBUTTON);
    PumpAll();
    EXPECT_EQ(GetActiveWindow(), other);

    // The popup is still hidden, so the frame is the one left to activate.
    DestroyWindow(other);
    EXPECT_EQ(GetActiveWindow(), frame);
    windows.Clear();
    DestroyWindow(frame);
    EXPECT_FALSE(GetActiveWindow());
    EXPECT_FALSE(GetFocus());
    // With no window left to take over, the first activation message is still the frame's own
    // deactivation.
    EXPECT_EQ(windows.Of(WM_ACTIVATE).front().wparam, WA_INACTIVE);
}

}  // namespace
