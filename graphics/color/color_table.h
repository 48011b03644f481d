// Routines on colour tables (arrays of 3-byte colours, compared byte by byte): the nearest and
// the farthest entry, spreading a table's first colours apart, and mapping colours onto a table
// with an optional refinement of the table towards the colours mapped.
#pragma once

#include <cstdint>

#include "graphics/color/color_models.h"

void SwapColors(RgbColor* table, int i, int j);

// Index of the entry nearest colour; the first of equally near entries wins. 0 when n < 1.
int NearestColor(RgbColor colour, const RgbColor* table, int n);

// Index of the candidate from start to end - 1 farthest from the entries before start: the
// smallest sum of 2^30 / distance, the first of equals; start when no sum falls below 2^30.
int FarthestColor(const RgbColor* table, int start, int end);

// Moves the entry nearest black to the front, followed by k - 1 entries chosen one by one as
// far as possible from those already placed. k is held to 0..n.
void SpreadColors(RgbColor* table, int n, int k);

// indices[i] = the entry nearest source[i]. With a weight above 0, each entry then becomes the
// mean of its old colour counted weight - 1 times and the source colours mapped to it.
void MapColors(const RgbColor* source, int count, RgbColor* table, int tableCount, std::uint8_t* indices,
               std::int16_t weight);
