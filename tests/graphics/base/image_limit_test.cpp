// A picture past the library's size limit (a side above 32,767 pixels, or more than 64 million
// pixels) is refused with the same box in every format, before anything is allocated; a header
// without a picture in it keeps its format's own complaint.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/graph_io.h"
#include "platform/user/message_box.h"
#include "tests/graphics/base/bmp_bytes.h"
#include "tests/graphics/base/front_end_harness.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
using Bytes = std::vector<std::uint8_t>;

void PutInt16(Bytes& bytes, std::size_t at, int value)
{
    bytes[at] = std::uint8_t(value);
    bytes[at + 1] = std::uint8_t(value >> 8);
}

Bytes Bmp(int width, int height)
{
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    return BmpBytes(layout);
}

// A 256-colour PCX header whose window runs from (left, 0) to (right, bottom), inclusive.
Bytes Pcx(int left, int right, int bottom)
{
    Bytes bytes(128, 0);
    bytes[0] = 10;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = 8;
    PutInt16(bytes, 4, left);
    PutInt16(bytes, 8, right);
    PutInt16(bytes, 10, bottom);
    bytes[65] = 1;
    PutInt16(bytes, 66, 0x7FFE);
    return bytes;
}

// A GIF with a two-colour global table and one image descriptor of the size.
Bytes Gif(int width, int height)
{
    Bytes bytes = {'G', 'I', 'F', '8', '7', 'a', 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255,
                   ',', 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutInt16(bytes, 6, width);
    PutInt16(bytes, 8, height);
    PutInt16(bytes, 24, width);
    PutInt16(bytes, 26, height);
    return bytes;
}

TEST(ImageLimit, EveryFormatRefusesAPicturePastItWithOneBox)
{
    constexpr const char* kTooLarge = "Image is too large.";
    struct Case {
        const char* name;
        Bytes bytes;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {"BMP 30000 x 30000", Bmp(30000, 30000), "BMP Error", kTooLarge},
        {"BMP 40000 x 1", Bmp(40000, 1), "BMP Error", kTooLarge},
        {"BMP top-down 1 x 40000", Bmp(1, -40000), "BMP Error", kTooLarge},
        {"BMP 0 high", Bmp(4, 0), "BMP Error", "Format error or file is not a BMP file"},
        {"BMP -4 wide", Bmp(-4, 2), "BMP Error", "Format error or file is not a BMP file"},
        {"PCX 30000 x 30000", Pcx(0, 29999, 29999), "PCX Error", kTooLarge},
        {"PCX 40001 x 1", Pcx(-20000, 20000, 0), "PCX Error", kTooLarge},
        {"PCX window backwards", Pcx(5, 0, 0), "PCX Error", "Not a valid .PCX file"},
        {"GIF 30000 x 30000", Gif(30000, 30000), "GIF Error", kTooLarge},
        {"GIF 40000 x 1", Gif(40000, 1), "GIF Error", kTooLarge},
    };
    TempDir folder;
    for (const Case& c : cases) {
        FrontEndHarness harness;
        TGraphIO facade(harness.status, harness.owner);
        EXPECT_FALSE(facade.Read_File(WriteFile(folder.path() / "picture", c.bytes).c_str())) << c.name;
        const std::vector<Box> boxes = harness.Boxes();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text, c.text) << c.name;
        EXPECT_EQ(boxes[0].caption, c.caption) << c.name;
        EXPECT_EQ(boxes[0].style, UINT(MB_OK | MB_ICONQUESTION)) << c.name;
    }
}

}  // namespace
