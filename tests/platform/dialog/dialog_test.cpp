#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/controls/focus.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/resource/module_resources.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/platform/dialog/test_dialogs.h"
#include "tests/platform/user/recording_window.h"

namespace {

using namespace test_dialog;

HINSTANCE Module() { return platform::resource::ModuleInstance("DIALOG_TEST"); }

std::vector<int> commands;

// Records every command and ends the dialog on OK and Cancel.
BOOL RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message != WM_COMMAND)
        return FALSE;
    commands.push_back(wParam);
    if (wParam == IDOK || wParam == IDCANCEL)
        EndDialog(dialog, wParam);
    return TRUE;
}

class Dialogs : public testing::Test {
protected:
    void SetUp() override { commands.clear(); }
    void TearDown() override { platform::dialog::automation::SetModalDialogResponder({}); }
};

MSG KeyDown(HWND window, UINT key)
{
    MSG msg;
    msg.hwnd = window;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    msg.lParam = 1;
    return msg;
}

TEST_F(Dialogs, ATemplateLandsAtThePixelsItsDialogUnitsGive)
{
    const HWND dialog = CreateDialog(Module(), "sett", HWND(), RecordingProc);
    ASSERT_TRUE(dialog);
    // The base units: a quarter of the average character width and an eighth of the height.
    RECT unit{0, 0, 4, 8};
    MapDialogRect(dialog, &unit);
    EXPECT_GE(unit.right, 5);
    EXPECT_LE(unit.right, 8);
    EXPECT_GE(unit.bottom, 11);
    EXPECT_LE(unit.bottom, 16);
    const int bx = unit.right, by = unit.bottom;
    const auto px = [bx](int units) { return (units * bx + 2) / 4; };
    const auto py = [by](int units) { return (units * by + 4) / 8; };

    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, px(241));
    EXPECT_EQ(client.bottom, py(174));
    const struct {
        int id;
        int x, y, cx, cy;
    } controls[] = {{IDOK, 82, 142, 38, 25}, {kWidth, 37, 21, 27, 12}, {kMarkers, 152, 16, 38, 11},
                    {kFiles, 6, 40, 90, 68}};
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        const RECT rect = ControlRectInDialog(dialog, c.id);
        EXPECT_EQ(rect.left, px(c.x));
        EXPECT_EQ(rect.top, py(c.y));
        EXPECT_EQ(rect.right - rect.left, px(c.cx));
        EXPECT_EQ(rect.bottom - rect.top, py(c.cy));
    }
    char caption[32];
    GetWindowText(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, "VELKS Settings");
    DestroyWindow(dialog);
}

TEST_F(Dialogs, EnterPressesTheDefaultButtonAndEscCancels)
{
    const struct {
        UINT key;
        int default_id;  // 0: none set, IDOK is taken
        int result;
    } cases[] = {{VK_RETURN, 0, IDOK}, {VK_ESCAPE, 0, IDCANCEL}, {VK_RETURN, IDCANCEL, IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        commands.clear();
        platform::dialog::automation::SetModalDialogResponder([&c](HWND dialog) {
            if (c.default_id != 0)
                SendMessage(dialog, DM_SETDEFID, c.default_id, 0);
            // The key reaches the edit that has the focus, as a user's key does.
            PostMessage(GetDlgItem(dialog, kWidth), WM_KEYDOWN, c.key, 1);
        });
        EXPECT_EQ(DialogBox(Module(), 4, HWND(), RecordingProc), c.result);
        EXPECT_EQ(commands, std::vector<int>{c.result});
    }
}

// A modal dialog owned by a child window disables the child's top-level window, so the frame's
// menu and tool bar take no commands under the dialog; it is enabled again afterwards.
TEST_F(Dialogs, AModalDialogOwnedByAChildDisablesItsTopLevelWindow)
{
    tolvarin::test::RecordingWindows windows("ModalOwner");
    const HWND frame = windows.Create();
    const HWND child = windows.Create(WS_CHILD | WS_VISIBLE, frame, 1);
    bool frame_enabled = true;
    platform::dialog::automation::SetModalDialogResponder([&](HWND dialog) {
        frame_enabled = IsWindowEnabled(frame);
        PostMessage(GetDlgItem(dialog, kWidth), WM_KEYDOWN, VK_ESCAPE, 1);
    });
    EXPECT_EQ(DialogBox(Module(), 4, child, RecordingProc), IDCANCEL);
    EXPECT_FALSE(frame_enabled);
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_TRUE(IsWindowEnabled(child));
    DestroyWindow(frame);
}

TEST_F(Dialogs, TheTemplatesDefaultPushButtonIsTheDefault)
{
    // In "SETT" OK has the default style; a dialog whose default button is another one answers
    // Enter with that button's command.
    const HWND dialog = CreateDialog(Module(), "SETT", HWND(), RecordingProc);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(SendMessage(dialog, DM_GETDEFID, 0, 0))), IDOK);
    DestroyWindow(dialog);

    platform::resource::RegisterDialog("DIALOG_TEST", {"EXIT"}, platform::resource::DialogTemplate{
        .style = WS_POPUP, .cx = 100, .cy = 40,
        .controls = {platform::resource::DialogControl{"BUTTON", "Go", 251, 5, 5, 40, 14, BS_PUSHBUTTON},
                     platform::resource::DialogControl{"BUTTON", "Exit", 253, 50, 5, 40, 14, 0x2000 | BS_DEFPUSHBUTTON}}});
    platform::dialog::automation::SetModalDialogResponder([](HWND exit_dialog) {
        PostMessage(exit_dialog, WM_KEYDOWN, VK_RETURN, 1);
        PostMessage(exit_dialog, WM_KEYDOWN, VK_ESCAPE, 1);
    });
    EXPECT_EQ(DialogBox(Module(), "EXIT", HWND(), RecordingProc), IDCANCEL);
    EXPECT_EQ(commands, (std::vector<int>{253, IDCANCEL}));
}

TEST_F(Dialogs, TabVisitsTabStopsInTemplateOrderAndArrowsStayInTheGroup)
{
    const HWND dialog = CreateDialog(Module(), "SETT", HWND(), RecordingProc);
    ASSERT_TRUE(dialog);
    const auto control = [dialog](int id) { return GetDlgItem(dialog, id); };
    // Forward from OK: Cancel, then the first edit (the static has no tab stop).
    EXPECT_EQ(GetNextDlgTabItem(dialog, control(IDOK), FALSE), control(IDCANCEL));
    EXPECT_EQ(GetNextDlgTabItem(dialog, control(IDCANCEL), FALSE), control(kWidth));
    EXPECT_EQ(GetNextDlgTabItem(dialog, control(kWidth), TRUE), control(IDCANCEL));
    // The second radio button has no tab stop: Tab goes from the first to the list of methods.
    EXPECT_EQ(GetNextDlgTabItem(dialog, control(kByColour), FALSE), control(kMethod));
    EXPECT_EQ(GetNextDlgTabItem(dialog, control(kFiles), FALSE), control(IDOK));  // wraps

    // An arrow key moves within the radio group and checks the automatic radio button.
    SetFocus(control(kByColour));
    CheckDlgButton(dialog, kByColour, BST_CHECKED);
    MSG msg = KeyDown(control(kByColour), VK_DOWN);
    EXPECT_TRUE(IsDialogMessage(dialog, &msg));
    EXPECT_EQ(platform::controls::FocusedControl(), control(kByBrightness));
    EXPECT_EQ(IsDlgButtonChecked(dialog, kByBrightness), 1u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kByColour), 0u);
    MSG again = KeyDown(control(kByBrightness), VK_DOWN);
    IsDialogMessage(dialog, &again);  // the group has two members: back to the first
    EXPECT_EQ(platform::controls::FocusedControl(), control(kByColour));

    MSG tab = KeyDown(control(kByColour), VK_TAB);
    IsDialogMessage(dialog, &tab);
    EXPECT_EQ(platform::controls::FocusedControl(), control(kMethod));
    DestroyWindow(dialog);
}

// The edit's selection as EM_GETSEL reports it: {start, end}.
std::pair<int, int> Selection(HWND dialog, int id)
{
    const auto selection = static_cast<DWORD>(SendDlgItemMessage(dialog, id, EM_GETSEL, 0, 0));
    return {LOWORD(selection), HIWORD(selection)};
}

TEST_F(Dialogs, AnEditTheDialogGivesTheFocusToHasItsTextSelected)
{
    const HWND dialog = CreateDialog(Module(), "SIZE", HWND(), RecordingProc);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(platform::controls::FocusedControl(), GetDlgItem(dialog, kWidth));
    EXPECT_EQ(Selection(dialog, kWidth), std::make_pair(0, 3)) << "opening the dialog selects the first edit's text";

    SetFocus(GetDlgItem(dialog, kHeight));
    EXPECT_EQ(Selection(dialog, kHeight).first, Selection(dialog, kHeight).second)
        << "the program's own SetFocus selects nothing";

    SendDlgItemMessage(dialog, kWidth, EM_SETSEL, 0, MAKELPARAM(1, 1));
    SetFocus(GetDlgItem(dialog, IDOK));
    MSG tab = KeyDown(GetDlgItem(dialog, IDOK), VK_TAB);
    IsDialogMessage(dialog, &tab);  // wraps to the first edit
    EXPECT_EQ(platform::controls::FocusedControl(), GetDlgItem(dialog, kWidth));
    EXPECT_EQ(Selection(dialog, kWidth), std::make_pair(0, 3)) << "Tab selects the edit's text";
    DestroyWindow(dialog);
}

// Alt with a marked letter: a text moves the focus to the control after it, a check box takes
// the focus and changes, a push button is pressed.
TEST_F(Dialogs, AltWithAMarkedLetterUsesTheControlItMarks)
{
    const HWND dialog = CreateDialog(Module(), "NAME", HWND(), RecordingProc);
    ASSERT_TRUE(dialog);
    const auto alt = [dialog](char letter) {
        MSG msg = KeyDown(platform::controls::FocusedControl(), 0);
        msg.message = WM_SYSCHAR;
        msg.wParam = static_cast<WPARAM>(letter);
        EXPECT_TRUE(IsDialogMessage(dialog, &msg));
        MSG posted;  // the clicks' notifications
        while (PeekMessage(&posted, HWND(), 0, 0, PM_REMOVE))
            DispatchMessage(&posted);
    };
    alt('k');
    EXPECT_EQ(platform::controls::FocusedControl(), GetDlgItem(dialog, kKeep));
    EXPECT_EQ(IsDlgButtonChecked(dialog, kKeep), 1u);
    alt('N');
    EXPECT_EQ(platform::controls::FocusedControl(), GetDlgItem(dialog, kName));
    EXPECT_EQ(SendDlgItemMessage(dialog, kName, EM_GETSEL, 0, 0), MAKELONG(0, 3));
    char name[8] = {};
    GetDlgItemText(dialog, kName, name, sizeof name);
    EXPECT_STREQ(name, "400");
    commands.clear();
    alt('o');
    EXPECT_EQ(commands, std::vector<int>{IDOK});
    DestroyWindow(dialog);
}

TEST_F(Dialogs, ItemTextsAndNumbers)
{
    const HWND dialog = CreateDialog(Module(), "SETT", HWND(), RecordingProc);
    ASSERT_TRUE(dialog);
    const struct {
        const char* text;
        BOOL is_signed;
        UINT value;
        BOOL translated;
    } cases[] = {
        {"400", FALSE, 400, TRUE},   {"  -12", TRUE, UINT(-12), TRUE}, {"+7", TRUE, 7, TRUE},
        {"12a", FALSE, 0, FALSE},    {"", FALSE, 0, FALSE},             {"70000", FALSE, 0, FALSE},
        {"-40000", TRUE, 0, FALSE},  {"-5", FALSE, 0, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetDlgItemText(dialog, kWidth, c.text);
        BOOL translated = !c.translated;
        EXPECT_EQ(GetDlgItemInt(dialog, kWidth, &translated, c.is_signed), c.value);
        EXPECT_EQ(translated, c.translated);
    }
    SetDlgItemInt(dialog, kHeight, UINT(-3), TRUE);
    char text[8];
    EXPECT_EQ(GetDlgItemText(dialog, kHeight, text, 3), 2);
    EXPECT_STREQ(text, "-3");
    SendDlgItemMessage(dialog, kHeight, EM_LIMITTEXT, 4, 0);
    SetDlgItemText(dialog, kHeight, "123456");
    EXPECT_EQ(GetDlgItemText(dialog, kHeight, text, sizeof text), 4);
    DestroyWindow(dialog);
}

}  // namespace
