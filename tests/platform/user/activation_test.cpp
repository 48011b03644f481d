// The activation the user gives a window survives the dialogs and boxes that come between: the
// focus set on a window of another top-level window activates that one before the focus moves,
// and an MDI child activated in the active frame takes the focus, so that a frame which keeps
// the focus it had gives it back to the child the user chose.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/user/automation.h"
#include "platform/user/mdi.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

namespace automation = platform::user::automation;
using tolvarin::test::PumpAll;
using tolvarin::test::RecordingWindows;

constexpr UINT kFirstChild = 100;
constexpr UINT kAnswerTheBox = WM_USER + 11;

TEST(Activation, FocusGoingIntoAnotherTopLevelWindowActivatesItFirst)
{
    RecordingWindows windows("FocusActivation");
    const HWND a = windows.Create();
    const HWND a_control = windows.Create(WS_CHILD | WS_VISIBLE, a, 1);
    const HWND b = windows.Create();
    const HWND b_control = windows.Create(WS_CHILD | WS_VISIBLE, b, 1);
    SetActiveWindow(a);
    SetFocus(a_control);
    HWND focus_as_a_went = nullptr;
    windows.handler = [&](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (w == a && m == WM_ACTIVATE && LOWORD(wp) == WA_INACTIVE)
            focus_as_a_went = GetFocus();
        return DefWindowProc(w, m, wp, lp);
    };

    EXPECT_EQ(SetFocus(b_control), a_control);
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(GetFocus(), b_control);
    EXPECT_EQ(focus_as_a_went, a_control) << "the window that lost the activation still had its focus";
    DestroyWindow(b);
    DestroyWindow(a);
}

HWND frame_client;
HWND remembered_focus;

// A frame that keeps the window which had the focus when it lost the activation and gives the
// focus back to it, as the programs' frames do.
LRESULT RememberingFrame(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_ACTIVATE && LOWORD(wparam) == WA_INACTIVE && IsChild(window, GetFocus()))
        remembered_focus = GetFocus();
    if (message == WM_SETFOCUS && IsChild(window, remembered_focus)) {
        SetFocus(remembered_focus);
        return 0;
    }
    if (message == kAnswerTheBox) {
        automation::PressOpenBoxButton(IDOK);
        return 0;
    }
    return DefFrameProc(window, frame_client, message, wparam, lparam);
}

class MdiActivation : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS record;
        record.lpfnWndProc = RememberingFrame;
        record.lpszClassName = "RememberingFrame";
        RegisterClass(&record);
        remembered_focus = nullptr;
        window_menu = CreatePopupMenu();
        AppendMenu(window_menu, MF_STRING, 24361, "&Cascade");
        const HMENU bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, window_menu.value, "&Window");
        frame = CreateWindow("RememberingFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                             bar, nullptr, nullptr);
        CLIENTCREATESTRUCT create{window_menu, kFirstChild};
        frame_client = client = CreateWindow(MDICLIENT_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, frame,
                                             HMENU(WORD(1)), nullptr, &create);
        children.handler = DefMDIChildProc;
    }

    void TearDown() override { DestroyWindow(frame); }

    HWND Child(const char* title)
    {
        MDICREATESTRUCT create;
        create.szClass = children.class_name;
        create.szTitle = title;
        create.x = 10;
        create.y = 10;
        create.cx = 200;
        create.cy = 120;
        return HWND(WORD(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create))));
    }

    HWND Active() { return HWND(LOWORD(DWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)))); }

    RecordingWindows children{"ActivatedChild"};
    HMENU window_menu;
    HWND frame;
    HWND client;
};

// Each way the user activates the first of two children (the second is active): a click on its
// frame (a posted WM_MDIACTIVATE), its entry in the window menu, Ctrl+F6 in the active child.
TEST_F(MdiActivation, TheChildTheUserActivatesKeepsTheActivationThroughABox)
{
    const std::vector<std::pair<std::string, std::function<void(HWND, HWND)>>> ways = {
        {"click", [this](HWND first, HWND) { PostMessage(client, WM_MDIACTIVATE, first.value, 0); }},
        {"window menu", [this](HWND, HWND) { EXPECT_TRUE(automation::ChooseMenuItem(frame, 0, kFirstChild)); }},
        {"Ctrl+F6", [](HWND, HWND second) { PostMessage(second, WM_SYSCOMMAND, SC_NEXTWINDOW, 0); }},
    };
    for (const auto& [way, activate] : ways) {
        SCOPED_TRACE(way);
        const HWND first = Child("First");
        const HWND second = Child("Second");
        SetActiveWindow(frame);
        PumpAll();
        ASSERT_EQ(Active(), second);
        ASSERT_EQ(GetFocus(), second);

        activate(first, second);
        PumpAll();
        EXPECT_EQ(Active(), first);
        EXPECT_EQ(GetFocus(), first) << "the activated child has the focus";

        PostMessage(frame, kAnswerTheBox, 0, 0);
        MessageBox(frame, "Could not read GIF Extension", "GIF Error", MB_OK);
        PumpAll();
        EXPECT_EQ(GetActiveWindow(), frame);
        EXPECT_EQ(Active(), first) << "the box gave the activation back to another child";
        EXPECT_EQ(GetFocus(), first);
        DestroyWindow(second);
        DestroyWindow(first);
    }
}

}  // namespace
