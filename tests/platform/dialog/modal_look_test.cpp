// What a modal box or dialog does to the windows behind it: the window it disables refuses the
// user's input but keeps its look (a dialog's labels, a frame's menu bar), a control the program
// disables itself draws greyed, and when a modal dialog ends the window that was active when it
// opened is active again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/resource/module_resources.h"
#include "platform/user/automation.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/platform/dialog/test_dialogs.h"
#include "tests/platform/user/recording_window.h"

namespace {

using namespace test_dialog;
namespace automation = platform::user::automation;
using tolvarin::test::PumpAll;
using tolvarin::test::RecordingWindows;

constexpr UINT kWhileTheBoxIsOpen = WM_USER + 12;

HINSTANCE Module() { return platform::resource::ModuleInstance("DIALOG_TEST"); }

BOOL QuietProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL))
        EndDialog(dialog, int(wParam));
    return message == WM_INITDIALOG;
}

// A part of a window's picture, row by row.
std::vector<std::uint32_t> Pixels(HWND window, const RECT& part)
{
    const platform::gdi::RgbSurface shot = automation::Screenshot(window);
    std::vector<std::uint32_t> pixels;
    for (int y = part.top; y < part.bottom && y < shot.Height(); ++y)
        for (int x = part.left; x < part.right && x < shot.Width(); ++x)
            pixels.push_back(shot.Pixel(x, y));
    return pixels;
}

// The menu bar's strip at the top of a frame's picture.
RECT MenuBarOf(HWND frame)
{
    RECT client;
    GetClientRect(frame, &client);
    const platform::gdi::RgbSurface shot = automation::Screenshot(frame);
    return {0, 0, static_cast<std::int16_t>(shot.Width()), static_cast<std::int16_t>(shot.Height() - client.bottom)};
}

class ModalLook : public testing::Test {
protected:
    void SetUp() override
    {
        const HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Open...");
        const HMENU bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, file.value, "&File");
        AppendMenu(bar, MF_STRING, 101, "&Help");
        frame = windows.Create();
        SetMenu(frame, bar);
        dialog = CreateDialog(Module(), 4, frame, QuietProc);
        PumpAll();  // the menu bar shows
        windows.handler = [this](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == kWhileTheBoxIsOpen) {
                while_open();
                automation::PressOpenBoxButton(IDOK);
                return 0;
            }
            return DefWindowProc(w, m, wp, lp);
        };
    }

    void TearDown() override
    {
        DestroyWindow(dialog);
        DestroyWindow(frame);
    }

    // Shows a real box owned by the window and runs the step while it waits for its answer.
    void WhileABoxIsOpen(HWND owner, std::function<void()> step)
    {
        while_open = std::move(step);
        PostMessage(frame, kWhileTheBoxIsOpen, 0, 0);
        MessageBox(owner, "Specified file does not exist", "Error", MB_OK | MB_ICONEXCLAMATION);
    }

    RecordingWindows windows{"ModalLookFrame"};
    HWND frame;
    HWND dialog;
    std::function<void()> while_open;
};

TEST_F(ModalLook, TheWindowABoxDisablesKeepsItsLook)
{
    struct Case {
        const char* what;
        HWND owner;
        HWND shown;
        RECT part;
    };
    const Case cases[] = {
        {"the dialog's label", dialog, dialog, ControlRectInDialog(dialog, kLabel)},
        {"the frame's menu bar", frame, frame, MenuBarOf(frame)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint32_t> before = Pixels(c.shown, c.part);
        ASSERT_FALSE(before.empty());
        std::vector<std::uint32_t> during;
        bool disabled = false;
        WhileABoxIsOpen(c.owner, [&] {
            disabled = !IsWindowEnabled(c.owner);
            during = Pixels(c.shown, c.part);
        });
        EXPECT_TRUE(disabled);
        EXPECT_EQ(during, before) << "the disabled window drew greyed";
    }
}

TEST_F(ModalLook, AControlTheProgramDisablesDrawsGreyed)
{
    const RECT label = ControlRectInDialog(dialog, kLabel);
    const std::vector<std::uint32_t> enabled = Pixels(dialog, label);
    EnableWindow(GetDlgItem(dialog, kLabel), FALSE);
    EXPECT_NE(Pixels(dialog, label), enabled);
    // A box over the dialog leaves it greyed as it was.
    std::vector<std::uint32_t> greyed = Pixels(dialog, label), during;
    WhileABoxIsOpen(dialog, [&] { during = Pixels(dialog, label); });
    EXPECT_EQ(during, greyed);
    EnableWindow(GetDlgItem(dialog, kLabel), TRUE);
    EXPECT_EQ(Pixels(dialog, label), enabled);
}

// Keys typed into the dialog's edit while a box disables the dialog do not reach it; once the
// box has gone they do.
TEST_F(ModalLook, TheWindowABoxDisablesRefusesInput)
{
    const HWND edit = GetDlgItem(dialog, kWidth);
    SetWindowText(edit, "");
    const auto type = [edit](int key) {
        automation::SendKey(edit, key, true);
        automation::SendKey(edit, key, false);
    };
    WhileABoxIsOpen(dialog, [&] { type('7'); });
    PumpAll();
    char text[16] = {};
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "");
    type('7');
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "7");
}

// A dialog opened without an owner while a window is active gives that window the activation
// back, not the window made last.
TEST_F(ModalLook, AModalDialogGivesTheActivationBackToTheWindowActiveWhenItOpened)
{
    const HWND made_later = windows.Create();
    SetActiveWindow(frame);
    platform::dialog::automation::SetModalDialogResponder(
        [](HWND opened) { PostMessage(opened, WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(DialogBox(Module(), 4, nullptr, QuietProc), IDOK);
    platform::dialog::automation::SetModalDialogResponder({});
    EXPECT_EQ(GetActiveWindow(), frame);
    DestroyWindow(made_later);
}

}  // namespace
