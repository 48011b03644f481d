// Response-table entries for the platform's messages with their parameters taken apart:
//
//     owl::OnSize(&TVelksWnd::EvSize), owl::OnLButtonDown(&TMWindow::EvLButtonDown), ...
#pragma once

#include "platform/owl/geometry.h"
#include "platform/owl/response_table.h"
#include "platform/user/window_messages.h"

namespace owl {

inline TPoint PointOf(LPARAM lParam)
{
    return {static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
            static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
}

template <typename T>
TResponseEntry OnMessageNoArgs(UINT message, void (T::*handler)())
{
    return OnMessageCracked(message, Call(handler));
}

// Mouse messages: the key and button states and the point in client coordinates.
template <typename T>
TResponseEntry OnMouse(UINT message, void (T::*handler)(UINT mod_keys, TPoint& point))
{
    return OnMessageCracked(message, [handler](TEventHandler& object, WPARAM wParam, LPARAM lParam) -> LRESULT {
        TPoint point = PointOf(lParam);
        (As<T>(object).*handler)(wParam, point);
        return 0;
    });
}
template <typename T>
TResponseEntry OnMouseMove(void (T::*handler)(UINT, TPoint&)) { return OnMouse(WM_MOUSEMOVE, handler); }
template <typename T>
TResponseEntry OnLButtonDown(void (T::*handler)(UINT, TPoint&)) { return OnMouse(WM_LBUTTONDOWN, handler); }
template <typename T>
TResponseEntry OnLButtonUp(void (T::*handler)(UINT, TPoint&)) { return OnMouse(WM_LBUTTONUP, handler); }
template <typename T>
TResponseEntry OnRButtonDown(void (T::*handler)(UINT, TPoint&)) { return OnMouse(WM_RBUTTONDOWN, handler); }
template <typename T>
TResponseEntry OnRButtonUp(void (T::*handler)(UINT, TPoint&)) { return OnMouse(WM_RBUTTONUP, handler); }

// WM_SIZE: the kind of change (SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED) and the client size.
template <typename T>
TResponseEntry OnSize(void (T::*handler)(UINT size_type, TSize& size))
{
    return OnMessageCracked(WM_SIZE, [handler](TEventHandler& object, WPARAM wParam, LPARAM lParam) -> LRESULT {
        TSize size(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        (As<T>(object).*handler)(wParam, size);
        return 0;
    });
}

// WM_KEYDOWN: the virtual key, the repeat count and the key flags.
template <typename T>
TResponseEntry OnKeyDown(void (T::*handler)(UINT key, UINT repeat_count, UINT flags))
{
    return OnMessageCracked(WM_KEYDOWN, [handler](TEventHandler& object, WPARAM wParam, LPARAM lParam) -> LRESULT {
        (As<T>(object).*handler)(wParam, LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        return 0;
    });
}

// WM_ACTIVATE: WA_INACTIVE, WA_ACTIVE or WA_CLICKACTIVE, whether the window is minimised, and the
// window that loses or gains the activation.
template <typename T>
TResponseEntry OnActivate(void (T::*handler)(UINT active, bool minimized, HWND other))
{
    return OnMessageCracked(WM_ACTIVATE, [handler](TEventHandler& object, WPARAM wParam, LPARAM lParam) -> LRESULT {
        (As<T>(object).*handler)(LOWORD(static_cast<DWORD>(wParam)), HIWORD(static_cast<DWORD>(lParam)) != 0,
                                 HWND(LOWORD(static_cast<DWORD>(lParam))));
        return 0;
    });
}

// WM_SETFOCUS: the window that lost the focus.
template <typename T>
TResponseEntry OnSetFocus(void (T::*handler)(HWND lost))
{
    return OnMessageCracked(WM_SETFOCUS, [handler](TEventHandler& object, WPARAM wParam, LPARAM) -> LRESULT {
        (As<T>(object).*handler)(HWND(static_cast<WORD>(wParam)));
        return 0;
    });
}

// WM_CTLCOLOR: the control's device context, the control and its kind; answers a brush.
template <typename T>
TResponseEntry OnCtlColor(HBRUSH (T::*handler)(HDC dc, HWND control, UINT control_type))
{
    return OnMessageCracked(WM_CTLCOLOR, [handler](TEventHandler& object, WPARAM wParam, LPARAM lParam) -> LRESULT {
        const HBRUSH brush = (As<T>(object).*handler)(HDC(wParam), HWND(LOWORD(static_cast<DWORD>(lParam))),
                                                      HIWORD(static_cast<DWORD>(lParam)));
        return brush.value;
    });
}

// WM_MDIACTIVATE as an MDI child receives it: the child activated and the one deactivated.
template <typename T>
TResponseEntry OnMDIActivate(void (T::*handler)(HWND activated, HWND deactivated))
{
    return OnMessageCracked(WM_MDIACTIVATE, [handler](TEventHandler& object, WPARAM, LPARAM lParam) -> LRESULT {
        (As<T>(object).*handler)(HWND(LOWORD(static_cast<DWORD>(lParam))), HWND(HIWORD(static_cast<DWORD>(lParam))));
        return 0;
    });
}

// WM_HSCROLL and WM_VSCROLL: the scroll code, the thumb position and the scroll-bar control.
template <typename T>
TResponseEntry OnScroll(UINT message, void (T::*handler)(UINT code, UINT position, HWND control))
{
    return OnMessageCracked(message, [handler](TEventHandler& object, WPARAM wParam, LPARAM lParam) -> LRESULT {
        (As<T>(object).*handler)(wParam, LOWORD(static_cast<DWORD>(lParam)), HWND(HIWORD(static_cast<DWORD>(lParam))));
        return 0;
    });
}

// WM_INITMENUPOPUP: the popup, its position and whether it is the system menu.
template <typename T>
TResponseEntry OnInitMenuPopup(void (T::*handler)(HMENU popup, UINT index, bool system_menu))
{
    return OnMessageCracked(WM_INITMENUPOPUP, [handler](TEventHandler& object, WPARAM wParam, LPARAM lParam) -> LRESULT {
        (As<T>(object).*handler)(HMENU(wParam), LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)) != 0);
        return 0;
    });
}

// WM_MENUSELECT: the highlighted item, its flags and its menu (flags 0xFFFF: the menu closed).
template <typename T>
TResponseEntry OnMenuSelect(void (T::*handler)(UINT item, UINT flags, HMENU menu))
{
    return OnMessageCracked(WM_MENUSELECT, [handler](TEventHandler& object, WPARAM wParam, LPARAM lParam) -> LRESULT {
        (As<T>(object).*handler)(wParam, LOWORD(static_cast<DWORD>(lParam)), HMENU(HIWORD(static_cast<DWORD>(lParam))));
        return 0;
    });
}

}  // namespace owl
