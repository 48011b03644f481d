#include <algorithm>
#include <cmath>

#include "tools/patterns/recipes.h"
#include "tools/patterns/texture_tools.h"

namespace patterns {

namespace {

constexpr int W = kPatternWidth;
constexpr int H = kPatternHeight;
constexpr double kPi = 3.14159265358979323846;

// A picture of the palette whose every pixel is the shape's value (0 .. 1) mixed with a random
// grain of the given share.
template <typename Shape>
Texture Grained(std::vector<Colour> palette, Random& random, double grain, Shape shape)
{
    Texture texture(W, H, std::move(palette));
    const int count = int(texture.palette.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            texture.At(x, y) = Level((1 - grain) * shape(x, y) + grain * random.Unit(), count);
    return texture;
}

// Stretches noise, which mostly stays near its middle, over the whole range.
double Spread(double value, double low = 0.25, double high = 0.75)
{
    return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

}  // namespace

Texture FireNoise()
{
    Random random(11);
    const FractalNoise flames(random, W, H);
    return Grained(Gradient({{20, 0, 0}, {160, 10, 0}, {240, 90, 0}, {255, 190, 30}, {255, 250, 200}}), random, 0.45,
                   [&](int x, int y) { return Spread(flames.At(x, y)); });
}

Texture Ocean()
{
    Random random(12);
    const FractalNoise waves(random, W, H, true);
    return Grained(Gradient({{0, 20, 60}, {0, 70, 120}, {0, 140, 160}, {120, 220, 220}, {240, 255, 255}}), random,
                   0.4, [&](int x, int y) { return Spread(1 - waves.At(x, y), 0.45, 0.9); });
}

Texture Marble()
{
    // Veins: a sine that crosses the picture twice, bent by turbulence.
    Random random(13);
    const FractalNoise bend(random, W, H, true);
    return Grained(Gradient({{90, 70, 80}, {180, 150, 160}, {235, 220, 215}, {250, 245, 240}}), random, 0.3,
                   [&](int x, int y) {
                       const double phase = 2 * kPi * (2.0 * (x + y) / W + 1.5 * bend.At(x, y));
                       return std::pow(0.5 + 0.5 * std::sin(phase), 0.4);
                   });
}

Texture RainbowNoise()
{
    // Hue from smooth noise, brightness from the grain: 32 hues of 8 steps each.
    std::vector<Colour> palette;
    for (int hue = 0; hue < 32; ++hue)
        for (int step = 0; step < 8; ++step)
            palette.push_back(Hue(hue / 32.0, 0.3 + 0.1 * step));
    Random random(14);
    const FractalNoise hues(random, W, H);
    Texture texture(W, H, palette);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            texture.At(x, y) = std::uint8_t(Level(Spread(hues.At(x, y), 0.2, 0.8), 32) * 8 + random.Below(8));
    return texture;
}

Texture Plasma()
{
    // Sines of whole periods across the picture, on a palette that goes round the colour wheel.
    std::vector<Colour> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back(Hue(i / 256.0));
    Random random(15);
    return Grained(palette, random, 0.25, [](int x, int y) {
        const double u = 2 * kPi * x / W;
        const double v = 2 * kPi * y / H;
        const double sum = std::sin(u) + std::sin(2 * v + u) + std::sin(3 * u - v) + std::cos(u + 2 * v);
        return std::fmod(sum / 8 + 1, 1.0);
    });
}

Texture Lava()
{
    // Dark crust broken by glowing cracks: the distance to the nearest of scattered points, taken
    // around the edges, against the distance to the second nearest.
    Random random(16);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 24; ++i)
        points.emplace_back(random.Unit() * W, random.Unit() * H);
    return Grained(Gradient({{10, 0, 0}, {60, 10, 5}, {200, 40, 0}, {255, 160, 0}, {255, 255, 120}}), random, 0.3,
                   [&](int x, int y) {
                       double nearest = 1e9;
                       double second = 1e9;
                       for (const auto& [px, py] : points) {
                           const double d = WrappedDistance(x, y, px, py, W, H);
                           second = std::min(second, std::max(nearest, d));
                           nearest = std::min(nearest, d);
                       }
                       return std::exp(-(second - nearest) / 3);
                   });
}

}  // namespace patterns
