// Device-context objects: a TDC wraps a device context and converts to HDC; the derived kinds
// get and release theirs: the painting of WM_PAINT (TPaintDC), a memory context (TMemoryDC)
// and the screen (TScreenDC).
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
