/*
 * Converts between the three colour models through two basic steps, inverting a byte and moving
 * the black part in or out. CMY is the hub: RGB reaches CMYK through it, and the grey value of
 * CMYK goes to CMY and then to RGB, where the weights are applied. Black is added with saturation,
 * so strong inks lose detail on the way back.
 */
#include "graphics/color/color_models.h"

#include <algorithm>

#include "graphics/color/color_arithmetic.h"

namespace {

std::uint8_t Inverted(std::uint8_t byte) { return static_cast<std::uint8_t>(255 - byte); }

// A subtractive part with black added, held to 255.
std::uint8_t WithBlack(std::uint8_t part, std::uint8_t black) { return static_cast<std::uint8_t>(std::min(part + black, 255)); }

// Red, green or blue from a subtractive part and black: 0 once the two pass 255.
std::uint8_t Additive(std::uint8_t part, std::uint8_t black)
{
    // The sum is an int and cannot wrap: 200 + 100 = 300 gives 0, while 100 + 50 gives 105.
    const int sum = part + black;
    return static_cast<std::uint8_t>(sum > 255 ? 0 : 255 - sum);
}

}  // namespace

RgbColor::RgbColor(const CmyColor& cmy) : red(Inverted(cmy.cyan)), green(Inverted(cmy.magenta)), blue(Inverted(cmy.yellow)) {}

RgbColor::RgbColor(const CmykColor& cmyk)
    : red(Additive(cmyk.cyan, cmyk.black)), green(Additive(cmyk.magenta, cmyk.black)), blue(Additive(cmyk.yellow, cmyk.black))
{
}

std::uint8_t RgbColor::Grey() const
{
    // The products are rounded one by one before adding; white gives 76 + 150 + 29 = 255.
    const int sum = MulDivRound(red, 299, 1000) + MulDivRound(green, 587, 1000) + MulDivRound(blue, 114, 1000);
    return static_cast<std::uint8_t>(sum & 0xFF);
}

CmyColor::CmyColor(const RgbColor& rgb) : cyan(Inverted(rgb.red)), magenta(Inverted(rgb.green)), yellow(Inverted(rgb.blue)) {}

CmyColor::CmyColor(const CmykColor& cmyk)
    : cyan(WithBlack(cmyk.cyan, cmyk.black)), magenta(WithBlack(cmyk.magenta, cmyk.black)), yellow(WithBlack(cmyk.yellow, cmyk.black))
{
}

std::uint8_t CmyColor::Grey() const { return RgbColor(*this).Grey(); }

// Black is the smallest part, so the subtractions cannot go below 0: (100, 50, 80) becomes (50, 0,
// 30) with black 50.
CmykColor::CmykColor(const CmyColor& cmy) : black(std::min({cmy.cyan, cmy.magenta, cmy.yellow}))
{
    cyan = static_cast<std::uint8_t>(cmy.cyan - black);
    magenta = static_cast<std::uint8_t>(cmy.magenta - black);
    yellow = static_cast<std::uint8_t>(cmy.yellow - black);
}

CmykColor::CmykColor(const RgbColor& rgb) : CmykColor(CmyColor(rgb)) {}

std::uint8_t CmykColor::Grey() const { return CmyColor(*this).Grey(); }
