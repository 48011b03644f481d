/*
 * Holds RGB pixel buffers and hands them to device contexts. A surface clips each reported
 * rectangle to its own bounds before calling its hook. The creation functions differ in the kind,
 * surface, window and resolution they pass to AddDeviceContext.
 */
#include "platform/gdi/surface.h"

#include <algorithm>

#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

RgbSurface::RgbSurface(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill)
{
}

void RgbSurface::Resize(int width, int height, std::uint32_t fill)
{
    // A new width moves the start of every row, so the shared part is copied row by row into a new
    // buffer. The hook is kept but not called.
    RgbSurface resized(width, height, fill);
    const int w = std::min(width_, resized.width_);
    for (int y = 0; y < std::min(height_, resized.height_); ++y)
        std::copy_n(Row(y), w, resized.Row(y));
    // Row() computes with width_, so the size may change only after the copy.
    width_ = resized.width_;
    height_ = resized.height_;
    pixels_ = std::move(resized.pixels_);
}

void RgbSurface::NoteChanged(int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    // A rectangle that is empty after clipping is not reported.
    if (hook_ && left < right && top < bottom)
        hook_(RECT{std::int16_t(left), std::int16_t(top), std::int16_t(right), std::int16_t(bottom)});
}

HDC CreateWindowSurfaceDC(std::shared_ptr<RgbSurface> surface, HWND window)
{
    if (!surface)
        return nullptr;
    return AddDeviceContext(DcKind::Window, std::move(surface), window, 96);
}

HDC CreatePageSurfaceDC(std::shared_ptr<RgbSurface> surface, int dots_per_inch)
{
    if (!surface || dots_per_inch <= 0)
        return nullptr;
    return AddDeviceContext(DcKind::Page, std::move(surface), nullptr, dots_per_inch);
}

HDC CreateScreenDC()
{
    return AddDeviceContext(DcKind::Screen, nullptr, nullptr, 96);
}

HWND WindowOfDC(HDC dc)
{
    const DeviceContext* context = FindDC(dc);
    return context != nullptr ? context->window : HWND();
}

}  // namespace platform::gdi
