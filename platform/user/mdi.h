// MDI: a frame window holds an MDI client (class "MDICLIENT"), which holds the MDI children.
// The client's messages create, destroy, activate, maximise, restore, cascade, tile and arrange
// its children; it keeps the list of its children at the end of the frame's window menu
// ("&1 Title" ..., the active one checked), whose commands activate them through DefFrameProc.
// An MDI child's outer size includes its frame: 4 pixels at each side and a 23-pixel caption.
#pragma once

#include "platform/base/wintypes.h"

inline constexpr const char* MDICLIENT_CLASS = "MDICLIENT";

// The creation parameter of the MDI client.
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    UINT idFirstChild = 0;
};

// The parameter of WM_MDICREATE; the child's WM_CREATE carries its address as lpCreateParams.
struct MDICREATESTRUCT {
    const char* szClass = nullptr;
    const char* szTitle = nullptr;
    HINSTANCE hOwner;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;
    LPARAM lParam = 0;
};

// WM_MDITILE first parameter.
inline constexpr WPARAM MDITILE_VERTICAL = 0x0000;
inline constexpr WPARAM MDITILE_HORIZONTAL = 0x0001;

// Replaces DefWindowProc for the frame: window-menu commands activate children, WM_SIZE fills
// the client area with the MDI client.
LRESULT DefFrameProc(HWND frame, HWND mdi_client, UINT message, WPARAM wparam, LPARAM lparam);
// Replaces DefWindowProc for an MDI child: closing goes through the client, activation and the
// system commands work on the child.
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wparam, LPARAM lparam);
// The MDI keys of the message loop: Ctrl+F4 closes the active child, Ctrl+F6 activates the next
// (as posted system commands); returns whether the message was such a key.
BOOL TranslateMDISysAccel(HWND mdi_client, const MSG* msg);
