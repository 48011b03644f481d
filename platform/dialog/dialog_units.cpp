/*
 * Creates a template's dialog font, measures it on a temporary screen context to get the base
 * units, and scales dialog units to pixels with one rounding helper.
 */
#include "platform/dialog/dialog_units.h"

#include <cstdlib>

#include "platform/gdi/device_context.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/text.h"

namespace platform::dialog {

namespace {

// a * b / c rounded to the nearest integer, as the platform's MulDiv.
int MulDiv(int a, int b, int c)
{
    // Widened first, since the product of two ints may not fit in an int.
    const long long product = static_cast<long long>(a) * b;
    // Half the divisor, added away from zero, turns truncation into rounding: 8 points at 96 dots
    // per inch give (768 + 36) / 72 = 11.
    const long long half = std::llabs(c) / 2;
    return static_cast<int>((product >= 0) == (c > 0) ? (product + (c > 0 ? half : -half)) / c
                                                        : (product - (c > 0 ? half : -half)) / c);
}

}  // namespace

DialogFont MakeDialogFont(const resource::DialogTemplate& dialog_template)
{
    const HDC screen = gdi::CreateScreenDC();
    DialogFont result;
    const int point_size = dialog_template.point_size != 0 ? dialog_template.point_size : 8;
    const char* face = dialog_template.font_face.empty() ? "MS Sans Serif" : dialog_template.font_face.c_str();
    const int dots_per_inch = GetDeviceCaps(screen, LOGPIXELSY) > 0 ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    // A negative height asks for the character height, not the cell height that includes internal
    // leading.
    result.font = CreateFont(-MulDiv(point_size, dots_per_inch, 72), 0, 0, 0, 400, 0, 0, 0, 0, 0,
                             0, 0, 0, face);
    const HGDIOBJ previous = SelectObject(screen, result.font);
    TEXTMETRIC metrics;
    GetTextMetrics(screen, &metrics);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int width = LOWORD(GetTextExtent(screen, letters, 52));
    // width / 26 is twice the average of 52 letters, so adding 1 before halving rounds: 338 gives
    // 13, then 7.
    result.base_x = (width / 26 + 1) / 2;
    result.base_y = metrics.tmHeight;
    // The font must leave the context before the context is deleted, as the caller goes on using
    // it.
    SelectObject(screen, previous);
    DeleteDC(screen);
    return result;
}

int UnitsToPixelsX(int units, int base_x)
{
    return MulDiv(units, base_x, 4);
}

int UnitsToPixelsY(int units, int base_y)
{
    return MulDiv(units, base_y, 8);
}

}  // namespace platform::dialog
