// Pixel images for the GIF codec tests and benchmarks: one byte per pixel, rows top first.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace gif_test {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    const std::uint8_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

// Every pixel independent: the worst case for LZW, which then fills its table again and again.
inline Image Noise(int width, int height, int colors, unsigned seed = 1)
{
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    std::mt19937 random(seed);
    for (auto& pixel : image.pixels)
        pixel = static_cast<std::uint8_t>(random() % static_cast<unsigned>(colors));
    return image;
}

// A smooth diagonal ramp through the colours: long runs, long strings.
inline Image Gradient(int width, int height, int colors)
{
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    const long span = static_cast<long>(width) + height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>((static_cast<long>(x) + y) * colors / span);
    return image;
}

}  // namespace gif_test
