/*
 * Computes brightness in whole numbers: the weights are scaled by 2^56, multiplied by the colour
 * parts, summed and shifted back down. No floating-point rounding enters the sum, and the two
 * public functions differ in whether half a unit is added before the shift.
 */
#include "main/engine/brightness.h"

namespace engine {
namespace {

// Every weight is an integer multiple of 2^-56: 0.299 has its leading bit at 2^-2, 0.587 at
// 2^-1 and 0.114 at 2^-4, each with 53 significant bits.
constexpr int kScaleBits = 56;
constexpr double kScale = 0x1p56;

constexpr unsigned __int128 ScaledWeight(double weight)
{
    // Multiplying by a power of two changes just the exponent, so the product is exact, and a
    // weight below 1 fits 64 bits.
    return static_cast<unsigned __int128>(static_cast<std::uint64_t>(weight * kScale));
}

constexpr unsigned __int128 kRed = ScaledWeight(0.299);
constexpr unsigned __int128 kGreen = ScaledWeight(0.587);
constexpr unsigned __int128 kBlue = ScaledWeight(0.114);
// These checks stop the build if a scaled weight lost a fraction in the conversion.
static_assert(static_cast<double>(static_cast<std::uint64_t>(kRed)) == 0.299 * kScale);
static_assert(static_cast<double>(static_cast<std::uint64_t>(kGreen)) == 0.587 * kScale);
static_assert(static_cast<double>(static_cast<std::uint64_t>(kBlue)) == 0.114 * kScale);

constexpr unsigned __int128 kHalf = static_cast<unsigned __int128>(1) << (kScaleBits - 1);

constexpr unsigned __int128 ScaledSum(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return kRed * red + kGreen * green + kBlue * blue;
}

}  // namespace

std::int16_t RoundedBrightness(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Pure green 255 sums to about 149.685, so this gives 150 where the truncating version gives
    // 149.
    return static_cast<std::int16_t>((ScaledSum(red, green, blue) + kHalf) >> kScaleBits);
}

std::uint8_t TruncatedBrightness(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<std::uint8_t>(ScaledSum(red, green, blue) >> kScaleBits);
}

}  // namespace engine
