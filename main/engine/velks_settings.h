// The stereogram settings: one record owned by the main frame and read by the settings dialog,
// the generator, every picture window and the initialisation file code.
#pragma once

#include <cstdint>

struct TVelksSettings {
    std::int16_t dx = 0;          // figure centre offset, right
    std::int16_t dy = 0;          // figure centre offset, up
    std::int16_t da = 0;          // figure phase in degrees
    std::int16_t zmax = 63;       // depth range
    std::int16_t zmin = 0;
    std::int16_t w = 400;         // size of a figure stereogram
    std::int16_t h = 400;
    std::int16_t gapValue = 100;  // separation of the repeated texture, in pixels
    std::int16_t DepthSel = 1;    // 1 depth by colour index, 2 by brightness
    std::int16_t Marker = 1;      // draw the two convergence markers
    std::int16_t UseBMP = 0;      // figure stereograms use the active picture as texture
    std::int16_t ShiftDir = 2;    // scan method: 1 Left-To-Right, 2 Orvenil, 3 Tashkel
};

// The settings dialog's rules for the gap and the picture size, which the initialisation file's
// values also pass, so that the generator never gets a gap or size it cannot work with.
// A gap of 50 or less, or above 150, becomes 100.
std::int16_t GapInRange(std::int16_t gap);
// For a gap already in range: a width of 2 x gap or less becomes 2 x gap; otherwise one above 1200 becomes 400.
std::int16_t WidthInRange(std::int16_t width, std::int16_t gap);
// A height of 0 or less, or above 1200, becomes 400.
std::int16_t HeightInRange(std::int16_t height);
