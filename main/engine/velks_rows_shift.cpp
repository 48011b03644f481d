// The three scan methods. Each rewrites the row in place and reads columns it has already
// rewritten in the same call: that chaining repeats the texture with a depth-dependent period,
// so the order of the passes and of the columns is part of the result.
#include <algorithm>
#include <array>

#include "main/engine/velks_rows.h"
#include "platform/rtl/int16.h"

using rtl::Add16;
using rtl::Div16;
using rtl::Mul16;
using rtl::Sub16;

void TVelksRows::ShiftRow(std::span<std::uint8_t> row, DepthArray depth, std::int16_t g, std::int16_t width,
                          std::int16_t figure) const
{
    width = static_cast<std::int16_t>(std::clamp<std::size_t>(std::max<int>(width, 0), 0, row.size()));
    if (width == 0)
        return;
    if (depth.size() < static_cast<std::size_t>(width))
        depth.resize(width, 0);
    switch (settings_.ShiftDir) {
    case 1:
        LeftToRight(row, depth, g, width, figure);
        break;
    case 2:
        Orvenil(row, depth, g, width);
        break;
    case 3:
        Tashkel(row, depth, width, figure);
        break;
    default:
        break;
    }
}

// Once from left to right: column s repeats the column g - e to its left, where e is the depth
// (a figure) or the depth scaled by the depth range over 256 (a picture).
void TVelksRows::LeftToRight(std::span<std::uint8_t> row, const DepthArray& depth, std::int16_t g,
                             std::int16_t width, std::int16_t figure) const
{
    const std::int16_t k = figure != 0 ? 256 : Sub16(settings_.zmax, settings_.zmin);
    for (int s = std::max<int>(g, 0); s < width; ++s) {
        const std::int16_t e = Div16(Mul16(depth[s], k), 256);
        const std::int16_t src = Add16(Sub16(s, g), e);
        if (src >= 0 && src < width)
            row[s] = row[src];
    }
}

// From the centre outwards, with a separation from g at depth zmin to g - g / 2 at depth zmax.
// An empty depth range gives every column the separation g.
void TVelksRows::Orvenil(std::span<std::uint8_t> row, const DepthArray& depth, std::int16_t g,
                         std::int16_t width) const
{
    const std::int16_t half = Div16(g, 2);
    const std::int16_t range = Sub16(settings_.zmax, settings_.zmin);
    const auto shift_of = [&](std::int16_t z) {
        return range == 0 ? std::int16_t{0} : Div16(Mul16(Sub16(z, settings_.zmin), half), range);
    };
    // The shift depends on the depth alone: when the row's depths span few values, each is
    // worked out once instead of once a column.
    constexpr int kTabled = 512;
    const auto [low, high] = std::minmax_element(depth.begin(), depth.begin() + width);
    const int lowest = *low;
    const bool tabled = *high - lowest < kTabled;
    std::array<std::int16_t, kTabled> shifts;
    if (tabled)
        for (int z = lowest; z <= *high; ++z)
            shifts[std::size_t(z - lowest)] = shift_of(std::int16_t(z));
    const auto target = [&](int c) {
        const std::int16_t shift = tabled ? shifts[std::size_t(depth[c] - lowest)] : shift_of(depth[c]);
        return Add16(Sub16(c, g), shift);
    };

    int last = width;
    int prev = 0;
    for (int c = width / 2 - 1; c >= 0; --c) {
        const int t = target(c);
        if (t < 0 || t >= last)
            continue;
        row[t] = row[c];
        last = t;
        for (int p = t; p < prev - 1; ++p)
            row[p + 1] = row[p];
        prev = t;
    }

    last = 0;
    for (int c = width / 2; c < width; ++c) {
        const int t = target(c);
        if (t < 0)
            continue;
        if (last < t && t < width) {
            row[c] = row[t];
            last = t;
        } else if (c > 0) {
            row[c] = row[c - 1];
        }
    }
}

// Symmetric pairs (l, r) about each column, at a separation that depends on the depth and the
// row width, not on the gap.
void TVelksRows::Tashkel(std::span<std::uint8_t> row, const DepthArray& depth, std::int16_t width,
                         std::int16_t figure) const
{
    const std::int16_t a = Sub16(Mul16(2, settings_.zmax), settings_.zmin);
    const std::int16_t b = Sub16(Mul16(4, settings_.zmax), Mul16(3, settings_.zmin));
    const std::int16_t w = Div16(Mul16(width, 5), 20);
    struct Pair {
        int l, r;
    };
    const auto pair = [&](int c) {
        const std::int16_t z = figure != 0 ? rtl::Shl16(depth[c], 2) : depth[c];
        const std::int16_t sep = z == b ? 0 : Div16(Mul16(Sub16(a, z), w), Sub16(b, z));
        const std::int16_t l = Sub16(c, rtl::Shr16(sep, 1));
        return Pair{l, Add16(l, sep)};
    };
    const auto inside = [&](int column) { return column >= 0 && column < width; };

    int last = width;
    int prev = 0;
    for (int c = width / 2 - 1; c >= 0; --c) {
        const auto [l, r] = pair(c);
        if (!inside(l) || !inside(r) || r >= last)
            continue;
        const std::uint8_t v = row[r];
        row[l] = v;
        last = r;
        for (int p = l + 1; p < prev; ++p)
            row[p] = v;
        prev = l;
    }

    last = 0;
    prev = width;
    for (int c = width / 2; c < width; ++c) {
        const auto [l, r] = pair(c);
        if (!inside(l) || !inside(r) || l <= last)
            continue;
        const std::uint8_t v = row[l];
        row[r] = v;
        last = l;
        for (int p = prev + 1; p < r; ++p)
            row[p] = v;
        prev = r;
    }
}
