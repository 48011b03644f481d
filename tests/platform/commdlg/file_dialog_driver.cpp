/*
 * Plays a user's actions on a dialog by sending messages to it and its controls, and reads back
 * what they show. Setting a selection by message raises no notification, so Choose sends one
 * itself through Notify, which TypeAndOk also uses to press OK. DoubleClick instead sends a mouse
 * message and lets the list box react.
 */
#include "tests/platform/commdlg/file_dialog_driver.h"

#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace test_file_dialog {

namespace {

// The window class decides, so callers can pass a list or a combo box by id alone.
bool IsCombo(HWND dialog, int id)
{
    char class_name[16] = {};
    GetClassName(GetDlgItem(dialog, id), class_name, sizeof class_name);
    return std::string(class_name) == "COMBOBOX";
}

}  // namespace

void TypeAndOk(HWND dialog, const std::string& text)
{
    SetDlgItemText(dialog, 1152, text.c_str());
    Notify(dialog, IDOK, BN_CLICKED);
}

void Notify(HWND dialog, int id, WORD code)
{
    // The id travels in wParam; lParam holds the control's handle in its low word and the code in
    // its high word.
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(GetDlgItem(dialog, id).value, code));
}

void Choose(HWND dialog, int id, int index)
{
    const bool combo = IsCombo(dialog, id);
    SendDlgItemMessage(dialog, id, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Notify(dialog, id, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
}

void DoubleClick(HWND dialog, int id, int index)
{
    const LRESULT height = SendDlgItemMessage(dialog, id, LB_GETITEMHEIGHT, 0, 0);
    const LRESULT top = SendDlgItemMessage(dialog, id, LB_GETTOPINDEX, 0, 0);
    // Rows count from the first visible one: index 3 with top 2 and height 16 gives y = 18. The
    // entry must be in view.
    const int y = static_cast<int>((index - top) * height + 2);
    SendDlgItemMessage(dialog, id, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, static_cast<WORD>(y)));
}

std::string ItemText(HWND dialog, int id)
{
    char text[512] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

std::vector<std::string> ListEntries(HWND dialog, int id)
{
    const bool combo = IsCombo(dialog, id);
    std::vector<std::string> entries;
    const LRESULT count = SendDlgItemMessage(dialog, id, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        char text[512] = {};
        SendDlgItemMessage(dialog, id, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index),
                           reinterpret_cast<LPARAM>(text));
        entries.emplace_back(text);
    }
    return entries;
}

int ListSelection(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessage(dialog, id, LB_GETCURSEL, 0, 0));
}

int ComboSelection(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0));
}

}  // namespace test_file_dialog
