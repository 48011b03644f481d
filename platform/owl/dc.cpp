/*
 * Ties device contexts to object lifetimes: constructors obtain them and destructors give them
 * back with the matching call.
 */
#include "platform/owl/dc.h"

#include "platform/gdi/device_context.h"

TClientDC::TClientDC(HWND window) : TDC(GetDC(window)), window_(window) {}
TClientDC::~TClientDC() { ReleaseDC(window_, dc_); }

// Ps is not yet constructed while the base is initialised, so BeginPaint runs in the body.
TPaintDC::TPaintDC(HWND window) : window_(window) { dc_ = BeginPaint(window, &Ps); }
TPaintDC::~TPaintDC() { EndPaint(window_, &Ps); }

TScreenDC::TScreenDC() : TDC(GetDC(HWND())) {}
TScreenDC::~TScreenDC() { ReleaseDC(HWND(), dc_); }

TMemoryDC::TMemoryDC(HDC compatible) : TDC(CreateCompatibleDC(compatible)) {}
TMemoryDC::~TMemoryDC() { DeleteDC(dc_); }
