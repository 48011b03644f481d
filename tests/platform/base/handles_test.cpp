/*
 * Checks handle conversions and size at compile time, and null handles, equality and colour
 * packing at run time.
 */
#include "platform/base/wintypes.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Handles of different kinds never mix; derived kinds widen implicitly and narrow explicitly.
static_assert(!std::is_convertible_v<HWND, HDC>);
static_assert(std::is_convertible_v<HBITMAP, HGDIOBJ>);
static_assert(!std::is_convertible_v<HGDIOBJ, HBITMAP>);
static_assert(std::is_constructible_v<HBITMAP, HGDIOBJ>);
static_assert(std::is_convertible_v<HCURSOR, HICON>);
static_assert(!std::is_convertible_v<int, HWND>);
static_assert(sizeof(HWND) == 2);

TEST(Handles, NullAndValueSemantics)
{
    HWND none = 0;
    EXPECT_FALSE(none);
    EXPECT_EQ(none, HWND(nullptr));
    const HBITMAP bitmap(WORD(7));
    const HGDIOBJ object = bitmap;
    EXPECT_TRUE(object);
    // Widening to HGDIOBJ keeps the value, so the explicit narrowing must give back an equal
    // bitmap handle.
    EXPECT_EQ(HBITMAP(object), bitmap);
}

TEST(Colours, PackAndUnpack)
{
    const COLORREF c = RGB(1, 2, 3);
    // Red takes the low byte: 1 + (2 << 8) + (3 << 16) is 0x030201.
    EXPECT_EQ(c, 0x030201u);
    EXPECT_EQ(GetRValue(c), 1);
    EXPECT_EQ(GetGValue(c), 2);
    EXPECT_EQ(GetBValue(c), 3);
    EXPECT_EQ(PALETTERGB(1, 2, 3), 0x02030201u);
}

}  // namespace
