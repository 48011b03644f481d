// Private: what every control class shares: its widget, texts, fonts and notifications.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "platform/base/wintypes.h"
#include "platform/host/qt_text.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_object.h"

namespace platform::controls {

// The control's widget, or null when the window is not of that kind.
template <typename Widget>
Widget* WidgetOf(HWND control)
{
    user::Window* window = user::FindWindowObject(control);
    return window != nullptr ? dynamic_cast<Widget*>(window->client.data()) : nullptr;
}

// The control's style and id.
DWORD StyleOf(HWND control);

// WM_COMMAND to the parent with the control's id, the control and the code: posted for a user's
// action, sent for a message the program sent.
void PostNotification(HWND control, WORD code);
void SendNotification(HWND control, WORD code);

// Texts cross to Qt through the code page; "&" marks a mnemonic as in Qt.
using host::QtText;
// Copies at most size - 1 characters and a NUL, in the code page; answers the number copied.
LRESULT CopyText(const QString& text, char* buffer, int size);

// The Qt font of a font handle (the display's default font for a null or unknown handle).
QFont QtFontOf(HFONT font);

// WM_SETFONT, WM_GETFONT, WM_SETTEXT and WM_ENABLE for any control: true when handled.
bool HandleCommonMessage(HWND control, QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result);

// The window procedure of a control class: finds the control's widget, handles the messages
// every control shares, and gives the others to `handler` (which falls back on DefWindowProc).
template <typename Widget, LRESULT (*handler)(HWND, Widget*, UINT, WPARAM, LPARAM)>
LRESULT ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    Widget* widget = WidgetOf<Widget>(control);
    if (widget == nullptr)
        return DefWindowProc(control, message, wParam, lParam);
    LRESULT result = 0;
    if (HandleCommonMessage(control, widget, message, wParam, lParam, result))
        return result;
    return handler(control, widget, message, wParam, lParam);
}

// The messages of a control that only shows its text: the text of its creation and of WM_SETTEXT
// goes to `show`; everything else to DefWindowProc.
template <typename Show>
LRESULT ShowTextMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, Show show)
{
    if (message == WM_CREATE) {
        show(QtText(reinterpret_cast<const CREATESTRUCT*>(lParam)->lpszName));
        return 0;
    }
    if (message == WM_SETTEXT)
        show(QtText(reinterpret_cast<const char*>(lParam)));
    return DefWindowProc(control, message, wParam, lParam);
}

// Registers a control class whose windows get the widget the maker makes.
void RegisterControlClass(const char* name, WNDPROC procedure, user::ClientWidgetMaker maker);

}  // namespace platform::controls
