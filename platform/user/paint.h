// Invalid regions and painting. A window's picture is an RGB backing store that the layer shows;
// drawing into it goes through the device context BeginPaint gives. Qt's own exposes are served
// from the backing store and never reach the program; WM_PAINT comes when a part of the window
// became invalid: shown, grown, or invalidated by the program.
#pragma once

#include "platform/base/wintypes.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase = FALSE;
    RECT rcPaint;
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[16] = {};
};

// A null rectangle means the whole client area. With erase, the next BeginPaint sends
// WM_ERASEBKGND first.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
// Sends WM_PAINT at once when the window has an invalid region.
void UpdateWindow(HWND window);

// BeginPaint erases the invalid region when asked (WM_ERASEBKGND) and validates the window;
// rcPaint bounds what was invalid. What is drawn until EndPaint shows together afterwards.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
// A context on the whole client area; what is drawn with it shows on the screen at once. The
// desktop (or no window) gives the screen's context. ReleaseDC returns 1 when it released one.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
