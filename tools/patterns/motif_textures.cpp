#include <algorithm>
#include <cmath>

#include "tools/patterns/recipes.h"
#include "tools/patterns/texture_tools.h"

namespace patterns {

namespace {

constexpr int W = kPatternWidth;
constexpr int H = kPatternHeight;
constexpr double kPi = 3.14159265358979323846;

// The corners of a star with `points` tips, turned by `angle`.
std::vector<std::pair<double, double>> Star(int points, double outer, double inner, double angle)
{
    std::vector<std::pair<double, double>> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 ? inner : outer;
        const double a = angle + kPi * i / points;
        corners.emplace_back(radius * std::sin(a), -radius * std::cos(a));
    }
    return corners;
}

}  // namespace

Texture Foliage()
{
    // Leaves: many small pointed ovals in shades of green, the last ones on top, over dark
    // undergrowth.
    Texture texture(W, H, Gradient({{5, 25, 5}, {20, 80, 15}, {70, 150, 30}, {170, 220, 80}}));
    Random random(21);
    for (std::uint8_t& pixel : texture.pixels)
        pixel = std::uint8_t(random.Below(40));
    for (int leaf = 0; leaf < 700; ++leaf) {
        const double cx = random.Unit() * W;
        const double cy = random.Unit() * H;
        const double a = random.Unit() * kPi;
        const double length = 3 + random.Unit() * 3;
        const double width = 1.2 + random.Unit();
        std::vector<std::pair<double, double>> corners;
        for (int i = 0; i < 12; ++i) {
            const double t = 2 * kPi * i / 12;
            const double along = length * std::cos(t);
            const double across = width * std::sin(t) * std::abs(std::sin(t));
            corners.emplace_back(along * std::cos(a) - across * std::sin(a), along * std::sin(a) + across * std::cos(a));
        }
        Polygon(texture, cx, cy, corners, std::uint8_t(60 + random.Below(196)));
    }
    return texture;
}

Texture Confetti()
{
    // Scraps of every colour of the display but black, on black.
    Texture texture(W, H, DisplayColours());
    Random random(22);
    for (int piece = 0; piece < 600; ++piece)
        Disc(texture, random.Unit() * W, random.Unit() * H, 1.2 + random.Unit() * 2.3, std::uint8_t(1 + random.Below(15)));
    return texture;
}

Texture Stars()
{
    // Five-pointed stars of many colours, two in each 20-pixel cell at random places and turns,
    // over a night sky with faint grey and blue dust.
    Texture texture(W, H, DisplayColours());
    Random random(23);
    for (std::uint8_t& pixel : texture.pixels)
        pixel = std::uint8_t(random.Below(8) == 0 ? (random.Below(2) ? 8 : 4) : 0);
    for (int row = 0; row < H / 20; ++row)
        for (int col = 0; col < W / 20; ++col)
            for (int star = 0; star < 2; ++star) {
                const double outer = 3 + random.Unit() * 4;
                Polygon(texture, col * 20 + random.Unit() * 20, row * 20 + random.Unit() * 20,
                        Star(5, outer, outer * 0.45, random.Unit() * kPi), std::uint8_t(9 + random.Below(7)));
            }
    return texture;
}

Texture Diamonds()
{
    // A lattice of jewels, each a diamond of a dark colour with a facet of its bright twin (the
    // display's colours 1 to 6 and 9 to 14) and a white glint, in rows set half a cell apart.
    Texture texture(W, H, DisplayColours());
    Random random(24);
    for (int row = 0; row < H / 10; ++row)
        for (int col = 0; col < W / 10; ++col) {
            const double cx = col * 10 + (row % 2 ? 5 : 0) + 5;
            const double cy = row * 10 + 5;
            const int jewel = 1 + random.Below(6);
            Polygon(texture, cx, cy, {{0, -5}, {4.5, 0}, {0, 5}, {-4.5, 0}}, std::uint8_t(jewel));
            Polygon(texture, cx - 1, cy - 1, {{0, -3}, {2.5, 0}, {0, 2}, {-2.5, 0}}, std::uint8_t(jewel + 8));
            texture.At(int(cx) - 1, int(cy) - 2) = 15;
        }
    return texture;
}

Texture StainedGlass()
{
    // Cells around scattered points, taken around the edges, each of its own colour with a fine
    // grain, separated by dark lead.
    Random random(25);
    struct Seed {
        double x;
        double y;
        std::uint8_t colour;
    };
    std::vector<Seed> seeds;
    for (int i = 0; i < 36; ++i)
        seeds.push_back({random.Unit() * W, random.Unit() * H, std::uint8_t(1 + random.Below(15))});
    Texture texture(W, H, DisplayColours());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double nearest = 1e9;
            double second = 1e9;
            std::uint8_t colour = 0;
            for (const Seed& seed : seeds) {
                const double d = WrappedDistance(x, y, seed.x, seed.y, W, H);
                if (d < nearest) {
                    second = nearest;
                    nearest = d;
                    colour = seed.colour;
                } else {
                    second = std::min(second, d);
                }
            }
            const bool lead = second - nearest < 1.2 || random.Below(9) == 0;
            texture.At(x, y) = lead ? 0 : colour;
        }
    return texture;
}

Texture Bubbles()
{
    // Rings of many sizes rising through deep water, each with a highlight.
    Texture texture(W, H, Gradient({{0, 10, 50}, {0, 60, 130}, {60, 170, 230}, {255, 255, 255}}));
    Random random(26);
    for (std::uint8_t& pixel : texture.pixels)
        pixel = std::uint8_t(random.Below(70));
    for (int bubble = 0; bubble < 90; ++bubble) {
        const double cx = random.Unit() * W;
        const double cy = random.Unit() * H;
        const double radius = 2 + std::pow(random.Unit(), 2) * 9;
        Ring(texture, cx, cy, radius, 1.4, std::uint8_t(140 + random.Below(80)));
        Disc(texture, cx - radius / 2.5, cy - radius / 2.5, std::max(0.8, radius / 5), 255);
    }
    return texture;
}

Texture Mosaic()
{
    // Small tiles of earth colours in rows of random lengths, with dark grout between them.
    const std::vector<Colour> palette = {
        {40, 30, 25},   {150, 70, 40},  {180, 90, 50},  {200, 120, 70}, {220, 170, 110}, {170, 140, 90},
        {120, 100, 70}, {90, 110, 80},  {60, 90, 100},  {200, 190, 160}, {160, 60, 50},  {230, 200, 140},
        {110, 60, 40},  {140, 150, 120}, {80, 70, 60},  {240, 225, 190}};
    Texture texture(W, H, palette);
    Random random(27);
    for (int row = 0; row < H; row += 5) {
        int x = random.Below(W);
        const int end = x + W;
        while (x < end) {
            const int length = std::min(3 + random.Below(6), end - x);
            const std::uint8_t tile = std::uint8_t(1 + random.Below(15));
            for (int dy = 0; dy < 5; ++dy)
                for (int dx = 0; dx < length; ++dx) {
                    const bool grout = dy == 4 || dx == length - 1;
                    texture.At(x + dx, row + dy) = grout ? 0 : tile;
                }
            x += length;
        }
    }
    return texture;
}

Texture CandyStripes()
{
    // Diagonal stripes of six colours, 20 pixels to the period so they meet across the edges,
    // sprinkled with dots of the other stripes' colours.
    std::vector<Colour> palette;
    for (int i = 0; i < 6; ++i) {
        palette.push_back(Hue(i / 6.0, 1.0));
        palette.push_back(Hue(i / 6.0 + 0.02, 0.6));
    }
    palette.push_back({255, 255, 255});
    palette.push_back({250, 230, 240});
    palette.push_back({40, 40, 40});
    palette.push_back({120, 120, 120});
    Texture texture(W, H, palette);
    Random random(28);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int band = ((x + y) % W) / 5;
            const int stripe = band % 4 == 3 ? 12 + (band / 4) % 2 : 2 * (band % 6) + (band % 4 == 2);
            texture.At(x, y) = std::uint8_t(random.Below(5) == 0 ? random.Below(16) : stripe);
        }
    return texture;
}

}  // namespace patterns
