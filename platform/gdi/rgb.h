// Colours inside the layer: 0x00RRGGBB values, the pixel format of RGB surfaces, and the
// nearest-colour search that maps them onto palettes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/wintypes.h"

namespace platform::gdi {

using Rgb = std::uint32_t;
using ColourTable = std::vector<Rgb>;

constexpr Rgb MakeRgb(int r, int g, int b) { return Rgb(r) << 16 | Rgb(g) << 8 | Rgb(b); }
constexpr int RedOf(Rgb c) { return int(c >> 16 & 0xFF); }
constexpr int GreenOf(Rgb c) { return int(c >> 8 & 0xFF); }
constexpr int BlueOf(Rgb c) { return int(c & 0xFF); }

constexpr Rgb RgbOf(COLORREF c) { return MakeRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
constexpr Rgb RgbOf(const PALETTEENTRY& e) { return MakeRgb(e.peRed, e.peGreen, e.peBlue); }
constexpr Rgb RgbOf(const RGBQUAD& q) { return MakeRgb(q.rgbRed, q.rgbGreen, q.rgbBlue); }
constexpr COLORREF ColorRefOf(Rgb c) { return RGB(BYTE(RedOf(c)), BYTE(GreenOf(c)), BYTE(BlueOf(c))); }
constexpr PALETTEENTRY EntryOf(Rgb c, BYTE flags = 0) { return {BYTE(RedOf(c)), BYTE(GreenOf(c)), BYTE(BlueOf(c)), flags}; }
constexpr RGBQUAD QuadOf(Rgb c) { return {BYTE(BlueOf(c)), BYTE(GreenOf(c)), BYTE(RedOf(c)), 0}; }

// The index of the table's colour nearest to c (squared distance; the lowest index among
// equals); 0 for an empty table.
int NearestIndex(std::span<const Rgb> table, Rgb c);

// For each colour of `from`, the index in `to` chosen by the transfer rule: index k itself when
// to[k] equals from[k], else the nearest colour of `to`.
std::vector<BYTE> MatchTable(std::span<const Rgb> from, std::span<const Rgb> to);

}  // namespace platform::gdi
