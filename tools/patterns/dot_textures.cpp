/*
 * Draws five pattern textures out of random dots, as palette indices on a W by H grid. Four
 * recipes hand EveryPixel a palette and a function that picks the index of each pixel; the granite
 * fills its background and then stamps grains over it. Every recipe starts its own Random from a
 * different fixed seed, and noise fields draw from that same generator before the pixels do.
 * Adding, dropping or reordering draws therefore changes the picture.
 */
#include <algorithm>
#include <cmath>

#include "tools/patterns/recipes.h"
#include "tools/patterns/texture_tools.h"

namespace patterns {

namespace {

constexpr int W = kPatternWidth;
constexpr int H = kPatternHeight;

// Calls pick once per pixel, row by row from the top left. The recipes' picks draw from a shared
// Random, so this scan order decides which draw lands on which pixel.
template <typename Pick>
Texture EveryPixel(std::vector<Colour> palette, Pick pick)
{
    Texture texture(W, H, std::move(palette));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            texture.At(x, y) = pick(x, y);
    return texture;
}

}  // namespace

Texture RainbowDots()
{
    Random random(1);
    return EveryPixel(DisplayColours(), [&](int, int) { return std::uint8_t(random.Below(16)); });
}

Texture BlueDots()
{
    Random random(2);
    // The square root pushes draws towards the light end of the gradient: 0.25 becomes 0.5.
    return EveryPixel(Gradient({{0, 0, 40}, {0, 40, 160}, {0, 160, 255}, {200, 250, 255}}),
                      [&](int, int) { return Level(std::sqrt(random.Unit())); });
}

Texture BlackAndWhiteDots()
{
    Random random(3);
    // Gives 0 or 15, the black and white ends of the display's colours. Keeping that full palette
    // lets make_patterns store the texture at 4 bits.
    return EveryPixel(DisplayColours(), [&](int, int) { return std::uint8_t(random.Below(2) * 15); });
}

Texture AutumnDots()
{
    // Dots whose colours drift in patches from gold through orange to deep red and brown.
    const std::vector<Colour> palette = {
        {255, 215, 0},  {250, 190, 20}, {240, 160, 30}, {235, 130, 20}, {225, 100, 15}, {210, 75, 20},
        {190, 50, 20},  {165, 35, 25},  {140, 25, 20},  {120, 60, 25},  {100, 50, 20},  {80, 40, 15},
        {180, 140, 60}, {150, 110, 40}, {60, 30, 10},   {255, 240, 150}};
    Random random(4);
    const FractalNoise patches(random, W, H);
    return EveryPixel(palette, [&](int x, int y) {
        const int centre = int(patches.At(x, y) * 12);
        const int spread = random.Below(7) - 3;
        // About one pixel in twelve takes an accent from entries 12 to 15. The rest stay within 3
        // steps of the patch's centre, and the clamp keeps them off the accents: 10 + 3 becomes
        // 11.
        return std::uint8_t(random.Below(12) == 0 ? 12 + random.Below(4) : std::clamp(centre + spread, 0, 11));
    });
}

Texture Granite()
{
    // Speckles of stone: mostly greys, some pink feldspar and black mica, in grains of one to
    // three pixels.
    const std::vector<Colour> palette = {
        {40, 40, 45},    {70, 70, 75},    {100, 100, 105}, {130, 130, 135}, {160, 160, 165}, {190, 190, 195},
        {215, 215, 220}, {240, 240, 240}, {200, 140, 130}, {180, 110, 100}, {225, 170, 160}, {150, 90, 85},
        {10, 10, 10},    {25, 25, 30},    {120, 115, 90},  {90, 85, 70}};
    Texture texture(W, H, palette);
    Random random(5);
    for (std::uint8_t& pixel : texture.pixels)
        pixel = std::uint8_t(1 + random.Below(7));
    for (int grain = 0; grain < 900; ++grain) {
        const int kind = random.Below(10);
        // Half of the grains are pink (8 to 11), three in ten black (12 and 13) and the rest olive
        // brown (14 and 15).
        const std::uint8_t index = std::uint8_t(kind < 5 ? 8 + random.Below(4) : kind < 8 ? 12 + random.Below(2)
                                                                                          : 14 + random.Below(2));
        Disc(texture, random.Below(W), random.Below(H), 0.6 + random.Unit(), index);
    }
    return texture;
}

Texture Sand()
{
    // Fine grains over gentle ripples that run across the picture twice.
    Random random(6);
    const FractalNoise drift(random, W, H);
    constexpr double kPi = 3.14159265358979323846;
    return EveryPixel(Gradient({{110, 80, 40}, {190, 150, 90}, {235, 210, 160}, {255, 245, 220}}),
                      [&](int x, int y) {
                          // The phase grows by two whole turns over the height, so the ripple
                          // itself meets at the top and bottom edges; the drift bends it.
                          const double ripple = 0.5 + 0.5 * std::sin(2 * kPi * (2.0 * y / H + 0.6 * drift.At(x, y)));
                          // The weights add up to 1, which keeps the level between 0 and 1: a
                          // crest with a draw of 0.5 gives 0.725.
                          return Level(0.45 * ripple + 0.55 * random.Unit());
                      });
}

}  // namespace patterns
