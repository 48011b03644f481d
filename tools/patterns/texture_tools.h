// What the pattern recipes draw with: a seeded random source that gives the same pictures on
// every build, tileable noise, palettes made from a few key colours, and shapes drawn around
// the picture's edges.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/patterns/texture.h"

namespace patterns {

// A small generator of its own (splitmix64), so the pictures never depend on the standard
// library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint32_t Next();
    // 0 .. n - 1.
    int Below(int n) { return int(Next() % std::uint32_t(n)); }
    // 0 .. 1, 1 excluded.
    double Unit() { return Next() / 4294967296.0; }

private:
    std::uint64_t state_;
};

// Smooth value noise in 0 .. 1 over a lattice of `cells` by `cells` points that repeats across
// the picture; cells must divide its width and height.
class TileNoise {
public:
    TileNoise(Random& random, int cells, int width, int height);
    double At(int x, int y) const;

private:
    int cells_;
    int width_;
    int height_;
    std::vector<double> lattice_;
};

// The sum of noise octaves with lattices of 4, 5, 10, 20 and 25 cells, each half the weight of
// the one before; 0 .. 1. `turbulence` folds each octave around its middle for vein-like shapes.
class FractalNoise {
public:
    FractalNoise(Random& random, int width, int height, bool turbulence = false);
    double At(int x, int y) const;

private:
    std::vector<TileNoise> octaves_;
    bool turbulence_;
};

// The 16 fixed colours of the 4-bit display, in their order: black, the eight dark colours
// (maroon, green, olive, navy, purple, teal, silver), grey, then the bright ones (red, lime,
// yellow, blue, fuchsia, aqua, white).
std::vector<Colour> DisplayColours();
// `count` colours that run through the key colours at even steps.
std::vector<Colour> Gradient(std::initializer_list<Colour> keys, int count = 256);
// A colour of the hue (0 .. 1 around the wheel) at full saturation, scaled by brightness.
Colour Hue(double hue, double brightness = 1.0);
// The index of a value 0 .. 1 on a palette of `count` entries.
std::uint8_t Level(double value, int count = 256);

// The distance between two points of a picture that repeats across its edges.
double WrappedDistance(double x0, double y0, double x1, double y1, int width, int height);

void Disc(Texture& texture, double cx, double cy, double radius, std::uint8_t index);
void Ring(Texture& texture, double cx, double cy, double radius, double thickness, std::uint8_t index);
// Fills the polygon whose corners are given around (cx, cy) as offsets.
void Polygon(Texture& texture, double cx, double cy, const std::vector<std::pair<double, double>>& corners,
             std::uint8_t index);

}  // namespace patterns
