// The per-row work of a stereogram: the depth of a pixel of a depth picture, the depth array of
// one picture row, and the three scan methods that rewrite a texture row by its depth array.
// A picture window hands over its palette, colour count and settings; nothing is kept between
// calls, and the settings are read at every call.
//
// All arithmetic is signed 16-bit: products keep their low 16 bits before a division, which
// truncates toward zero, and right shifts are arithmetic.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "main/engine/velks_settings.h"
#include "platform/base/wintypes.h"

// One depth value per column of a row.
using DepthArray = std::vector<std::int16_t>;

class TVelksRows {
public:
    // palette may be null (brightness depths are then 0); colours is the picture's colour count.
    TVelksRows(const TVelksSettings& settings, HPALETTE palette, std::int16_t colours)
        : settings_(settings), palette_(palette), colours_(colours)
    {
    }

    // The depth of pixel value v: by colour index (DepthSel 1), by the brightness of palette
    // entry v (DepthSel 2, 0 when there is no such entry), else 0.
    std::int16_t GetDepth(std::int16_t v) const;

    // An array of 2n depths, zero except from g / 2 (methods 1 and 2; 0 for method 3) up to
    // n - g, where entry i is the depth of source pixel i - g / 2. Pixels past the end of the
    // source count as depth 0.
    DepthArray BuildDepthRow(std::span<const std::uint8_t> source, std::int16_t n, std::int16_t g) const;

    // Rewrites columns 0..width-1 of the row in place by the scan method ShiftDir (any other
    // value leaves the row alone) and frees the depth array. figure is 0 for a depth array made
    // from a picture, the figure code otherwise. Depth entries missing at the end count as 0;
    // no column outside the row is read or written.
    void ShiftRow(std::span<std::uint8_t> row, DepthArray depth, std::int16_t g, std::int16_t width,
                  std::int16_t figure) const;

private:
    std::vector<std::int16_t> DepthOfEveryValue() const;
    void LeftToRight(std::span<std::uint8_t> row, const DepthArray& depth, std::int16_t g, std::int16_t width,
                     std::int16_t figure) const;
    void Orvenil(std::span<std::uint8_t> row, const DepthArray& depth, std::int16_t g, std::int16_t width) const;
    void Tashkel(std::span<std::uint8_t> row, const DepthArray& depth, std::int16_t width,
                 std::int16_t figure) const;

    const TVelksSettings& settings_;
    HPALETTE palette_;
    std::int16_t colours_;
};
