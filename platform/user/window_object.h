// Private: the layer's record of one window and the table that maps handles to records. Other
// modules of the layer (controls, dialogs, painting) reach a window's Qt widgets through here.
#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/user/window.h"

namespace platform::user {

struct WindowClass;
class MdiClient;

struct Window {
    HWND handle;
    WindowClass* window_class = nullptr;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    HWND parent;  // 0 for a top-level window
    HWND owner;
    HINSTANCE instance;
    HMENU menu;  // the menu bar of a top-level window
    int id = 0;  // the control id of a child window
    std::string text;
    std::vector<BYTE> extra_bytes;
    LPARAM user_data = 0;
    std::vector<HWND> children;  // in Z-order, top first
    bool enabled = true;
    bool destroying = false;
    bool mdi_child = false;

    // The invalid region in client coordinates, and whether BeginPaint must erase first.
    QRegion invalid;
    bool erase_pending = false;

    // outer: the Qt window (top-level frame, MDI subwindow) or, for a child, the client widget
    // itself. client: the widget that shows the client area. backing: the client's picture from
    // its origin as far as the screen shows it, made when first painted. client_area: the client
    // size the invalid region was last fitted to (none before the first fit).
    QPointer<QWidget> outer;
    QPointer<QWidget> client;
    std::shared_ptr<gdi::RgbSurface> backing;
    std::optional<QSize> client_area;
    int painting = 0;           // BeginPaint calls not yet ended
    std::vector<HDC> window_dcs;  // contexts GetDC gave out
    QSize reported_size;  // the client size and state the program was last told of (WM_SIZE)
    WPARAM reported_size_type = 0;
    QPoint reported_position;
    QRect restore_rect;  // a top-level window's place before it was maximised or minimised

    bool IsTopLevel() const { return !parent; }
};

// The property naming the window on its client widget.
inline constexpr const char* kWindowProperty = "tolvarin_window";

// The record of a live window, or null.
Window* FindWindowObject(HWND handle);
// Every live window in creation order (top-level windows and children alike).
std::vector<HWND> AllWindows();
Window& AddWindowObject(std::unique_ptr<Window> window);
void RemoveWindowObject(HWND handle);

// The widget children of a window are placed in: its client widget (the MDI area for an MDI
// client), or null for the desktop.
QWidget* ChildContainer(HWND parent);

// Sends a message to the window's procedure, keeping the record alive rules: a destroyed window
// receives nothing.
LRESULT Deliver(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace platform::user
