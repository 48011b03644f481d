// Two's-complement 16-bit arithmetic without undefined behaviour: every operation is computed
// wide and then wrapped to 16 bits, as a 16-bit processor would leave it.
#pragma once

#include <cmath>
#include <cstdint>

namespace rtl {

// The low 16 bits of a wide value, as a signed 16-bit number.
constexpr std::int16_t Wrap16(std::int64_t value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFFu));
}

// The low 32 bits of a wide value, as a signed 32-bit number.
constexpr std::int32_t Wrap32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) & 0xFFFFFFFFu));
}

constexpr std::int16_t Add16(std::int64_t a, std::int64_t b) { return Wrap16(a + b); }
constexpr std::int16_t Sub16(std::int64_t a, std::int64_t b) { return Wrap16(a - b); }
constexpr std::int16_t Neg16(std::int16_t a) { return Wrap16(-std::int64_t(a)); }
// The product keeps only its low 16 bits.
constexpr std::int16_t Mul16(std::int16_t a, std::int16_t b) { return Wrap16(std::int64_t(a) * b); }

// Division truncates toward zero; -32768 / -1 gives -32768. A zero divisor gives 0: callers that
// can meet one decide what it means before they divide.
constexpr std::int16_t Div16(std::int16_t a, std::int16_t b) { return b == 0 ? 0 : Wrap16(std::int64_t(a) / b); }
// The remainder has the dividend's sign; -32768 mod -1 is 0. A zero divisor gives 0.
constexpr std::int16_t Mod16(std::int16_t a, std::int16_t b) { return b == 0 ? 0 : Wrap16(std::int64_t(a) % b); }

// The 32-bit product kept modulo 2^32.
constexpr std::int32_t Mul32(std::int32_t a, std::int32_t b) { return Wrap32(std::int64_t(a) * b); }

// 32-bit division with the same rules.
constexpr std::int32_t Div32(std::int32_t a, std::int32_t b) { return b == 0 ? 0 : Wrap32(std::int64_t(a) / b); }

// Arithmetic shift right: the floor of a / 2^n. Shifts of 16 or more leave 0 or -1.
constexpr std::int16_t Shr16(std::int16_t a, int n)
{
    if (n <= 0)
        return a;
    if (n >= 16)
        return a < 0 ? -1 : 0;
    return static_cast<std::int16_t>(a >> n);  // arithmetic shift on a widened int (C++20)
}

// Shift left keeping the low 16 bits.
constexpr std::int16_t Shl16(std::int16_t a, int n)
{
    if (n <= 0)
        return a;
    if (n >= 16)
        return 0;
    return Wrap16(static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint16_t>(a)) << n));
}

// The 16-bit absolute value: -32768 stays -32768.
constexpr std::int16_t Abs16(std::int16_t a) { return a < 0 ? Neg16(a) : a; }

// T(z): a double truncated toward zero and reduced modulo 2^16. Infinite or NaN values give 0.
inline std::int16_t Trunc16(double z)
{
    if (!std::isfinite(z))
        return 0;
    const double reduced = std::fmod(std::trunc(z), 65536.0);  // exact, |reduced| < 65536
    return Wrap16(static_cast<std::int64_t>(reduced));
}

// The same reduced modulo 2^32.
inline std::int32_t Trunc32(double z)
{
    if (!std::isfinite(z))
        return 0;
    const double reduced = std::fmod(std::trunc(z), 4294967296.0);
    return Wrap32(static_cast<std::int64_t>(reduced));
}

}  // namespace rtl
