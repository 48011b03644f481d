/*
 * Gives the default answer to messages a window procedure does not handle itself. Much of it leads
 * to further messages or calls: a close command sends WM_CLOSE, whose default destroys the window,
 * and activation sets the focus. A handle without a window object gets 0.
 */
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/user/cursor.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_class.h"
#include "platform/user/paint.h"
#include "platform/user/paint_internal.h"
#include "platform/user/system_colours.h"
#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace user = platform::user;

namespace platform::user {
namespace {
LRESULT SystemCommand(HWND window, WPARAM command)
{
    // Windows uses the low four bits of a system command itself, so they are dropped first: 0xF063
    // still counts as SC_CLOSE, 0xF060.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        if (SystemCloseAllowed(window))
            SendMessage(window, WM_CLOSE, 0, 0);
        return 0;
    case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(window, SW_SHOWMAXIMIZED); return 0;
    case SC_RESTORE: ShowWindow(window, SW_RESTORE); return 0;
    default: return 0;
    }
}

LRESULT CopyText(const Window& w, WPARAM size, char* buffer)
{
    if (buffer == nullptr || size == 0)
        return 0;
    // One byte is kept for the terminator: for "Window" and a size of 5, four characters are
    // copied and 4 is returned.
    const size_t n = std::min<size_t>(size - 1, w.text.size());
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return LRESULT(n);
}

// The parent may choose the cursor first; else the class cursor shows over the client area.
bool SetClassCursor(HWND window, WPARAM wparam, LPARAM lparam)
{
    const Window* w = FindWindowObject(window);
    // The message climbs from parent to parent when each one passes it on, and stops at a
    // top-level window.
    if (!w->IsTopLevel() && SendMessage(w->parent, WM_SETCURSOR, wparam, lparam) != 0)
        return true;
    const HCURSOR cursor = w->window_class->record.hCursor;
    if (!cursor || LOWORD(DWORD(lparam)) != HTCLIENT)
        return false;
    SetCursor(cursor);
    return true;
}

// Window text on the window colour; scroll bars take their own colour.
LRESULT DefaultControlColours(HDC dc, WORD kind)
{
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return SystemColourBrush(kind == CTLCOLOR_SCROLLBAR ? COLOR_SCROLLBAR : COLOR_WINDOW).value;
}

void Paint(HWND window)
{
    // Nothing is drawn, but the pair still marks the window as painted; otherwise its WM_PAINT
    // would stay due.
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
}
}  // namespace
}  // namespace platform::user

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    user::Window* w = user::FindWindowObject(window);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_SYSCOMMAND: return user::SystemCommand(window, wparam);
    case WM_ACTIVATE:
        // The high word of lparam is set for a minimized window, which gets no focus when
        // activated.
        if (LOWORD(wparam) != WA_INACTIVE && HIWORD(DWORD(lparam)) == 0)
            SetFocus(window);
        return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_PAINT: user::Paint(window); return 0;
    case WM_ERASEBKGND: return user::EraseBackground(*w, HDC(WORD(wparam))) ? 1 : 0;
    case WM_SETTEXT:
        user::TextChanged(*w, lparam != 0 ? reinterpret_cast<const char*>(lparam) : "");
        return 1;
    case WM_GETTEXT: return user::CopyText(*w, wparam, reinterpret_cast<char*>(lparam));
    // The terminator is not counted, so a buffer for WM_GETTEXT needs one byte more.
    case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
    case WM_CTLCOLOR: return user::DefaultControlColours(HDC(WORD(wparam)), HIWORD(DWORD(lparam)));
    case WM_SETCURSOR: return user::SetClassCursor(window, wparam, lparam) ? TRUE : FALSE;
    default: return 0;
    }
}
