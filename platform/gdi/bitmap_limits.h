// The sizes of bitmap the layer makes: each side 1 to 32,767 pixels, at most 64 million pixels.
#pragma once

#include <cstdint>

namespace platform::gdi {

inline constexpr std::int64_t kMaxBitmapPixels = 64'000'000;

constexpr bool BitmapSizeAllowed(int width, int height)
{
    return width >= 1 && height >= 1 && width <= 32767 && height <= 32767 &&
           std::int64_t(width) * height <= kMaxBitmapPixels;
}

}  // namespace platform::gdi
