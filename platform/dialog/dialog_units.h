// Private: the dialog font of a template and the base units it gives.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/resource/templates.h"

namespace platform::dialog {

struct DialogFont {
    HFONT font;
    int base_x = 0;  // average character width in pixels
    int base_y = 0;  // character cell height in pixels
};

// The template's font (the display's default font when it names none) and its base units:
// the cell height, and the average width of the 52 letters rounded to the nearest pixel.
DialogFont MakeDialogFont(const resource::DialogTemplate& dialog_template);

// Dialog units to pixels: x * base_x / 4 and y * base_y / 8, rounded to the nearest pixel.
int UnitsToPixelsX(int units, int base_x);
int UnitsToPixelsY(int units, int base_y);

}  // namespace platform::dialog
