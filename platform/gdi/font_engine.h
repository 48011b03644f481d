// Rasterising text of a font into an ink mask, without anti-aliasing, through Qt's font engine.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/wintypes.h"
#include "platform/gdi/gdi_objects.h"

namespace platform::gdi {

struct FontCell {
    int height = 0;           // the cell: ascent + descent
    int ascent = 0;
    int internal_leading = 0;
    int average_width = 0;
    int max_width = 0;
};

// An ink mask of width x cell height; ink[y * width + x] is 1 where the text has ink.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<BYTE> ink;
};

FontCell MeasureFont(const FontObject& font);
int TextWidth(const FontObject& font, std::string_view text);
TextMask RasteriseText(const FontObject& font, std::string_view text);

}  // namespace platform::gdi
