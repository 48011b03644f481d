/*
 * Builds the random numbers, noise, palettes and shapes that pattern recipes combine. Random is
 * the one changing source: noise objects draw their lattices from it when constructed, and
 * sampling them later draws nothing. The order of construction and drawing on a shared Random
 * therefore decides the picture. Shapes go through Fill, which writes with Texture::At, so parts
 * beyond an edge come in at the opposite one.
 */
#include "tools/patterns/texture_tools.h"

#include <algorithm>
#include <cmath>

namespace patterns {

// The state moves on by a fixed odd step, so it passes through all 64-bit values before repeating;
// the shifts and multiplications then mix it, and the upper half is returned. Changing a constant
// changes every picture drawn from a seed.
std::uint32_t Random::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

// Takes cells * cells draws, row by row, so another lattice size shifts everything drawn
// afterwards from the same Random.
TileNoise::TileNoise(Random& random, int cells, int width, int height)
    : cells_(cells), width_(width), height_(height), lattice_(std::size_t(cells) * cells)
{
    for (double& value : lattice_)
        value = random.Unit();
}

double TileNoise::At(int x, int y) const
{
    // With 4 cells over 100 pixels, x = 80 gives 3.2: lattice columns 3 and 4, the latter wrapped
    // to 0, with an eased weight of 0.104 for a fraction of 0.2.
    const double fx = double(x) * cells_ / width_;
    const double fy = double(y) * cells_ / height_;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    // Smoothstep weights hide the lattice's grid.
    auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = ease(fx - x0);
    const double ty = ease(fy - y0);
    auto point = [&](int i, int j) {
        const int col = ((i % cells_) + cells_) % cells_;
        const int row = ((j % cells_) + cells_) % cells_;
        return lattice_[std::size_t(row) * cells_ + col];
    };
    const double top = point(x0, y0) + (point(x0 + 1, y0) - point(x0, y0)) * tx;
    const double bottom = point(x0, y0 + 1) + (point(x0 + 1, y0 + 1) - point(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

FractalNoise::FractalNoise(Random& random, int width, int height, bool turbulence) : turbulence_(turbulence)
{
    // Lattices are drawn coarsest first, the order At relies on for its falling weights; together
    // they take 16 + 25 + 100 + 400 + 625 = 1166 draws.
    for (int cells : {4, 5, 10, 20, 25})
        octaves_.emplace_back(random, cells, width, height);
}

double FractalNoise::At(int x, int y) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (const TileNoise& octave : octaves_) {
        const double value = octave.At(x, y);
        // The fold maps 0.5 to 0 and both 0 and 1 to 1, leaving sharp creases where the noise
        // crosses its middle. Dividing by the total weight, 1.9375 for five octaves, brings the
        // sum back to 0 .. 1.
        sum += weight * (turbulence_ ? std::abs(2 * value - 1) : value);
        total += weight;
        weight /= 2;
    }
    return sum / total;
}

std::vector<Colour> DisplayColours()
{
    return {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
            {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
}

// Needs at least two keys and a count of at least 2, since both size - 2 and count - 1 are used
// below.
std::vector<Colour> Gradient(std::initializer_list<Colour> keys, int count)
{
    const std::vector<Colour> stops(keys);
    std::vector<Colour> colours;
    for (int i = 0; i < count; ++i) {
        const double position = double(i) * double(stops.size() - 1) / (count - 1);
        // The last colour lands exactly on the last key: with 5 keys and 256 colours, i = 255
        // gives position 4, held to low = 3 with t = 1, so low + 1 stays within the stops.
        const std::size_t low = std::min(std::size_t(position), stops.size() - 2);
        const double t = position - double(low);
        auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t(std::lround(a + (b - a) * t)); };
        const Colour& a = stops[low];
        const Colour& b = stops[low + 1];
        colours.push_back({mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)});
    }
    return colours;
}

Colour Hue(double hue, double brightness)
{
    auto channel = [&](double offset) {
        // Each channel is the same trapezoid shifted by a third of the wheel. For hue 0, h is 0
        // for red, 4 for green and 2 for blue, giving 1, 0 and 0. The hue must not be negative, as
        // fmod keeps the sign.
        const double h = std::fmod(hue + offset, 1.0) * 6;
        const double value = std::clamp(std::abs(h - 3) - 1, 0.0, 1.0);
        return std::uint8_t(std::lround(255 * value * brightness));
    };
    return {channel(0), channel(2.0 / 3), channel(1.0 / 3)};
}

std::uint8_t Level(double value, int count)
{
    // A value of exactly 1 would give count, one past the end, so it is clamped to the last index.
    // The count may be at most 256 to fit the byte.
    return std::uint8_t(std::clamp(int(value * count), 0, count - 1));
}

double WrappedDistance(double x0, double y0, double x1, double y1, int width, int height)
{
    const double dx = std::abs(x0 - x1);
    const double dy = std::abs(y0 - y1);
    // Along each axis the shorter way round counts: x of 5 and 95 in a width of 100 are 10 apart,
    // not 90. Both points must lie within one picture size of each other.
    return std::hypot(std::min(dx, width - dx), std::min(dy, height - dy));
}

namespace {

// Gives the index to every pixel within `reach` of (cx, cy) whose centre `inside` accepts, given
// as its offsets from (cx, cy).
template <typename Inside>
void Fill(Texture& texture, double cx, double cy, double reach, std::uint8_t index, Inside inside)
{
    // The square may begin at negative coordinates, which At wraps. A reach larger than the shape
    // only costs extra tests; a smaller one cuts it off.
    for (int y = int(std::floor(cy - reach)); y <= int(std::ceil(cy + reach)); ++y)
        for (int x = int(std::floor(cx - reach)); x <= int(std::ceil(cx + reach)); ++x)
            if (inside(x + 0.5 - cx, y + 0.5 - cy))
                texture.At(x, y) = index;
}

}  // namespace

void Disc(Texture& texture, double cx, double cy, double radius, std::uint8_t index)
{
    Fill(texture, cx, cy, radius, index, [&](double dx, double dy) { return dx * dx + dy * dy <= radius * radius; });
}

void Ring(Texture& texture, double cx, double cy, double radius, double thickness, std::uint8_t index)
{
    Fill(texture, cx, cy, radius + thickness, index, [&](double dx, double dy) {
        // The radius is the middle of the band: radius 10 and thickness 2 cover distances 9 to 11.
        return std::abs(std::hypot(dx, dy) - radius) <= thickness / 2;
    });
}

void Polygon(Texture& texture, double cx, double cy, const std::vector<std::pair<double, double>>& corners,
             std::uint8_t index)
{
    double reach = 0;
    for (const auto& [x, y] : corners)
        reach = std::max({reach, std::abs(x), std::abs(y)});
    // Even-odd rule on the pixel centre.
    Fill(texture, cx, cy, reach, index, [&](double px, double py) {
        bool inside = false;
        // j trails i and starts at the last corner, which closes the outline. Without corners the
        // loop does not run.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const auto& [xi, yi] = corners[i];
            const auto& [xj, yj] = corners[j];
            // An edge counts only if its ends lie on different sides of py, so level edges are
            // skipped before the division by yj - yi, and a corner shared by two edges is not
            // counted twice.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside;
    });
}

}  // namespace patterns
