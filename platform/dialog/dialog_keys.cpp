// The keyboard handling of dialogs: Tab and Shift+Tab move the focus to the next or previous
// control with WS_TABSTOP (selecting an edit's text), arrow keys to the next or previous control
// of the focus's group (checking an automatic radio button they land on), Enter sends the command
// of the default button (the template's default push button, else IDOK) and Esc the command
// IDCANCEL, both as clicks of those buttons. Alt with the letter marked "&" in a control's text
// (the letter alone while a button has the focus) clicks that button, or moves the focus from a
// text or group frame to the control after it.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/controls/control_group.h"
#include "platform/controls/controls.h"
#include "platform/controls/focus.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_focus.h"
#include "platform/dialog/dialog_state.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace {

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

bool CanTakeFocus(HWND control)
{
    return (StyleOf(control) & WS_VISIBLE) && IsWindowEnabled(control);
}

std::vector<HWND> Controls(HWND dialog)
{
    return platform::controls::ChildrenInOrder(dialog);
}

// The control `steps` places on from `from` (wrapping) that satisfies `wanted`, or null.
template <typename Wanted>
HWND Step(const std::vector<HWND>& controls, HWND from, bool previous, Wanted wanted)
{
    const int count = static_cast<int>(controls.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (controls[static_cast<std::size_t>(i)] == from)
            at = i;
    }
    for (int step = 1; step <= count; ++step) {
        const int index = at < 0 ? (previous ? count - step : step - 1) : ((at + (previous ? -step : step)) % count + count) % count;
        const HWND candidate = controls[static_cast<std::size_t>(index)];
        if (wanted(candidate))
            return candidate;
    }
    return HWND();
}

void PressButton(HWND dialog, int id)
{
    const HWND button = GetDlgItem(dialog, id);
    if (!button || IsWindowEnabled(button))
        SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(button.value, BN_CLICKED));
}

std::string ClassOf(HWND window)
{
    char name[16] = {};
    GetClassName(window, name, sizeof name);
    std::string upper(name);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool IsButton(HWND control)
{
    const std::string name = ClassOf(control);
    return name == "BUTTON" || name == "BORBTN";
}

// Texts and group frames only label the control that follows them.
bool IsLabel(HWND control)
{
    const std::string name = ClassOf(control);
    return name == "STATIC" || name == "BORSTATIC" || name == "BORSHADE" ||
           (name == "BUTTON" && (StyleOf(control) & 0x0F) == BS_GROUPBOX);
}

// The letter after the single "&" of the control's text, or 0.
char MnemonicOf(HWND control)
{
    if (ClassOf(control) == "STATIC" && (StyleOf(control) & SS_NOPREFIX))
        return 0;
    char text[128] = {};
    GetWindowText(control, text, sizeof text);
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '&' && p[1] == '&')
            ++p;
        else if (*p == '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(p[1])));
    }
    return 0;
}

// Acts on the control after the focus (wrapping) whose mnemonic is the character; false when
// no control has it.
bool UseMnemonic(HWND dialog, HWND focus, char character)
{
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    if (wanted == 0)
        return false;
    const std::vector<HWND> controls = Controls(dialog);
    const HWND found = Step(controls, focus, false, [wanted](HWND candidate) {
        return CanTakeFocus(candidate) && MnemonicOf(candidate) == wanted;
    });
    if (!found)
        return false;
    if (IsLabel(found)) {
        const HWND next = Step(controls, found, false, [](HWND candidate) {
            return CanTakeFocus(candidate) && !IsLabel(candidate);
        });
        if (next)
            platform::dialog::SetDialogFocus(next);
        return true;
    }
    if (IsButton(found)) {
        if ((StyleOf(found) & 0x0F) > BS_DEFPUSHBUTTON)
            SetFocus(found);  // check boxes and radio buttons take the focus, then change
        platform::controls::ClickButton(found);
        return true;
    }
    platform::dialog::SetDialogFocus(found);
    return true;
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    return Step(Controls(dialog), control, previous,
                [](HWND candidate) { return (StyleOf(candidate) & WS_TABSTOP) && CanTakeFocus(candidate); });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    const std::vector<HWND> all = Controls(dialog);
    // The group: from the control with WS_GROUP at or before `control` to the next one.
    std::vector<HWND> group;
    for (HWND child : all) {
        if ((StyleOf(child) & WS_GROUP) && !group.empty() &&
            std::find(group.begin(), group.end(), control) != group.end())
            break;
        if (StyleOf(child) & WS_GROUP)
            group.clear();
        group.push_back(child);
    }
    return Step(group, control, previous, CanTakeFocus);
}

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (msg == nullptr || !dialog || !(msg->hwnd == dialog || IsChild(dialog, msg->hwnd)))
        return FALSE;
    if (msg->message == WM_KEYDOWN) {
        const HWND focus = platform::controls::FocusedControl();
        switch (msg->wParam) {
        case VK_TAB:
            if (const HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0))
                platform::dialog::SetDialogFocus(next);
            return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (const HWND next = GetNextDlgGroupItem(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP)) {
                SetFocus(next);
                if ((StyleOf(next) & 0x0F) == BS_AUTORADIOBUTTON) {
                    platform::controls::CheckAutoRadio(next);
                    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(next)),
                                MAKELPARAM(next.value, BN_CLICKED));
                }
            }
            return TRUE;
        case VK_RETURN: {
            const DWORD default_id = static_cast<DWORD>(SendMessage(dialog, DM_GETDEFID, 0, 0));
            PressButton(dialog, HIWORD(default_id) == DC_HASDEFID ? LOWORD(default_id) : IDOK);
            return TRUE;
        }
        case VK_ESCAPE:
            PressButton(dialog, IDCANCEL);
            return TRUE;
        default:
            break;
        }
    }
    const bool mnemonic_key =
        msg->message == WM_SYSCHAR || (msg->message == WM_CHAR && IsButton(platform::controls::FocusedControl()));
    if (mnemonic_key && UseMnemonic(dialog, platform::controls::FocusedControl(), static_cast<char>(msg->wParam)))
        return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
