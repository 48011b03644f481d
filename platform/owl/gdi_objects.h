// The framework's graphics objects: each owns one GDI object, deletes it when destroyed, and
// converts to its handle.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/owl/res_id.h"

class TModule;

template <typename Handle>
class TGdiObject {
public:
    explicit TGdiObject(Handle handle) : handle_(handle) {}
    virtual ~TGdiObject();
    TGdiObject(const TGdiObject&) = delete;
    TGdiObject& operator=(const TGdiObject&) = delete;

    Handle GetHandle() const { return handle_; }
    operator Handle() const { return handle_; }
    bool IsOK() const { return bool(handle_); }

private:
    Handle handle_;
};

class TPen : public TGdiObject<HPEN> {
public:
    TPen(COLORREF colour, int width = 1, int style = 0);
};

class TBrush : public TGdiObject<HBRUSH> {
public:
    explicit TBrush(COLORREF colour);
};

class TFont : public TGdiObject<HFONT> {
public:
    TFont(const char* face, int height, int width = 0, int weight = 400, bool italic = false);
};

// The font of tool bars and status bars: "MS Sans Serif" of the given point size.
class TGadgetWindowFont : public TFont {
public:
    explicit TGadgetWindowFont(int point_size = 8, bool bold = false, bool italic = false);
};

class TPalette : public TGdiObject<HPALETTE> {
public:
    explicit TPalette(const LOGPALETTE* palette);
};

class TBitmap : public TGdiObject<HBITMAP> {
public:
    // Takes ownership of the bitmap.
    explicit TBitmap(HBITMAP bitmap);
    // The module's bitmap resource (IsOK() is false when it has none).
    TBitmap(TModule& module, TResId name);
    int Width() const;
    int Height() const;
};
