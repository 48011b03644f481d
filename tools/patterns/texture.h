// A pattern picture as the pattern builder draws it: palette indices, rows top first, and the
// palette's colours. Pictures tile seamlessly: whatever is drawn past an edge comes in at the
// opposite one, so the generator's tiling shows no seams.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace patterns {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Colour&) const = default;
};

struct Texture {
    Texture(int width, int height, std::vector<Colour> palette)
        : width(width), height(height), palette(std::move(palette)), pixels(std::size_t(width) * height)
    {
    }

    // The pixel at (x, y), with both coordinates taken around the edges.
    std::uint8_t& At(int x, int y)
    {
        const int col = ((x % width) + width) % width;
        const int row = ((y % height) + height) % height;
        return pixels[std::size_t(row) * width + col];
    }

    int width;
    int height;
    // Either the 16 fixed colours of the 4-bit display (DisplayColours), written at 4 bits, or
    // up to 256 colours of the texture's own, written at 8 bits.
    std::vector<Colour> palette;
    std::vector<std::uint8_t> pixels;
};

// Every texture of the set is this size: one pattern strip at the default dot separation, and
// square so that it tiles as evenly down as across.
inline constexpr int kPatternWidth = 100;
inline constexpr int kPatternHeight = 100;

// The twenty textures in the order of their file numbers.
std::vector<Texture> PatternSet();

}  // namespace patterns
