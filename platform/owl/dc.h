// Device-context objects: a TDC wraps a device context and converts to HDC; the derived kinds
// get and release theirs: a window's client area (TClientDC, TWindowDC), the painting of
// WM_PAINT (TPaintDC), a memory context (TMemoryDC) and the screen (TScreenDC).
#pragma once

#include "platform/base/wintypes.h"
#include "platform/owl/geometry.h"
#include "platform/user/paint.h"

class TDC {
public:
    explicit TDC(HDC dc) : dc_(dc) {}
    virtual ~TDC() = default;
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    HDC GetHDC() const { return dc_; }
    operator HDC() const { return dc_; }

protected:
    TDC() = default;
    HDC dc_;
};

// A window's client area (the screen for a null window); drawing shows at once.
class TClientDC : public TDC {
public:
    explicit TClientDC(HWND window);
    ~TClientDC() override;

private:
    HWND window_;
};

// The framework's name for the same context: the layer draws only in client areas.
using TWindowDC = TClientDC;

class TPaintDC : public TDC {
public:
    explicit TPaintDC(HWND window);
    ~TPaintDC() override;

    PAINTSTRUCT Ps;

private:
    HWND window_;
};

// The display.
class TScreenDC : public TDC {
public:
    TScreenDC();
    ~TScreenDC() override;
};

class TMemoryDC : public TDC {
public:
    // A memory context compatible with the given one (null: with the screen).
    explicit TMemoryDC(HDC compatible = HDC());
    ~TMemoryDC() override;
};
