#include <cstring>
#include <utility>

#include "platform/host/qt_text.h"
#include "platform/user/mdi_child_frame.h"
#include "platform/user/mdi_client.h"
#include "platform/user/message_queue.h"
#include "platform/user/posted_queue.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace user = platform::user;

namespace platform::user {
namespace {
HWND focus;

template <typename Value>
Value ReadExtra(const Window& w, int offset)
{
    Value value = 0;
    if (offset >= 0 && size_t(offset) + sizeof(Value) <= w.extra_bytes.size())
        std::memcpy(&value, w.extra_bytes.data() + offset, sizeof(Value));
    return value;
}

template <typename Value>
Value WriteExtra(Window& w, int offset, Value value)
{
    const Value previous = ReadExtra<Value>(w, offset);
    if (offset >= 0 && size_t(offset) + sizeof(Value) <= w.extra_bytes.size())
        std::memcpy(w.extra_bytes.data() + offset, &value, sizeof(Value));
    return previous;
}

// Keys go where Qt has its focus: without a focus window, no widget of the layer keeps it.
void ClearQtFocus(HWND previous)
{
    const Window* w = FindWindowObject(previous);
    if (w != nullptr && !w->client.isNull()) {
        LayerGeometryChange layer_change;
        w->client->clearFocus();
    }
}
}  // namespace

void FocusMovedByUser(HWND window)
{
    if (window == focus || InLayerChange())
        return;
    const HWND previous = std::exchange(focus, window);
    if (previous)
        PostToQueue(previous, WM_KILLFOCUS, window.value, 0);
    if (window)
        PostToQueue(window, WM_SETFOCUS, previous.value, 0);
}

void ForgetFocusAndActivation(HWND window)
{
    if (focus == window)
        focus = nullptr;
    ForgetActivation(window);
}

}  // namespace platform::user

void SetWindowText(HWND window, const char* text)
{
    SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
}

int GetWindowText(HWND window, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    buffer[0] = '\0';
    return int(SendMessage(window, WM_GETTEXT, WPARAM(std::min(size, 0xFFFF)), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) { return int(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

BOOL EnableWindow(HWND window, BOOL enable)
{
    user::Window* w = user::FindWindowObject(window);
    if (w == nullptr)
        return FALSE;
    const bool was_disabled = !w->enabled;
    if (was_disabled == !enable)
        return was_disabled ? TRUE : FALSE;
    w->enabled = enable != 0;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    // The window keeps its look: only a control shows that it is disabled (its WM_ENABLE).
    if (!enable)
        user::RefuseInputToDisabledWindows();
    if (!enable && (user::focus == window || IsChild(window, user::focus)))
        SetFocus(nullptr);
    SendMessage(window, WM_ENABLE, enable ? 1 : 0, 0);
    return was_disabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window)
{
    const user::Window* w = user::FindWindowObject(window);
    return w != nullptr && w->enabled ? TRUE : FALSE;
}

HWND SetFocus(HWND window)
{
    const HWND before = user::focus;
    if (window && user::FindWindowObject(window) == nullptr)
        return nullptr;
    user::ActivateTopLevelOf(window);  // its WM_ACTIVATE may move the focus already
    const HWND previous = user::focus;
    if (window == previous || (window && !IsWindow(window)))
        return before;
    if (previous)
        SendMessage(previous, WM_KILLFOCUS, window.value, 0);
    user::focus = window;
    if (!window)
        user::ClearQtFocus(previous);
    if (user::Window* w = user::FindWindowObject(window)) {
        if (!w->client.isNull()) {
            user::LayerGeometryChange layer_change;  // Qt's focus signal is the layer's own doing
            w->client->setFocus(Qt::OtherFocusReason);
        }
        SendMessage(window, WM_SETFOCUS, previous.value, 0);
    }
    return before;
}

HWND GetFocus() { return user::focus; }

LPARAM GetWindowLong(HWND window, int index)
{
    const user::Window* w = user::FindWindowObject(window);
    if (w == nullptr)
        return 0;
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LPARAM>(w->procedure);
    case GWW_HINSTANCE: return w->instance.value;
    case GWW_HWNDPARENT: return w->parent.value;
    case GWW_ID: return w->id;
    case GWL_STYLE: return LPARAM(w->style);
    case GWL_EXSTYLE: return LPARAM(w->ex_style);
    case GWL_USERDATA: return w->user_data;
    default: return user::ReadExtra<std::int32_t>(*w, index);
    }
}

LPARAM SetWindowLong(HWND window, int index, LPARAM value)
{
    user::Window* w = user::FindWindowObject(window);
    if (w == nullptr)
        return 0;
    const LPARAM previous = GetWindowLong(window, index);
    switch (index) {
    case GWL_WNDPROC: w->procedure = reinterpret_cast<WNDPROC>(value); break;
    case GWW_ID: w->id = WORD(value); break;
    case GWL_STYLE: w->style = DWORD(value); break;
    case GWL_EXSTYLE: w->ex_style = DWORD(value); break;
    case GWL_USERDATA: w->user_data = value; break;
    default:
        if (index >= 0)
            user::WriteExtra<std::int32_t>(*w, index, std::int32_t(value));
        break;
    }
    return previous;
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return procedure != nullptr ? procedure(window, message, wparam, lparam) : 0;
}

namespace platform::user {

void TextChanged(Window& window, const char* text)
{
    window.text = text;
    if (window.mdi_child && !window.outer.isNull())
        static_cast<MdiChildFrame*>(window.outer.data())->SetCaption(host::QtText(text));
    else if (window.IsTopLevel() && !window.outer.isNull())
        window.outer->setWindowTitle(host::QtText(text));
    if (window.mdi_child)
        MdiChildRenamed(window.handle);
}

}  // namespace platform::user
