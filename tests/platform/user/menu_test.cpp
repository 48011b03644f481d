/*
 * Checks how menus are built, searched and grayed, and what a window hears when a user works them.
 * The tests share one bar built by MakeMenuBar, attach it to a window of RecordingWindows where
 * messages matter, and play the user through the automation calls. What the window received is
 * then read back with Of. A chosen command is posted, so it shows up in the record only after
 * PumpAll.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/user/automation.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

using tolvarin::test::PumpAll;
using tolvarin::test::RecordingWindows;
namespace automation = platform::user::automation;

// A menu bar like the main frame's: "&File" (Open, separator, Exit) and "&Help" (About).
HMENU MakeMenuBar()
{
    // Each popup must exist before the bar does its MF_POPUP append, because the popup's handle
    // value takes the place of the command id there.
    const HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 24332, "&Open");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, 24310, "E&xit");
    const HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, 903, "&About");
    const HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, file.value, "&File");
    AppendMenu(bar, MF_POPUP, help.value, "&Help");
    return bar;
}

// The size passed on counts the terminating null and must not exceed the 64 bytes of the buffer.
// The buffer starts zeroed, so a lookup that writes nothing gives an empty string.
std::string Text(HMENU menu, UINT item, UINT flags, int size = 40)
{
    char buffer[64] = {};
    GetMenuString(menu, item, buffer, size, flags);
    return buffer;
}

TEST(Menus, ItemsByPositionAndByCommand)
{
    const HMENU bar = MakeMenuBar();
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(Text(bar, 0, MF_BYPOSITION), "&File");
    EXPECT_EQ(Text(bar, 24310, MF_BYCOMMAND), "E&xit");  // found inside the popup
    // A size of 3 leaves room for two characters and the null, so "E&xit" is cut to "E&".
    EXPECT_EQ(Text(bar, 24310, MF_BYCOMMAND, 3), "E&");
    const HMENU file = GetSubMenu(bar, 0);
    ASSERT_TRUE(file);
    // Open is a plain command, so it has no submenu to return.
    EXPECT_FALSE(GetSubMenu(file, 0));
    EXPECT_EQ(GetMenuItemID(file, 0), 24332);
    // The separator reports the id 0 it was appended with, while an entry that opens a popup has
    // no command id and reports 0xFFFF.
    EXPECT_EQ(GetMenuItemID(file, 1), 0);
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFF);

    // By position, the new item takes index 1 and pushes the separator to 2 and Exit to 3. By
    // command, Print then goes in front of Exit, giving Open 0, Save 1, separator 2, Print 3, Exit
    // 4; deleting Print leaves four items.
    InsertMenu(file, 1, MF_BYPOSITION | MF_STRING, 201, "&Save");
    EXPECT_EQ(GetMenuItemID(file, 1), 201);
    InsertMenu(file, 24310, MF_BYCOMMAND | MF_STRING, 203, "&Print");
    EXPECT_EQ(GetMenuItemID(file, 3), 203);
    EXPECT_EQ(GetMenuItemID(file, 4), 24310);
    EXPECT_TRUE(DeleteMenu(file, 203, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(file), 4);
    // An id found nowhere in the bar gives -1, which differs from both previous states, MF_ENABLED
    // and MF_GRAYED.
    EXPECT_EQ(EnableMenuItem(bar, 9999, MF_GRAYED), -1);
}

TEST(Menus, GrayingByCommandAndByPositionHoldsAgainstTheUser)
{
    RecordingWindows windows;
    const HWND frame = windows.Create();
    const HMENU bar = MakeMenuBar();
    SetMenu(frame, bar);
    EXPECT_EQ(GetMenu(frame), bar);
    PumpAll();

    // EnableMenuItem returns the state before the call, so the first graying reports MF_ENABLED.
    EXPECT_EQ(EnableMenuItem(bar, 24310, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(bar, 24310, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_FALSE(automation::ChooseMenuItem(frame, 0, 24310));
    EXPECT_TRUE(automation::ChooseMenuItem(frame, 0, 24332));

    // Graying the File entry itself blocks everything beneath it: Open is still enabled, yet it
    // can no longer be chosen.
    EXPECT_EQ(EnableMenuItem(bar, 0, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_FALSE(automation::ChooseMenuItem(frame, 0, 24332));
    // The popup and its items keep separate states. Enabling File again leaves Exit gray from the
    // earlier call, which is why the next line also gets MF_GRAYED back.
    EXPECT_EQ(EnableMenuItem(bar, 0, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(bar, 24310, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_TRUE(automation::ChooseMenuItem(frame, 0, 24310));

    // The two accepted choices are still queued here, so Clear drops only older records. The pump
    // then delivers exactly Open and Exit, and the two refused choices leave no WM_COMMAND.
    windows.Clear();
    PumpAll();
    const auto commands = windows.Of(WM_COMMAND);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].wparam, 24332);
    EXPECT_EQ(commands[1].wparam, 24310);
}

TEST(Menus, OpeningAPopupLetsTheWindowEnableItemsFirst)
{
    RecordingWindows windows;
    const HWND frame = windows.Create();
    const HMENU bar = MakeMenuBar();
    SetMenu(frame, bar);
    // Without MF_BYPOSITION the number is taken as a command id, and About is found through the
    // bar although it sits in the Help popup.
    EnableMenuItem(bar, 903, MF_GRAYED);
    // The program's command enabling: on WM_INITMENUPOPUP the About item becomes available.
    windows.handler = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        // The message carries the popup's handle in wparam. The choice succeeds only if this runs
        // before the item's gray state is looked at.
        if (m == WM_INITMENUPOPUP)
            EnableMenuItem(HMENU(WORD(wp)), 903, MF_ENABLED);
        return DefWindowProc(w, m, wp, lp);
    };
    EXPECT_TRUE(automation::ChooseMenuItem(frame, 1, 903));
    const auto opened = windows.Of(WM_INITMENUPOPUP);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].wparam, GetSubMenu(bar, 1).value);
    // The low word of lparam is the popup's position in the bar, 1 for Help.
    EXPECT_EQ(LOWORD(DWORD(opened[0].lparam)), 1);
}

// The client area starts below the menu bar, also after the window is shown normally again
// while it already is (as the movie player is when the main program asks it to play).
TEST(Menus, TheClientStaysBelowTheMenuBarWhenTheWindowIsShownAgain)
{
    RecordingWindows windows;
    const HWND frame = windows.Create(WS_OVERLAPPEDWINDOW);
    SetMenu(frame, MakeMenuBar());
    MoveWindow(frame, 0, 0, 600, 400, TRUE);
    ShowWindow(frame, SW_SHOW);
    PumpAll();
    // Measures from the window's top edge to its client origin, both in screen coordinates, so the
    // result does not depend on where the window stands.
    const auto client_top = [frame] {
        POINT origin{0, 0};
        ClientToScreen(frame, &origin);
        RECT outer;
        GetWindowRect(frame, &outer);
        return origin.y - outer.top;
    };
    const int below_menu = client_top();
    EXPECT_GT(below_menu, 10) << "the client starts under the menu bar";
    ShowWindow(frame, SW_SHOWNORMAL);
    PumpAll();
    EXPECT_EQ(client_top(), below_menu);
    DestroyWindow(frame);
}

TEST(Menus, AGrayedSystemCloseRefusesEveryClose)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    PumpAll();
    const HMENU system = GetSystemMenu(window, FALSE);
    ASSERT_TRUE(system);
    // Asking again must return the same menu; otherwise graying the handle held here would not
    // affect the window.
    EXPECT_EQ(GetSystemMenu(window, FALSE), system);
    EnableMenuItem(system, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);

    automation::ClickClose(window);
    PumpAll();
    // The click goes through the user's path; this sends the close command straight to the window,
    // and the gray item must stop that one too.
    SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(windows.Of(WM_CLOSE).empty());

    // Enabling the item again shows that the gray state alone held the window open, since the same
    // click now destroys it.
    EnableMenuItem(system, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    automation::ClickClose(window);
    PumpAll();
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace

namespace {

// The decorated frame's menu hints: the highlighted item's id and flags, then the closing
// notice (flags 0xFFFF, no menu).
TEST(Menus, HighlightingTellsTheItemAndClosingTellsTheEnd)
{
    RecordingWindows windows;
    const HWND frame = windows.Create();
    const HMENU bar = MakeMenuBar();
    SetMenu(frame, bar);
    EnableMenuItem(bar, 24310, MF_GRAYED);
    // Nothing is pumped after this call, so both notices must have reached the window by the time
    // it returns.
    ASSERT_TRUE(automation::HighlightMenuItem(frame, 0, 24310, true));
    const auto selects = windows.Of(WM_MENUSELECT);
    ASSERT_EQ(selects.size(), 2u);
    EXPECT_EQ(selects[0].wparam, 24310);
    // The mask leaves other flag bits free and requires only that the item is both gray and
    // highlighted.
    EXPECT_EQ(LOWORD(DWORD(selects[0].lparam)) & (MF_GRAYED | MF_HILITE), MF_GRAYED | MF_HILITE);
    EXPECT_EQ(HIWORD(DWORD(selects[0].lparam)), GetSubMenu(bar, 0).value);
    EXPECT_EQ(selects[1].wparam, 0);
    EXPECT_EQ(selects[1].lparam, MAKELPARAM(0xFFFF, 0));
}

}  // namespace
