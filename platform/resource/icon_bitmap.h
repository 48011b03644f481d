// The first image of an icon file when it is a device-independent bitmap of 1, 4 or 8 bits a
// pixel with its transparency mask, as the suite's icons are, decoded to 32-bit pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::resource {

struct IconBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // rows top first; a pixel the mask leaves out is 0 (transparent)
};

// An empty result (width 0) when the file's first image is of another kind or damaged.
IconBitmap DecodeIconBitmap(std::span<const std::byte> file);

}  // namespace platform::resource
