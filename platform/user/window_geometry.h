// Private: where windows are and how big. The Qt widgets hold the geometry; the layer tells the
// program of each change of a client size or position (WM_SIZE, WM_MOVE) exactly once, sent
// at once when the program made the change, posted when the user or the window system did.
#pragma once

#include <QRect>

#include "platform/user/window_object.h"

namespace platform::user {

// The display's rectangle (the desktop window).
QRect ScreenRect();
// The handle of the desktop window; it has no record of its own.
inline constexpr HWND kDesktopWindow{WORD(0x0020)};

// The window's outer rectangle in its parent's client coordinates (screen for top-level).
QRect OuterRect(const Window& window);
void SetOuterRect(Window& window, const QRect& rect);
// A window that has a frame of its own lays its client out at once, so that the client size is
// right even before Qt gets to show the window.
void LayOut(Window& window);
// The client area's size as shown.
QSize ClientSize(const Window& window);

// Brings backing store and invalid region up to the client size and tells the program of what
// changed since it was last told: by SendMessage when send is true, else by posting.
void SyncGeometry(Window& window, bool send);

// Called by the widgets when Qt resized or moved them.
void ClientResizedByQt(HWND window);
void OuterMovedByQt(HWND window);
void WindowStateChangedByQt(HWND window);

// While one exists, the widgets' Qt geometry events are the layer's own doing and post nothing.
class LayerGeometryChange {
public:
    LayerGeometryChange();
    ~LayerGeometryChange();
    LayerGeometryChange(const LayerGeometryChange&) = delete;
    LayerGeometryChange& operator=(const LayerGeometryChange&) = delete;
};

// Whether a change of the layer is in progress (its Qt signals tell the program nothing).
bool InLayerChange();

// The WM_SIZE first parameter for the window's state.
WPARAM SizeType(const Window& window);

QRect ToQRect(const RECT& rect);
RECT ToRECT(const QRect& rect);

}  // namespace platform::user
