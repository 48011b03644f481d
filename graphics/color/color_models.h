// Three colour models of three or four bytes each, with conversions between them and grey
// values by the weights 0.299, 0.587 and 0.114 in per-mille rounding.
#pragma once

#include <cstdint>

// Declares plain byte records for RGB, CMY and CMYK colours that convert into one another through
// constructors and compare by their stored bytes. A default-constructed colour has zero in its
// parts, which is black in RGB but no ink in the other two.
struct CmyColor;
struct CmykColor;

struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr RgbColor() = default;
    constexpr RgbColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) : red(r), green(g), blue(b) {}
    // The converting constructors are explicit, so a change of model has to be written out and
    // cannot slip in through an argument or a comparison.
    explicit RgbColor(const CmyColor& cmy);
    explicit RgbColor(const CmykColor& cmyk);
    std::uint8_t Grey() const;
    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

struct CmyColor {
    std::uint8_t cyan = 0;
    std::uint8_t magenta = 0;
    std::uint8_t yellow = 0;

    constexpr CmyColor() = default;
    constexpr CmyColor(std::uint8_t c, std::uint8_t m, std::uint8_t y) : cyan(c), magenta(m), yellow(y) {}
    explicit CmyColor(const RgbColor& rgb);
    explicit CmyColor(const CmykColor& cmyk);
    std::uint8_t Grey() const;
    friend bool operator==(const CmyColor&, const CmyColor&) = default;
};

struct CmykColor {
    std::uint8_t cyan = 0;
    std::uint8_t magenta = 0;
    std::uint8_t yellow = 0;
    std::uint8_t black = 0;

    constexpr CmykColor() = default;
    constexpr CmykColor(std::uint8_t c, std::uint8_t m, std::uint8_t y, std::uint8_t k)
        : cyan(c), magenta(m), yellow(y), black(k) {}
    explicit CmykColor(const RgbColor& rgb);
    explicit CmykColor(const CmyColor& cmy);
    std::uint8_t Grey() const;
    // Equality is that of the parts, not of the resulting colour: (50, 0, 0, 50) and (100, 50, 50,
    // 0) give the same CMY colour but differ here.
    friend bool operator==(const CmykColor&, const CmykColor&) = default;
};

// Guarantees there is no padding, so arrays of these records are tightly packed bytes.
static_assert(sizeof(RgbColor) == 3 && sizeof(CmyColor) == 3 && sizeof(CmykColor) == 4);
