// RGB surfaces and the device contexts that draw on them: the backing store of a window, which
// the window layer shows, and a printer's page at the printer's resolution. Indexed bitmaps
// drawn onto a window surface are converted through the palette selected and realised in the
// window's device context, or through the system palette when none is; drawn onto a page they
// are converted through the palette of the context they come from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/wintypes.h"
#include "platform/gdi/display.h"

namespace platform::gdi {

// A top-down surface of 0x00RRGGBB pixels. Every drawing operation of the layer that changes
// pixels reports the rectangle it changed (clipped to the surface) through the change hook.
class RgbSurface {
public:
    using ChangeHook = std::function<void(const RECT& changed)>;

    RgbSurface(int width, int height, std::uint32_t fill = 0xFFFFFF);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Changes the size; the part that both sizes share keeps its pixels, the rest is filled.
    void Resize(int width, int height, std::uint32_t fill = 0xFFFFFF);

    std::uint32_t* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::uint32_t* Row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    std::uint32_t Pixel(int x, int y) const { return Row(y)[x]; }

    void SetChangeHook(ChangeHook hook) { hook_ = std::move(hook); }
    // Reports a change of the rectangle (right and bottom excluded), clipped to the surface.
    void NoteChanged(int left, int top, int right, int bottom);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    ChangeHook hook_;
};

// A device context of the display that draws on a window's backing store; DeleteDC ends it.
// The context keeps the surface alive. The window is recorded for palette realisation.
HDC CreateWindowSurfaceDC(std::shared_ptr<RgbSurface> surface, HWND window);

// A printer's device context that draws on a page surface: true colour, the page's size as
// HORZRES and VERTRES, dots_per_inch as LOGPIXELSX and LOGPIXELSY.
HDC CreatePageSurfaceDC(std::shared_ptr<RgbSurface> surface, int dots_per_inch);

// The display's screen context (no surface: its drawing goes nowhere); DeleteDC ends it.
HDC CreateScreenDC();

// The window a context belongs to (null for memory, screen and page contexts).
HWND WindowOfDC(HDC dc);

}  // namespace platform::gdi
