// The row algorithms as members of the picture window: they read its palette, colour count
// and the frame's settings at every call.
#include "main/windows/velks_wnd.h"

TVelksRows TVelksWnd::Rows() const { return TVelksRows(*Settings, Palette, Colours); }

std::int16_t TVelksWnd::GetDepth(std::int16_t v) const { return Rows().GetDepth(v); }

DepthArray TVelksWnd::BuildDepthRow(std::span<const std::uint8_t> source, std::int16_t n, std::int16_t g) const
{
    return Rows().BuildDepthRow(source, n, g);
}

void TVelksWnd::ShiftRow(std::span<std::uint8_t> row, DepthArray depth, std::int16_t g, std::int16_t width,
                         std::int16_t figure) const
{
    Rows().ShiftRow(row, std::move(depth), g, width, figure);
}
