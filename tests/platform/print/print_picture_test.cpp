// A picture and a caption printed to a PDF file land on the page where they were drawn, in
// their colours: the page is rendered by poppler and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/print/printer_dc.h"
#include "platform/rtl/dos_path.h"
#include "tests/platform/gdi/gdi_fixtures.h"
#include "tests/support/pdf_peer.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using tolvarin::test::RgbPicture;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb At(const RgbPicture& page, int x, int y)
{
    const std::size_t i = (std::size_t(y) * std::size_t(page.width) + std::size_t(x)) * 3;
    return {page.rgb[i], page.rgb[i + 1], page.rgb[i + 2]};
}

bool AnyDarkPixel(const RgbPicture& page, const RECT& area)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (const Rgb c = At(page, x, y); c.r + c.g + c.b < 200)
                return true;
    return false;
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

TEST(PrintPicture, APicturePrintedToPdfLandsWhereItWasDrawn)
{
    tolvarin::test::TempDir dir("print-picture");
    const fs::path pdf = dir.path() / "Tree.pdf";

    // A 40 x 30 picture of palette indices: red on the left half, blue on the right.
    const HPALETTE palette = gdi_test::MakePalette({{255, 0, 0}, {0, 0, 255}});
    std::vector<BYTE> bits(40 * 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            bits[std::size_t(y * 40 + x)] = 1;
    const HBITMAP picture = CreateBitmap(40, 30, 1, 8, bits.data());
    const HDC memory = CreateCompatibleDC(nullptr);
    SelectPalette(memory, palette, FALSE);
    const HGDIOBJ old = SelectObject(memory, picture);

    const HDC printer = CreateDC("PDF", "PDF", rtl::DosPath(pdf).c_str(), nullptr);
    ASSERT_TRUE(printer);
    ASSERT_GT(Escape(printer, STARTDOC, 8, "Tree.bmp", nullptr), 0);
    // Scaled by 59 to 2360 x 1770 at (20, 20), as a picture is put on a portrait page.
    ASSERT_TRUE(StretchBlt(printer, 20, 20, 2360, 1770, memory, 0, 0, 40, 30, SRCCOPY));
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(printer, &metrics));
    EXPECT_GT(metrics.tmHeight, 0);
    ASSERT_TRUE(TextOut(printer, 20, 2000, "Tree.bmp", 8));
    ASSERT_GT(Escape(printer, NEWFRAME, 0, nullptr, nullptr), 0);
    ASSERT_GT(Escape(printer, ENDDOC, 0, nullptr, nullptr), 0);
    const int page_width = GetDeviceCaps(printer, HORZRES);
    DeleteDC(printer);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(picture);
    DeleteObject(palette);

    const RgbPicture page =
        tolvarin::test::RenderPdfPage(pdf, dir.path() / "page.ppm");
    ASSERT_NEAR(page.width, page_width, 2);

    // Poppler's page may differ from ours by a pixel: look a few pixels away from every edge.
    EXPECT_EQ(At(page, 16, 16), kWhite) << "the margin stays blank";
    EXPECT_EQ(At(page, 24, 24), kRed) << "the picture's top-left corner";
    EXPECT_EQ(At(page, 1196, 900), kRed);
    EXPECT_EQ(At(page, 1204, 900), kBlue) << "the halves meet at 20 + 20 x 59";
    EXPECT_EQ(At(page, 2375, 1785), kBlue) << "the bottom-right corner";
    EXPECT_EQ(At(page, 2385, 900), kWhite);
    EXPECT_EQ(At(page, 1200, 1795), kWhite);
    EXPECT_TRUE(AnyDarkPixel(page, RECT{20, 2000, 400, std::int16_t(2000 + metrics.tmHeight)})) << "the caption";
    EXPECT_FALSE(AnyDarkPixel(page, RECT{20, 1800, 400, 1990})) << "nothing between picture and caption";
}

}  // namespace
