/*
 * Exercises the buttons, list box and drop-down list of the SETT dialog with messages and
 * simulated clicks. The fixture opens a new dialog for each test, and its dialog procedure appends
 * every WM_COMMAND to a shared vector that the tests compare with what they did. Button clicks
 * post their notifications, so the queue must be pumped before the vector is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/resource/module_resources.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/platform/dialog/test_dialogs.h"

namespace {

using namespace test_dialog;

// At namespace scope because the dialog procedure is a plain function without access to the
// fixture. SetUp clears it before creating the dialog.
std::vector<std::pair<int, int>> notifications;  // control id, code

// WM_COMMAND has the 16-bit layout here: wParam is the control id and the high word of lParam the
// notification code.
BOOL NotificationProc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        notifications.emplace_back(wParam, HIWORD(static_cast<DWORD>(lParam)));
    return message == WM_COMMAND || message == WM_INITDIALOG;
}

class Controls : public testing::Test {
protected:
    void SetUp() override
    {
        notifications.clear();
        dialog = CreateDialog(platform::resource::ModuleInstance("DIALOG_TEST"), "SETT", HWND(), NotificationProc);
        ASSERT_TRUE(dialog);
    }
    void TearDown() override { DestroyWindow(dialog); }

    // A user's click on a button, through its Qt widget; then the posted notifications.
    void Click(int id)
    {
        ASSERT_TRUE(platform::dialog::automation::ClickControl(GetDlgItem(dialog, id)));
        Pump();
    }
    // The null window takes messages for all of the thread's windows, and PeekMessage ends the
    // loop on an empty queue where GetMessage would wait.
    void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    // The text pointer travels in lParam. LB_GETTEXT writes through it despite the const, so that
    // message needs a writable buffer large enough for the entry.
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, const char* text = nullptr)
    {
        return SendDlgItemMessage(dialog, id, message, wParam, reinterpret_cast<LPARAM>(text));
    }

    HWND dialog;
};

TEST_F(Controls, AutomaticButtonsChangeTheirStateWhenClickedOthersWait)
{
    Click(kMarkers);                                // automatic check box
    EXPECT_EQ(IsDlgButtonChecked(dialog, kMarkers), 1u);
    Click(kUseBitmap);                              // plain check box: only the notification
    EXPECT_EQ(IsDlgButtonChecked(dialog, kUseBitmap), 0u);
    CheckDlgButton(dialog, kUseBitmap, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kUseBitmap), 1u);

    CheckRadioButton(dialog, kByColour, kByBrightness, kByColour);
    Click(kByBrightness);                           // the group's other radio button clears
    EXPECT_EQ(IsDlgButtonChecked(dialog, kByBrightness), 1u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kByColour), 0u);
    // Setting one radio button by message does not touch the other.
    CheckDlgButton(dialog, kByColour, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kByBrightness), 1u);

    // Three clicks give three entries in order; the state changes made by CheckDlgButton and
    // CheckRadioButton add none.
    const std::vector<std::pair<int, int>> expected{
        {kMarkers, BN_CLICKED}, {kUseBitmap, BN_CLICKED}, {kByBrightness, BN_CLICKED}};
    EXPECT_EQ(notifications, expected);
}

TEST_F(Controls, ListBoxesSortFindByPrefixWithoutCaseAndOpenOnDoubleClick)
{
    for (const char* name : {"pat10.gif", "FRAME1.BMP", "Alpha.pcx", "frame2.bmp"})
        Send(kFiles, LB_ADDSTRING, 0, name);
    char text[32];
    const std::vector<std::string> sorted{"Alpha.pcx", "FRAME1.BMP", "frame2.bmp", "pat10.gif"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Send(kFiles, LB_GETTEXT, i, text), LRESULT(sorted[i].size()));
        EXPECT_EQ(text, sorted[i]);
    }
    // A search begins after the start entry and wraps round: from 2, "frame" tries 3, then 0, then
    // finds 1. A start of -1 begins at the top.
    const struct {
        int start;
        const char* prefix;
        LRESULT found;
    } searches[] = {{-1, "frame", 1}, {1, "FRAME", 2}, {2, "frame", 1}, {-1, "PAT1", 3}, {-1, "beta", LB_ERR}};
    for (const auto& s : searches) {
        SCOPED_TRACE(s.prefix);
        EXPECT_EQ(Send(kFiles, LB_FINDSTRING, static_cast<WPARAM>(s.start), s.prefix), s.found);
    }
    EXPECT_EQ(Send(kFiles, LB_SELECTSTRING, WPARAM(-1), "FRAME2"), 2);
    EXPECT_EQ(Send(kFiles, LB_SELECTSTRING, WPARAM(-1), "zzz"), LB_ERR);
    EXPECT_EQ(Send(kFiles, LB_GETCURSEL), 2);  // unchanged by the failed search
    EXPECT_TRUE(notifications.empty());        // messages the program sends notify nobody

    // A double click sent at the third entry's row selects it and tells the dialog at once.
    const int height = static_cast<int>(Send(kFiles, LB_GETITEMHEIGHT));
    ASSERT_GT(height, 0);
    // Counting from zero, row 3 begins at 3 * height, and the 2 puts the point just inside it. The
    // message is sent, not posted, so no Pump is needed before the checks.
    SendDlgItemMessage(dialog, kFiles, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 3 * height + 2));
    EXPECT_EQ(Send(kFiles, LB_GETCURSEL), 3);
    EXPECT_EQ(notifications, (std::vector<std::pair<int, int>>{{kFiles, LBN_DBLCLK}}));

    Send(kFiles, LB_RESETCONTENT);
    EXPECT_EQ(Send(kFiles, LB_GETCOUNT), 0);
    EXPECT_EQ(Send(kFiles, LB_GETCURSEL), LB_ERR);
}

TEST_F(Controls, DropDownListsSelectByPositionAndOutOfRangeSelectsNothing)
{
    for (const char* method : {"Left-To-Right", "Orvenil", "Tashkel"})
        Send(kMethod, CB_ADDSTRING, 0, method);
    EXPECT_EQ(Send(kMethod, CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(Send(kMethod, CB_SETCURSEL, 1), 1);
    EXPECT_EQ(Send(kMethod, CB_GETCURSEL), 1);
    char text[32];
    EXPECT_EQ(GetDlgItemText(dialog, kMethod, text, sizeof text), 7);
    EXPECT_STREQ(text, "Orvenil");  // not sorted: the order of adding
    // The valid positions are 0 to 2. Position 3 fails and also clears the earlier selection,
    // unlike the failed LB_SELECTSTRING, which keeps it.
    EXPECT_EQ(Send(kMethod, CB_SETCURSEL, 3), CB_ERR);
    EXPECT_EQ(Send(kMethod, CB_GETCURSEL), CB_ERR);
    Send(kMethod, CB_RESETCONTENT);
    EXPECT_EQ(Send(kMethod, CB_GETCOUNT), 0);
}

}  // namespace
