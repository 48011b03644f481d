#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/user/automation.h"
#include "platform/user/mdi.h"
#include "platform/user/input.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

using tolvarin::test::PumpAll;
using tolvarin::test::RecordingWindows;

constexpr UINT kFirstChild = 100;
HWND frame_client;

LRESULT FrameProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefFrameProc(window, frame_client, message, wparam, lparam);
}

// A frame with a "&Window" popup and an MDI client; children are recording windows.
class Mdi : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS record;
        record.lpfnWndProc = FrameProcedure;
        record.lpszClassName = "Frame";
        RegisterClass(&record);
        window_menu = CreatePopupMenu();
        AppendMenu(window_menu, MF_STRING, 24361, "&Cascade");
        AppendMenu(window_menu, MF_STRING, 24362, "&Tile");
        const HMENU bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, window_menu.value, "&Window");
        frame = CreateWindow("Frame", "Tolvarin 3.5", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, bar,
                             nullptr, nullptr);
        CLIENTCREATESTRUCT create{window_menu, kFirstChild};
        frame_client = client = CreateWindow(MDICLIENT_CLASS, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 40,
                                             600, 400, frame, HMENU(WORD(1)), nullptr, &create);
        children.handler = DefMDIChildProc;
    }

    HWND Child(const char* title, DWORD style = 0, int cx = 208, int cy = 127)
    {
        MDICREATESTRUCT create;
        create.szClass = children.class_name;
        create.szTitle = title;
        create.x = 10;
        create.y = 10;
        create.cx = cx;
        create.cy = cy;
        create.style = style;
        return HWND(WORD(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create))));
    }

    HWND Active() { return HWND(LOWORD(DWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)))); }

    // The children from the active one on, following the client's order, as the frame's
    // shut-down walks them.
    std::vector<HWND> ZOrder()
    {
        std::vector<HWND> order;
        for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            order.push_back(h);
        return order;
    }

    std::vector<std::string> WindowList()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < GetMenuItemCount(window_menu); ++i) {
            char text[64] = {};
            GetMenuString(window_menu, UINT(i), text, sizeof text, MF_BYPOSITION);
            const bool checked = GetMenuState(window_menu, UINT(i), MF_BYPOSITION) & MF_CHECKED;
            texts.push_back(std::string(text) + (checked ? " *" : ""));
        }
        return texts;
    }

    RecordingWindows children{"MdiChild"};
    HMENU window_menu;
    HWND frame;
    HWND client;
};

TEST_F(Mdi, AChildsOuterSizeIncludesItsFrame)
{
    const HWND child = Child("Picture");
    RECT outer, inner;
    GetWindowRect(child, &outer);
    GetClientRect(child, &inner);
    EXPECT_EQ(outer.right - outer.left, 208);
    EXPECT_EQ(outer.bottom - outer.top, 127);
    EXPECT_EQ(inner.right, 200);
    EXPECT_EQ(inner.bottom, 100);
    EXPECT_EQ(GetParent(child), client);
    EXPECT_EQ(GetParent(client), frame);
}

// Children placed by default step down and right by a caption from the one before, so none
// hides another, and start again at the top left past half the client's height (400 / 2 / 27
// gives 7 places); a child with a place keeps it.
TEST_F(Mdi, DefaultPlacesStepByACaptionAndWrap)
{
    const auto place_of = [&](HWND child) {
        RECT outer;
        GetWindowRect(child, &outer);
        POINT corner{outer.left, outer.top};
        ScreenToClient(client, &corner);
        return std::pair<int, int>(corner.x, corner.y);
    };
    EXPECT_EQ(place_of(Child("Placed")), (std::pair<int, int>(10, 10)));
    for (const int expected : {27, 54, 81, 108, 135, 162, 0, 27}) {
        MDICREATESTRUCT create;
        create.szClass = children.class_name;
        create.szTitle = "Default";
        create.x = create.y = CW_USEDEFAULT;
        create.cx = 208;
        create.cy = 127;
        const HWND child = HWND(WORD(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create))));
        EXPECT_EQ(place_of(child), (std::pair<int, int>(expected, expected)));
    }
}

TEST_F(Mdi, ActivationOrderAndTheWalkFromTheActiveChild)
{
    const HWND a = Child("A");
    const HWND b = Child("B");
    const HWND c = Child("C");
    EXPECT_EQ(Active(), c);
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{c, b, a}));

    children.Clear();
    SendMessage(client, WM_MDIACTIVATE, a.value, 0);
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{a, c, b}));
    const auto told = children.Of(WM_MDIACTIVATE);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].window, c);
    EXPECT_EQ(told[0].wparam, 0);
    EXPECT_EQ(told[1].window, a);
    EXPECT_EQ(told[1].wparam, 1);
    EXPECT_EQ(told[1].lparam, MAKELPARAM(a.value, c.value));

    SendMessage(client, WM_MDINEXT, 0, 0);
    EXPECT_EQ(Active(), c);

    // A child sent WM_ACTIVATE (active) comes to the front as the active child; inactive does nothing.
    SendMessage(b, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(ZOrder().front(), b);
    SendMessage(c, WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(Active(), b);
    SendMessage(client, WM_MDIACTIVATE, c.value, 0);

    // Closing the active child activates the next one.
    SendMessage(c, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(c));
    EXPECT_TRUE(Active() == a || Active() == b);
}

TEST_F(Mdi, TheWindowMenuListsTheChildrenAndActivatesThem)
{
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"&Cascade", "&Tile"}));
    const HWND a = Child("Round Crater");
    const HWND b = Child("Spiral Lanes 4");
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"&Cascade", "&Tile", "", "&1 Round Crater",
                                                       "&2 Spiral Lanes 4 *"}));
    EXPECT_TRUE(platform::user::automation::ChooseMenuItem(frame, 0, kFirstChild));
    PumpAll();
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(WindowList().back(), "&2 Spiral Lanes 4");

    SetWindowText(b, "Tree.bmp (200 x 100 x 256 RGB)");
    EXPECT_EQ(WindowList().back(), "&2 Tree.bmp (200 x 100 x 256 RGB)");
    DestroyWindow(a);
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"&Cascade", "&Tile", "", "&1 Tree.bmp (200 x 100 x 256 RGB) *"}));
    DestroyWindow(b);
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"&Cascade", "&Tile"}));
}

TEST_F(Mdi, MaximiseCascadeAndTile)
{
    const HWND a = Child("A");
    SendMessage(client, WM_MDIMAXIMIZE, a.value, 0);
    EXPECT_TRUE(IsZoomed(a));
    HWND b = Child("B");
    EXPECT_TRUE(IsZoomed(b));  // a child made while the active one is maximised is maximised too
    RECT area, maximised;
    GetClientRect(client, &area);
    GetClientRect(b, &maximised);
    EXPECT_LE(maximised.right, area.right);
    EXPECT_GT(maximised.right, area.right / 2);

    children.Clear();
    SendMessage(client, WM_MDICASCADE, 0, 0);
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_FALSE(IsZoomed(b));
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    EXPECT_NE(ra.left, rb.left);
    EXPECT_FALSE(children.Of(WM_SIZE).empty());
    // One size for both, reaching the client's far corner from the active child's step, which
    // lies below and right of the other's.
    EXPECT_GT(rb.left, ra.left);
    EXPECT_GT(rb.top, ra.top);
    EXPECT_EQ(rb.right - rb.left, ra.right - ra.left);
    EXPECT_EQ(rb.bottom - rb.top, ra.bottom - ra.top);
    EXPECT_GT(rb.right - rb.left, area.right / 2) << "cascaded children shrank";
    EXPECT_GT(rb.bottom - rb.top, area.bottom / 2) << "cascaded children shrank";

    SendMessage(client, WM_MDIMAXIMIZE, b.value, 0);
    DestroyWindow(b);
    EXPECT_EQ(Active(), a);
    EXPECT_TRUE(IsZoomed(a));  // the next child takes over maximised
    const HWND c = Child("C", 0);
    SendMessage(client, WM_MDITILE, 0, 0);
    b = c;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    EXPECT_TRUE(ra.left != rb.left || ra.top != rb.top);
}

// Tile lays the children that are not icons side by side over the client, none over another;
// with icons, it leaves their row at the client's bottom free.
TEST_F(Mdi, TileLeavesTheRowOfIconsFree)
{
    const auto place_of = [](HWND window) {
        RECT outer;
        GetWindowRect(window, &outer);
        return outer;
    };
    const auto overlap = [](const RECT& a, const RECT& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    RECT area;  // the client area, on the screen
    GetClientRect(client, &area);
    POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
    ClientToScreen(client, &corners[0]);
    ClientToScreen(client, &corners[1]);
    area = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    for (const int icons : {0, 3}) {
        SCOPED_TRACE(icons);
        std::vector<HWND> made;
        for (const char* title : {"A", "B", "C", "D", "E", "F", "G"})
            made.push_back(Child(title));
        for (int i = 0; i < icons; ++i)
            ShowWindow(made[std::size_t(i)], SW_MINIMIZE);
        PumpAll();
        SendMessage(client, WM_MDITILE, 0, 0);
        PumpAll();

        std::vector<RECT> iconic, tiled;
        for (HWND child : made)
            (IsIconic(child) ? iconic : tiled).push_back(place_of(child));
        ASSERT_EQ(iconic.size(), std::size_t(icons));
        int lowest = 0;
        for (std::size_t i = 0; i < tiled.size(); ++i) {
            const RECT& r = tiled[i];
            EXPECT_GE(r.left, area.left);
            EXPECT_GE(r.top, area.top);
            EXPECT_LE(r.right, area.right);
            lowest = std::max(lowest, int(r.bottom));
            for (const RECT& icon : iconic)
                EXPECT_FALSE(overlap(r, icon)) << "a tiled window covers an icon";
            for (std::size_t j = i + 1; j < tiled.size(); ++j)
                EXPECT_FALSE(overlap(r, tiled[j])) << "tiled windows overlap";
        }
        int icon_top = area.bottom;
        for (const RECT& icon : iconic) {
            EXPECT_EQ(icon.bottom, area.bottom) << "the icons stand in a row at the bottom";
            icon_top = std::min(icon_top, int(icon.top));
        }
        EXPECT_EQ(lowest, icon_top) << "the tiled windows reach down to the icons, or the bottom";
        for (HWND child : made)
            DestroyWindow(child);
    }
}

}  // namespace

namespace {

// The picture window's kind of child: scroll bars that show once they have a range, take their
// room from the client area, and report the user's actions while the program moves them.
// A client made with scroll bars shows them when a child reaches past its edges, so a user can
// bring the child's far part and caption buttons into view; without the styles it shows none.
TEST_F(Mdi, AClientWithScrollBarsShowsThemForAChildPastItsEdges)
{
    for (const bool scrolls : {false, true}) {
        SCOPED_TRACE(scrolls);
        CLIENTCREATESTRUCT create{window_menu, kFirstChild};
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | (scrolls ? WS_HSCROLL | WS_VSCROLL : 0);
        client = CreateWindow(MDICLIENT_CLASS, nullptr, style, 0, 40, 600, 400, frame, HMENU(WORD(2)), nullptr, &create);
        Child("Big", 0, 1000, 800);
        PumpAll();
        RECT area;
        GetClientRect(client, &area);
        const std::uint32_t inside = platform::user::automation::ShownPixel(client, area.right / 2, area.bottom / 2);
        const std::uint32_t bottom = platform::user::automation::ShownPixel(client, area.right / 2, area.bottom - 4);
        EXPECT_EQ(bottom != inside, scrolls) << "the bottom strip shows the child, not a scroll bar";
        DestroyWindow(client);
    }
    client = frame_client;
}

TEST_F(Mdi, ScrollBarsShowWithARangeAndLeaveThePositionToTheProgram)
{
    const HWND child = Child("Picture", WS_HSCROLL | WS_VSCROLL, 208, 127);
    RECT client;
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 200);

    children.Clear();
    SetScrollRange(child, SB_VERT, 0, 50, TRUE);
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 200 - 17);
    ASSERT_FALSE(children.Of(WM_SIZE).empty());
    EXPECT_EQ(LOWORD(DWORD(children.Of(WM_SIZE).back().lparam)), 183);
    int minimum = -1, maximum = -1;
    GetScrollRange(child, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 50);

    EXPECT_EQ(SetScrollPos(child, SB_VERT, 10, TRUE), 0);
    EXPECT_EQ(SetScrollPos(child, SB_VERT, 80, TRUE), 10);
    EXPECT_EQ(GetScrollPos(child, SB_VERT), 50);  // kept within the range

    SetScrollPos(child, SB_VERT, 10, TRUE);
    children.Clear();
    platform::user::automation::ScrollBarAction(child, SB_VERT, SB_LINEDOWN, 0);
    platform::user::automation::ScrollBarAction(child, SB_VERT, SB_THUMBPOSITION, 30);
    PumpAll();
    const auto scrolls = children.Of(WM_VSCROLL);
    ASSERT_GE(scrolls.size(), 3u);
    EXPECT_EQ(scrolls[0].wparam, SB_LINEDOWN);
    EXPECT_EQ(scrolls[scrolls.size() - 2].wparam, SB_THUMBPOSITION);
    EXPECT_EQ(LOWORD(DWORD(scrolls[scrolls.size() - 2].lparam)), 30);
    EXPECT_EQ(scrolls.back().wparam, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(child, SB_VERT), 10);  // the program has not moved it

    SetScrollRange(child, SB_VERT, 0, 0, TRUE);
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 200);
}

}  // namespace

namespace {

TEST_F(Mdi, OwnedWindowsGoWithTheirOwnerAndCtrlF4ClosesTheActiveChild)
{
    const HWND a = Child("A");
    const HWND b = Child("B");
    PumpAll();
    platform::user::automation::SendKey(b, VK_F1 + 3, true, MK_CONTROL);
    PumpAll();
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(Active(), a);

    // The same keys when they reach the program's loop: Ctrl+F4 while Ctrl is held, else nothing.
    MSG key;
    key.hwnd = a;
    key.message = WM_KEYDOWN;
    key.wParam = VK_F1 + 3;
    EXPECT_TRUE(TranslateMDISysAccel(client, &key));
    PumpAll();
    EXPECT_FALSE(IsWindow(a));  // closed by the posted SC_CLOSE
    const HWND c = Child("C");
    key.hwnd = c;
    platform::user::automation::SendKey(c, 'A', true, 0);
    PumpAll();
    EXPECT_FALSE(TranslateMDISysAccel(client, &key));

    const HWND owned = CreateWindow(children.class_name, "Owned", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, frame, nullptr,
                                    nullptr, nullptr);
    EXPECT_EQ(GetParent(owned), frame);
    DestroyWindow(frame);
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_FALSE(IsWindow(client));
}

}  // namespace

namespace {

// While work runs the main program grays Close: the child's close button is refused too.
TEST_F(Mdi, AGrayedCloseInTheChildsSystemMenuRefusesItsCloseButton)
{
    const HWND child = Child("Picture");
    const HMENU system = GetSystemMenu(child, FALSE);
    char text[32] = {};
    GetMenuString(system, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Close\tCtrl+F4");
    EnableMenuItem(system, SC_CLOSE, MF_GRAYED);
    platform::user::automation::ClickClose(child);
    PumpAll();
    EXPECT_TRUE(IsWindow(child));
    EnableMenuItem(system, SC_CLOSE, MF_ENABLED);
    platform::user::automation::ClickClose(child);
    PumpAll();
    EXPECT_FALSE(IsWindow(child));
}

}  // namespace
