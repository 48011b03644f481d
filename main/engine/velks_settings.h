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
