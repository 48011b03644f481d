// The functions on a dialog's controls by id.
#include <cctype>
#include <cstdio>
#include <cstdint>

#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

BOOL SetDlgItemText(HWND dialog, int id, const char* text)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control)
        return FALSE;
    // A null text clears the control.
    SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
    return TRUE;
}

int GetDlgItemText(HWND dialog, int id, char* buffer, int size)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // The buffer is terminated even without a control; GetDlgItemInt relies on this, as it
        // parses its buffer without looking at the returned length.
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return static_cast<int>(SendMessage(control, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed)
{
    // The longest signed text, "-32768", takes seven bytes with its terminator. Signed output
    // reads the low 16 bits, so 65535 is written as "-1".
    char text[8];
    if (is_signed)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<std::int16_t>(value)));
    else
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed)
{
    char text[32];
    GetDlgItemText(dialog, id, text, sizeof text);
    const char* at = text;
    while (*at == ' ')
        ++at;
    bool negative = false;
    // A sign is consumed only for signed reads. In an unsigned read "-5" stops at the minus, finds
    // no digits and fails.
    if (is_signed && (*at == '-' || *at == '+'))
        negative = *at++ == '-';
    long value = 0;
    bool digits = false;
    // Checking the bound before each further digit keeps the value at 655359 or less, so it cannot
    // overflow. "700001" stops at 70000 with a digit left over and is refused.
    while (std::isdigit(static_cast<unsigned char>(*at)) && value <= 65535) {
        value = value * 10 + (*at++ - '0');
        digits = true;
    }
    if (negative)
        value = -value;
    while (*at == ' ')
        ++at;
    const bool fits = is_signed ? value >= -32768 && value <= 32767 : value <= 65535;
    const bool ok = digits && *at == '\0' && fits;
    if (translated != nullptr)
        *translated = ok;
    // Zero is also the answer for text that is no number; only `translated` tells the two apart.
    return ok ? static_cast<UINT>(value) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control)
        return FALSE;
    SendMessage(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    const HWND control = GetDlgItem(dialog, id);
    return control ? static_cast<UINT>(SendMessage(control, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check)
{
    // Ids without a control are passed over. If `check` lies outside the range, every button in it
    // ends up unchecked.
    for (int id = first; id <= last; ++id)
        CheckDlgButton(dialog, id, id == check ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND control = GetDlgItem(dialog, id);
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}
