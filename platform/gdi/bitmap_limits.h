// The sizes of bitmap the layer makes: each side 1 to 32,767 pixels, at most 64 million pixels
// (or the smaller memory a program gave the display, display.h).
#pragma once

#include <cstdint>

namespace platform::gdi {

inline constexpr std::int64_t kMaxBitmapPixels = 64'000'000;

bool BitmapSizeAllowed(int width, int height);

}  // namespace platform::gdi
