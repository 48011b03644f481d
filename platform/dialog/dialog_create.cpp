// Making a dialog from its template: the dialog window at the template's place (in the owner's
// client coordinates) with the template's client size, then each control in template order
// with the dialog's font, then WM_INITDIALOG.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/controls/focus.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_create.h"
#include "platform/dialog/dialog_focus.h"
#include "platform/dialog/dialog_state.h"
#include "platform/dialog/dialog_units.h"
#include "platform/resource/module_resources.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace platform::dialog {

namespace {

// Sizes the dialog so that its client area has the given size.
void SetClientSize(HWND dialog, int width, int height)
{
    // The frame is measured on the real window as outer size minus client size. An outer 200 x 100
    // with a client area of 194 x 75 has a frame of 6 x 25, so a wanted client area of 200 x 100
    // needs an outer size of 206 x 125.
    RECT outer, client;
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &client);
    const int frame_width = (outer.right - outer.left) - (client.right - client.left);
    const int frame_height = (outer.bottom - outer.top) - (client.bottom - client.top);
    SetWindowPos(dialog, HWND(), 0, 0, width + frame_width, height + frame_height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CreateControl(HWND dialog, HINSTANCE instance, const resource::DialogControl& control, const DialogFont& font)
{
    const int x = UnitsToPixelsX(control.x, font.base_x), y = UnitsToPixelsY(control.y, font.base_y);
    const int cx = UnitsToPixelsX(control.cx, font.base_x), cy = UnitsToPixelsY(control.cy, font.base_y);
    // WS_CHILD and WS_VISIBLE are added whatever the template says. For a child window the menu
    // argument carries the control id, cut to 16 bits; GetDlgItem finds the control by it later.
    const HWND made = CreateWindowEx(0, control.class_name.c_str(), control.text.c_str(), WS_CHILD | WS_VISIBLE | control.style, x, y,
                                     cx, cy, dialog, HMENU(static_cast<WORD>(control.id)), instance, nullptr);
    if (!made)
        return made;
    // FALSE asks for no redraw: the dialog is still hidden while its controls are made.
    SendMessage(made, WM_SETFONT, font.font.value, FALSE);
    return made;
}

// Compares without regard to case and over the whole length: "Button" matches "BUTTON", "BUTTONS"
// does not. The casts to unsigned char are needed because toupper is undefined for negative values
// other than EOF.
bool SameName(const std::string& a, const char* b)
{
    return std::equal(a.begin(), a.end(), b, b + std::char_traits<char>::length(b), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// The template's default push button (low style bits 1 on a button class), else IDOK.
WORD DefaultButtonOf(const resource::DialogTemplate& dialog_template)
{
    // Only the low four style bits hold the button's kind, so the other style bits are masked off
    // before the comparison: 0x50010001 gives 1. The first match in template order wins.
    for (const resource::DialogControl& control : dialog_template.controls) {
        const bool button = SameName(control.class_name, "BUTTON") || SameName(control.class_name, "BorBtn");
        if (button && (control.style & 0x0F) == BS_DEFPUSHBUTTON)
            return static_cast<WORD>(control.id);
    }
    return IDOK;
}

}  // namespace

// The order of steps matters: the window first, then its state, its client size and font, the
// controls, and WM_INITDIALOG last, so that the procedure finds all controls in place. Messages
// sent while CreateWindowEx runs arrive before the state exists and do not reach the procedure.
HWND CreateDialogFromTemplate(HINSTANCE instance, const resource::DialogTemplate& dialog_template, HWND owner,
                              DLGPROC procedure, LPARAM param, bool modal)
{
    EnsureDialogClass();
    const DialogFont font = MakeDialogFont(dialog_template);
    // The template's place is in the owner's client coordinates, or the screen's (DS_ABSALIGN).
    POINT origin;
    if (owner && !(dialog_template.style & DS_ABSALIGN))
        ClientToScreen(owner, &origin);
    const int x = origin.x + UnitsToPixelsX(dialog_template.x, font.base_x);
    const int y = origin.y + UnitsToPixelsY(dialog_template.y, font.base_y);
    const int cx = UnitsToPixelsX(dialog_template.cx, font.base_x);
    const int cy = UnitsToPixelsY(dialog_template.cy, font.base_y);
    const char* class_name = dialog_template.class_name.empty() ? DIALOG_CLASS : dialog_template.class_name.c_str();
    // WS_VISIBLE is held back so the dialog does not appear half built; the template's own flag is
    // looked at again at the end. The window is a popup even when the template asks for a child.
    const DWORD style = (dialog_template.style & ~(WS_VISIBLE | WS_CHILD)) | WS_POPUP;
    const DWORD ex_style = (dialog_template.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;

    // Read before the dialog exists, since making or showing it can move the activation.
    const HWND was_active = GetActiveWindow();
    const HWND dialog = CreateWindowEx(ex_style, class_name, dialog_template.caption.c_str(), style, x, y, cx, cy,
                                       owner, HMENU(), instance, nullptr);
    if (!dialog)
        return dialog;
    // From here on DefDlgProc can find the procedure, so this must come before WM_INITDIALOG is
    // sent.
    DialogState& state = AddDialog(dialog);
    state.procedure = procedure;
    state.modal = modal;
    // Only a modal dialog remembers this window; EndDialog hands the activation back to it.
    if (modal)
        state.was_active = was_active;
    state.default_id = DefaultButtonOf(dialog_template);
    state.base_x = font.base_x;
    state.base_y = font.base_y;
    state.font = font.font;
    // CreateWindowEx took cx and cy as the outer size; this enlarges the window by its frame so
    // that they become the client size the controls are laid out in.
    SetClientSize(dialog, cx, cy);
    SendMessage(dialog, WM_SETFONT, font.font.value, FALSE);
    for (const resource::DialogControl& control : dialog_template.controls)
        controls::RouteAltKeysToQueue(CreateControl(dialog, instance, control, font));

    // The procedure gets the first tab stop in wParam. A nonzero answer lets the dialog set the
    // focus there; zero leaves the focus as the procedure placed it.
    const HWND first = FirstTabStop(dialog);
    if (SendMessage(dialog, WM_INITDIALOG, first.value, param) != 0 && first)
        SetDialogFocus(first);
    // The procedure may have destroyed the dialog during WM_INITDIALOG. The caller then gets null,
    // which DialogBoxParam turns into -1.
    if (!IsWindow(dialog))
        return HWND();
    if ((dialog_template.style & WS_VISIBLE) || modal)
        ShowWindow(dialog, SW_SHOW);
    return dialog;
}

}  // namespace platform::dialog

HWND CreateDialogParam(HINSTANCE instance, const platform::resource::ResourceName& name, HWND owner,
                       DLGPROC procedure, LPARAM param)
{
    const platform::resource::DialogTemplate* dialog_template = platform::resource::FindDialog(instance, name);
    if (dialog_template == nullptr)
        return HWND();
    // Made as modeless: no loop is started and no owner disabled here, so the program's own
    // message loop has to call IsDialogMessage for the keyboard handling.
    return platform::dialog::CreateDialogFromTemplate(instance, *dialog_template, owner, procedure, param, false);
}

HWND CreateDialog(HINSTANCE instance, const platform::resource::ResourceName& name, HWND owner, DLGPROC procedure)
{
    return CreateDialogParam(instance, name, owner, procedure, 0);
}

// Needs a dialog that still has its state, as that holds the font's base units; otherwise the
// rectangle stays unchanged. With a base width of 8 pixels, a left edge of 40 units becomes 40 * 8
// / 4 = 80.
void MapDialogRect(HWND dialog, RECT* rect)
{
    const platform::dialog::DialogState* state = platform::dialog::FindDialog(dialog);
    if (state == nullptr || rect == nullptr)
        return;
    using platform::dialog::UnitsToPixelsX;
    using platform::dialog::UnitsToPixelsY;
    rect->left = static_cast<std::int16_t>(UnitsToPixelsX(rect->left, state->base_x));
    rect->right = static_cast<std::int16_t>(UnitsToPixelsX(rect->right, state->base_x));
    rect->top = static_cast<std::int16_t>(UnitsToPixelsY(rect->top, state->base_y));
    rect->bottom = static_cast<std::int16_t>(UnitsToPixelsY(rect->bottom, state->base_y));
}
