// The row algorithms on hand-worked rows: the depth of a pixel, the depth array of a picture
// row, and each scan method, including the cases that 16-bit wrap-around decides.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "main/engine/velks_rows.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/palettes.h"

namespace {

using Row = std::vector<std::uint8_t>;

// A row whose every column holds its own index (mod 256), so a result shows where each pixel
// came from.
Row Identity(int width)
{
    Row row(width);
    for (int c = 0; c < width; ++c)
        row[c] = static_cast<std::uint8_t>(c);
    return row;
}

Row Expected(int width, const std::function<int(int)>& source_of)
{
    Row row(width);
    for (int c = 0; c < width; ++c)
        row[c] = static_cast<std::uint8_t>(source_of(c));
    return row;
}

int Mod(int a, int m) { return ((a % m) + m) % m; }

// The strip [first, first + period) repeated to both sides.
std::function<int(int)> Repeating(int first, int period)
{
    return [=](int c) { return first + Mod(c - first, period); };
}

class Palette {
public:
    explicit Palette(const std::vector<PALETTEENTRY>& entries)
    {
        std::vector<std::uint8_t> record(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
        auto* logical = reinterpret_cast<LOGPALETTE*>(record.data());
        logical->palVersion = 0x300;
        logical->palNumEntries = static_cast<WORD>(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            logical->palPalEntry[i] = entries[i];
        handle_ = CreatePalette(logical);
    }
    ~Palette() { DeleteObject(handle_); }
    HPALETTE handle() const { return handle_; }

private:
    HPALETTE handle_;
};

struct ShiftCase {
    std::string name;
    TVelksSettings settings;
    int width;
    std::int16_t g;
    std::int16_t figure;
    std::function<std::int16_t(int)> depth_of;
    std::function<int(int)> expected;
};

TVelksSettings Method(std::int16_t shift_dir, std::int16_t zmax = 63, std::int16_t zmin = 0)
{
    TVelksSettings settings;
    settings.ShiftDir = shift_dir;
    settings.zmax = zmax;
    settings.zmin = zmin;
    return settings;
}

std::function<std::int16_t(int)> Constant(std::int16_t depth)
{
    return [=](int) { return depth; };
}

std::function<std::int16_t(int)> Columns(std::vector<std::int16_t> depths)
{
    return [=](int c) { return depths.at(c); };
}

void RunShiftCases(const std::vector<ShiftCase>& cases)
{
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        Row row = Identity(c.width);
        DepthArray depth(c.width);
        for (int i = 0; i < c.width; ++i)
            depth[i] = c.depth_of(i);
        TVelksRows(c.settings, nullptr, 256).ShiftRow(row, std::move(depth), c.g, static_cast<std::int16_t>(c.width),
                                                      c.figure);
        EXPECT_EQ(row, Expected(c.width, c.expected));
    }
}

TEST(ShiftRowTest, LeftToRight)
{
    RunShiftCases({
        {"flat picture repeats the first g columns", Method(1), 20, 5, 0, Constant(0), Repeating(0, 5)},
        // A figure's depth is the shift itself: period g - d, and d = g leaves the column alone.
        {"figure depth 2", Method(1), 12, 4, -1, Constant(2), [](int c) { return c < 4 ? c : 2 + c % 2; }},
        {"figure depth g", Method(1), 12, 4, -1, Constant(4), [](int c) { return c; }},
        // (64 x 63) / 256 = 15: the column repeats the one 20 - 15 to its left.
        {"colour depth 64, range 63", Method(1), 40, 20, 0, Constant(64),
         [](int c) { return c < 20 ? c : 15 + c % 5; }},
        // 255 x 129 wraps to -32641 and gives a shift of -127: the source lies g + 127 to the left.
        {"brightness 255, range 129 wraps", Method(1, 129), 300, 10, 0, Constant(255),
         [](int c) { return c < 137 ? c : c % 137; }},
        // 200 x 256 wraps to -14336, a shift of -56 for a figure.
        {"figure depth 200 wraps", Method(1), 100, 4, -1, Constant(200), [](int c) { return c < 60 ? c : c % 60; }},
    });
}

TEST(ShiftRowTest, Orvenil)
{
    RunShiftCases({
        {"depth zmin repeats the centre strip", Method(2), 20, 4, 0, Constant(0), Repeating(6, 4)},
        {"depth zmax halves the separation", Method(2), 20, 6, 0, Constant(63), Repeating(7, 3)},
        {"the figure flag changes nothing", Method(2), 20, 6, -5, Constant(63), Repeating(7, 3)},
        {"empty range: separation g", Method(2, 30, 30), 20, 4, 0, [](int c) { return std::int16_t(c * 7); },
         Repeating(6, 4)},
        // Left pass: a drop of t by three fills the columns in between with the value copied.
        // Right pass: at column 11 t falls to 7, not past the last source 8: the left neighbour.
        {"fill on the left, neighbour on the right", Method(2), 20, 4, 0,
         Columns({0, 0, 0, 0, 0, 0, 0, 0, 0, 63, 63, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](int c) {
             const int expected[] = {8, 8, 8, 9, 8, 8, 8, 9, 8, 9, 8, 8, 8, 9, 8, 8, 8, 9, 8, 8};
             return expected[c];
         }},
        // (-16383 - 1) x 2 = -32768 over the range -1 stays -32768 (no trap): every source then
        // lies outside the row and the row keeps its texture.
        {"-32768 / -1", Method(2, 0, 1), 20, 4, 0, Constant(-16383), [](int c) { return c; }},
        {"one pixel", Method(2), 1, 4, 0, Constant(0), [](int c) { return c; }},
        {"one pixel, gap 0", Method(2), 1, 0, 0, Constant(0), [](int c) { return c; }},
    });
}

TEST(ShiftRowTest, Tashkel)
{
    RunShiftCases({
        // Width 400: W 100, A 126, B 252. Depth 0: separation 50 about each column.
        {"depth 0, separation 50", Method(3), 400, 0, 0, Constant(0), Repeating(175, 50)},
        {"depth 64, separation 32", Method(3), 400, 0, 0, Constant(64), Repeating(184, 32)},
        {"figure depth 16 counts 64", Method(3), 400, 0, -3, Constant(16), Repeating(184, 32)},
        {"figure depth 16400 wraps to 64", Method(3), 400, 0, -3, Constant(16400), Repeating(184, 32)},
        // Width 8: W 2; depth 0 pairs (c, c + 1). Column 1 at z = B is its own pair, and the fill
        // then covers column 2, skipped because depth 504 gave it the pair (1, 4).
        {"z = B fills after a skipped column", Method(3), 8, 0, 0, Columns({0, 252, 504, 0, 0, 0, 0, 0}),
         [](int c) {
             const int expected[] = {0, 1, 1, 4, 4, 4, 4, 4};
             return expected[c];
         }},
        // Width 1200: W 300 and 126 x 300 wraps, so depth 0 gives separation -110 with reversed
        // pairs (c + 55, c - 55).
        {"width 1200 reverses the pairs", Method(3), 1200, 0, 0, Constant(0),
         [](int c) { return (c < 110 || c >= 1090) ? c : c < 545 ? c - 110 : c + 110; }},
    });
}

TEST(ShiftRowTest, OtherMethodsLeaveTheRow)
{
    for (std::int16_t method : {0, 4, -1}) {
        RunShiftCases({{"method " + std::to_string(method), Method(method), 30, 5, 0, Constant(7),
                        [](int c) { return c; }}});
    }
}

TEST(ShiftRowTest, HostileArgumentsStayInsideTheRow)
{
    // A negative gap, depth arrays shorter than the row and huge depths: the row buffer is
    // exactly width long, so any access outside it would be caught by the sanitizers.
    for (std::int16_t method : {1, 2, 3}) {
        for (std::int16_t g : {-100, -1, 0, 1, 50, 32767}) {
            for (std::int16_t depth : {-32768, -1, 0, 252, 32767}) {
                for (std::size_t entries : {0, 3, 40}) {
                    Row row = Identity(40);
                    TVelksRows(Method(method), nullptr, 256)
                        .ShiftRow(row, DepthArray(entries, depth), g, 40, static_cast<std::int16_t>(depth & 1));
                }
            }
        }
    }
    Row row = Identity(10);
    TVelksRows(Method(1), nullptr, 256).ShiftRow(row, DepthArray(10, 0), 2, 500, 0);  // width past the row
    EXPECT_EQ(row, Expected(10, Repeating(0, 2)));
}

TEST(ShiftRowTest, ShortDepthArrayCountsAsZero)
{
    Row row = Identity(20);
    TVelksRows(Method(1), nullptr, 256).ShiftRow(row, DepthArray{}, 5, 20, -1);
    EXPECT_EQ(row, Expected(20, Repeating(0, 5)));
}

TEST(GetDepthTest, ByColourIndex)
{
    TVelksSettings settings;
    const TVelksRows colours256(settings, nullptr, 256);
    for (std::int16_t v : {0, 64, 128, 192})
        EXPECT_EQ(colours256.GetDepth(v), 64) << v;
    EXPECT_EQ(colours256.GetDepth(63), 1);
    EXPECT_EQ(colours256.GetDepth(255), 1);
    const TVelksRows colours16(settings, nullptr, 16);
    EXPECT_EQ(colours16.GetDepth(0), 16);
    EXPECT_EQ(colours16.GetDepth(16), 16);
    EXPECT_EQ(colours16.GetDepth(15), 1);
    const TVelksRows colours20(settings, nullptr, 20);  // only exactly 256 colours use six bits
    EXPECT_EQ(colours20.GetDepth(40), 16 - 8);
}

TEST(GetDepthTest, ByBrightness)
{
    TVelksSettings settings;
    settings.DepthSel = 2;
    std::vector<PALETTEENTRY> entries(16);
    entries[1] = {0, 12, 4, 0};
    entries[2] = {0, 0, 250, 0};
    entries[3] = {255, 255, 255, 0};
    entries[4] = {0, 255, 0, 0};
    const Palette palette(entries);
    const TVelksRows rows(settings, palette.handle(), 16);
    EXPECT_EQ(rows.GetDepth(0), 0);
    EXPECT_EQ(rows.GetDepth(1), 7);
    EXPECT_EQ(rows.GetDepth(2), 29);
    EXPECT_EQ(rows.GetDepth(3), 255);
    EXPECT_EQ(rows.GetDepth(4), 150);
    EXPECT_EQ(rows.GetDepth(200), 0);  // past the palette's 16 entries
    EXPECT_EQ(TVelksRows(settings, nullptr, 16).GetDepth(3), 0);

    // A row of the same pixels gets the same depths.
    const Row source = {1, 2, 3, 4, 200};
    settings.ShiftDir = 3;
    EXPECT_EQ(rows.BuildDepthRow(source, 5, 0), (DepthArray{7, 29, 255, 150, 0, 0, 0, 0, 0, 0}));

    settings.DepthSel = 3;
    EXPECT_EQ(rows.GetDepth(3), 0);
}

TEST(BuildDepthRowTest, PlacesTheDepthMap)
{
    TVelksSettings settings;  // colour index of a 256-colour picture: depth 64 - v
    const Row source = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    struct Case {
        std::int16_t shift_dir, n, g;
        DepthArray expected;
    };
    const Case cases[] = {
        // g / 2 columns to the right, up to n - g.
        {2, 10, 4, {0, 0, 64, 63, 62, 61, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 10, 5, {0, 0, 64, 63, 62, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, 5, 0, {64, 63, 62, 61, 60, 0, 0, 0, 0, 0}},
        // A negative gap starts at column 0 and ends at 2n at most.
        {1, 5, -8, {64, 63, 62, 61, 60, 59, 58, 57, 56, 55}},
        // The source ends before n - g: the rest is 0.
        {3, 10, -10, {64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 0, 0, 0, 0, 0, 0}},
        {2, 0, 4, {}},
        {2, -3, 4, {}},
    };
    for (const Case& c : cases) {
        settings.ShiftDir = c.shift_dir;
        EXPECT_EQ(TVelksRows(settings, nullptr, 256).BuildDepthRow(source, c.n, c.g), c.expected)
            << "method " << c.shift_dir << " n " << c.n << " g " << c.g;
    }
}

}  // namespace
