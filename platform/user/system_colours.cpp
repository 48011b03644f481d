#include "platform/user/system_colours.h"

#include <array>

#include "platform/gdi/gdi.h"

namespace {
constexpr std::array<COLORREF, 21> kScheme = {
    RGB(192, 192, 192),  // scroll bar
    RGB(192, 192, 192),  // desktop
    RGB(0, 0, 128),      // active caption
    RGB(255, 255, 255),  // inactive caption
    RGB(255, 255, 255),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(255, 255, 255),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // gray text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
};
}  // namespace

COLORREF GetSysColor(int index)
{
    return index >= 0 && size_t(index) < kScheme.size() ? kScheme[size_t(index)] : RGB(0, 0, 0);
}

namespace platform::user {

HBRUSH SystemColourBrush(int index)
{
    static std::array<HBRUSH, kScheme.size()> brushes{};
    if (index < 0 || size_t(index) >= brushes.size())
        return nullptr;
    HBRUSH& brush = brushes[size_t(index)];
    if (!brush)
        brush = CreateSolidBrush(GetSysColor(index));
    return brush;
}

}  // namespace platform::user
