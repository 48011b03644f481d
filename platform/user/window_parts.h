// Private: what the window core asks of the other concerns of the layer (MDI, focus, capture,
// menus, the registry of other programs).
#pragma once

#include <QWidget>

#include "platform/user/window_object.h"

namespace platform::user {

// MDI: whether a window is an MDI client, and the subwindow that frames a new MDI child.
bool IsMdiClient(HWND window);
QWidget* MakeMdiChildFrame(HWND client, HWND child, QWidget* content);

// A frame (top-level or MDI child) shows its class's icon, from the module's resources, in its
// caption.
void ShowClassIcon(Window& window);

// Whether the system menu lets the window close (its Close item is not grayed).
bool SystemCloseAllowed(HWND window);
// Fills the invalid region with the class's background brush; false when it has none.
bool EraseBackground(Window& window, HDC dc);
// Deletes the contexts GetDC gave out for a window that goes.
void ReleaseWindowDCs(Window& window);
// Keeps a new text and shows it where the window shows it (caption, MDI window list).
void TextChanged(Window& window, const char* text);

// The top-level window that holds the window (itself when it is one), or null.
HWND TopLevelOf(HWND window);
void ForgetFocusAndActivation(HWND window);
void ForgetActivation(HWND window);
// The window is hidden or destroyed: when it is the active window, its owner or another visible
// top-level window becomes active (or none, and the focus leaves it).
void ActiveWindowGoing(HWND window);
// A mouse button went down on the window, or the focus goes to it: its top-level window, when
// enabled, becomes active first.
void ActivateTopLevelOf(HWND window);
// A message box of the layer is shown: the active window is told it is no longer active (and
// loses the focus); answers it, to be activated again when the box has gone.
HWND DeactivateForBox();
void ReactivateAfterBox(HWND window);
// From the first window disabled on, the user's input to disabled windows is dropped.
void RefuseInputToDisabledWindows();
// The user moved the keyboard focus (a click, Tab in Qt): GetFocus follows at once, and the two
// windows hear of it by posted WM_KILLFOCUS and WM_SETFOCUS.
void FocusMovedByUser(HWND window);
// The window whose client widget holds the Qt widget, or null.
HWND WindowOfWidget(const QWidget* widget);
// Tells every concern that the window is about to go (capture, focus, active MDI child, menus,
// the window lists of other programs).
void WindowGoing(Window& window);

}  // namespace platform::user
