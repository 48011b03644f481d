// TOLVARIN as a user drives it on a private X server, keys only: a picture opened by its path,
// Graphics › Color Table showing the picture's colours in its cells on the screen, and
// File › Print putting the picture on a page of the PDF printer that WIN.INI names.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "main/print/print_size.h"
#include "platform/kernel/directories.h"
#include "platform/rtl/dos_path.h"
#include "tests/support/pdf_peer.h"
#include "tests/support/test_paths.h"
#include "tests/main/app/program_e2e_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 160, kHeight = 120;

// Sixteen colours unlike any of the frame's own greys and highlights.
std::uint32_t Colour(int i) { return std::uint32_t(250) << 16 | std::uint32_t(i * 16) << 8 | std::uint32_t(40 + i * 8); }

// An 8-bit BMP with a 16-colour table: ten-pixel vertical stripes of colours 0 to 15.
void WriteStripesBmp(const fs::path& file)
{
    const int stride = (kWidth + 3) / 4 * 4;
    const std::uint32_t offset = 14 + 40 + 16 * 4;
    std::string bytes;
    const auto put16 = [&](std::uint32_t v) { bytes += char(v & 0xFF), bytes += char(v >> 8 & 0xFF); };
    const auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    bytes += "BM";
    put32(offset + std::uint32_t(stride * kHeight)), put32(0), put32(offset);
    put32(40), put32(kWidth), put32(kHeight), put16(1), put16(8);
    put32(0), put32(std::uint32_t(stride * kHeight)), put32(2835), put32(2835), put32(16), put32(16);
    for (int i = 0; i < 16; ++i)
        bytes += char(Colour(i) & 0xFF), bytes += char(Colour(i) >> 8 & 0xFF), bytes += char(Colour(i) >> 16),
            bytes += char(0);
    for (int row = 0; row < kHeight; ++row)
        for (int x = 0; x < stride; ++x)
            bytes += char(x < kWidth ? x / 10 : 0);
    std::ofstream(file, std::ios::binary) << bytes;
}

int CountOf(const tolvarin::test::ScreenImage& screen, std::uint32_t colour)
{
    int count = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            count += screen.Pixel(x, y) == colour;
    return count;
}

class ColorPrintEndToEnd : public tolvarin::test::ProgramEndToEnd {};

TEST_F(ColorPrintEndToEnd, TheColourTableShowsThePicturesColoursAndPrintPutsItOnAPage)
{
    const fs::path picture = folder.path() / "Stripes.bmp";
    const fs::path pdf = folder.path() / "printed.pdf";
    WriteStripesBmp(picture);
    std::ofstream(*rtl::HostPath(kernel::WindowsDirectory()) / "WIN.INI", std::ios::binary)
        << "[windows]\r\ndevice=PDF,PDF," << rtl::DosPath(pdf) << "\r\n";

    const pid_t tolvarin = StartAndOpen(picture);
    ASSERT_NE(tolvarin, 0);

    // Each cell shows its colour over 22 x 22 pixels less its label; the picture window, no
    // longer active, may show its stripes in other colours.
    x.Key({"alt+g", "t"});
    int shown = 0;
    for (int wait = 0; wait < 50 && shown < 16; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const tolvarin::test::ScreenImage screen = x.Screenshot();
        shown = 0;
        for (int i = 0; i < 16; ++i)
            shown += CountOf(screen, Colour(i)) >= 300;
    }
    Keep("e2e-color-table.png");
    EXPECT_EQ(shown, 16) << "cells of the colour table on the screen";

    // The table is active: Print does nothing. With the picture active again, it prints.
    x.Key({"alt+f", "p"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(pdf));
    x.Key({"ctrl+F6"});
    x.Key({"alt+f", "p"});
    for (int wait = 0; wait < 100 && !fs::exists(pdf); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(fs::exists(pdf)) << "File > Print made no page";

    x.Key({"alt+f", "x"});
    EXPECT_EQ(x.WaitForExit(tolvarin), 0) << "the frame asked something at exit or did not close";
    ASSERT_EQ(tolvarin::test::PdfPages(pdf), 1);
    const tolvarin::test::RgbPicture page = tolvarin::test::RenderPdfPage(pdf, folder.path() / "page.ppm");
    const TPrintSize size = PrintSize(kWidth, kHeight, page.width, page.height);
    const auto at = [&page](int px, int py) {
        const std::size_t i = (std::size_t(py) * std::size_t(page.width) + std::size_t(px)) * 3;
        return std::uint32_t(page.rgb[i]) << 16 | std::uint32_t(page.rgb[i + 1]) << 8 | page.rgb[i + 2];
    };
    const int stripe = size.width / 16;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(at(20 + stripe * i + stripe / 2, 20 + size.height / 2), Colour(i)) << "stripe " << i;
    EXPECT_EQ(at(20 + size.width + 5, 20 + size.height / 2), 0xFFFFFFu);
}

}  // namespace
