// The object behind a device-context handle: what it draws on and its selected objects and
// drawing attributes.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/wintypes.h"
#include "platform/gdi/surface.h"

namespace platform::gdi {

enum class DcKind { Screen, Memory, Window, Page };

struct DeviceContext {
    DcKind kind = DcKind::Memory;
    HWND window;
    std::shared_ptr<RgbSurface> surface;   // window and page contexts
    int dots_per_inch = 96;

    HBITMAP bitmap;                        // memory contexts
    HPALETTE palette;
    HPEN pen;
    HBRUSH brush;
    HFONT font;
    HFONT page_font;                       // a page's own default font, deleted with the context

    // Set by RealizePalette: for each logical index of the selected palette, the system palette
    // slot it was given; empty while the selected palette is not realised.
    std::vector<BYTE> realised_slots;
    bool palette_background = false;

    COLORREF text_colour = 0x000000;
    COLORREF bk_colour = 0xFFFFFF;
    int bk_mode = 2;                       // OPAQUE
    UINT text_align = 0;
    POINT position;
};

// Stores a new context with the default objects selected; null when the table is full.
HDC AddDeviceContext(DcKind kind, std::shared_ptr<RgbSurface> surface, HWND window, int dots_per_inch);

}  // namespace platform::gdi
