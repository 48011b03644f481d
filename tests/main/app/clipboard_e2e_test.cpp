// TOLVARIN as a user drives it on a private X server, keys only: a picture of four colours
// opened, Edit › Copy, Edit › Paste and File › Save of the pasted window give back every pixel
// in its colour; the same with the colour table active gives its grid with the picture's colours.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/dos_path.h"
#include "tests/main/app/program_e2e_fixture.h"
#include "tests/support/netpbm_peer.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 400, kHeight = 300;
constexpr std::uint32_t kQuarterColours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

// Red, green, blue and yellow quarters from the top left, row by row.
std::uint32_t QuarterAt(int x, int y) { return kQuarterColours[(y >= kHeight / 2 ? 2 : 0) + (x >= kWidth / 2 ? 1 : 0)]; }

// An 8-bit BMP whose palette holds the four colours at 0 to 3, the rest black.
void WriteQuartersBmp(const fs::path& file)
{
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    std::string bytes;
    const auto put16 = [&](std::uint32_t v) { bytes += char(v & 0xFF), bytes += char(v >> 8 & 0xFF); };
    const auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    bytes += "BM";
    put32(offset + kWidth * kHeight), put32(0), put32(offset);
    put32(40), put32(kWidth), put32(kHeight), put16(1), put16(8);
    put32(0), put32(kWidth * kHeight), put32(2835), put32(2835), put32(256), put32(0);
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t colour = i < 4 ? kQuarterColours[i] : 0;
        bytes += char(colour & 0xFF), bytes += char(colour >> 8 & 0xFF), bytes += char(colour >> 16), bytes += char(0);
    }
    for (int row = kHeight - 1; row >= 0; --row)
        for (int x = 0; x < kWidth; ++x)
            bytes += char((row >= kHeight / 2 ? 2 : 0) + (x >= kWidth / 2 ? 1 : 0));
    std::ofstream(file, std::ios::binary) << bytes;
}

std::uint32_t PixelOf(const tolvarin::test::RgbPicture& picture, int x, int y)
{
    const std::size_t i = (std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 3;
    return std::uint32_t(picture.rgb[i]) << 16 | std::uint32_t(picture.rgb[i + 1]) << 8 | picture.rgb[i + 2];
}

class ClipboardEndToEnd : public tolvarin::test::ProgramEndToEnd {
protected:
    // Edit › Copy, Edit › Paste, then File › Save of the pasted window under the name; the
    // picture written, read by netpbm.
    tolvarin::test::RgbPicture CopyPasteAndSave(const std::string& name)
    {
        const fs::path saved = folder.path() / name;
        x.Key({"alt+e", "c"});
        x.Key({"alt+e", "p"});
        EXPECT_TRUE(KeysUntilWindow({"alt+f", "s"}, "^Save$")) << "File > Save";
        x.Type(rtl::DosPath(saved));
        x.Key({"Return"});
        EXPECT_TRUE(x.WaitForWindowGone("^Save$"));
        for (int wait = 0; wait < 50 && !fs::exists(saved); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Keep("e2e-pasted-" + name + ".png");
        if (!fs::exists(saved))
            return {};
        return tolvarin::test::RunPpmPeer("bmptopnm '" + saved.string() + "'", folder.path() / (name + ".ppm"));
    }
};

TEST_F(ClipboardEndToEnd, CopyThenPasteKeepsThePicturesAndTheColourTablesColours)
{
    const fs::path picture = folder.path() / "Quarters.bmp";
    WriteQuartersBmp(picture);
    const pid_t tolvarin = StartAndOpen(picture);
    ASSERT_NE(tolvarin, 0);

    const tolvarin::test::RgbPicture pasted = CopyPasteAndSave("pasted.bmp");
    ASSERT_EQ(pasted.width, kWidth);
    ASSERT_EQ(pasted.height, kHeight);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            wrong += PixelOf(pasted, x, y) != QuarterAt(x, y);
    EXPECT_EQ(wrong, 0) << "pixels of the pasted picture not in the opened picture's colours";

    // Back to the opened picture, then its colour table: the grid pasted shows cells 1 to 4 in
    // the picture's colours (a pixel inside each cell, clear of its border and its label).
    x.Key({"ctrl+F6"});
    x.Key({"alt+g", "t"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const tolvarin::test::RgbPicture grid = CopyPasteAndSave("grid.bmp");
    ASSERT_EQ(grid.width, 384);
    ASSERT_EQ(grid.height, 16 * 24);
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(PixelOf(grid, 24 * cell + 3, 21), kQuarterColours[cell]) << "cell " << cell + 1;
    // The labels of the blue and the yellow cell are in their inverse colours, which the
    // picture's palette holds.
    const auto label_pixels = [&grid](int cell, std::uint32_t colour) {
        int count = 0;
        for (int y = 4; y < 18; ++y)
            for (int x = 24 * cell + 6; x < 24 * cell + 18; ++x)
                count += PixelOf(grid, x, y) == colour;
        return count;
    };
    EXPECT_GT(label_pixels(2, 0xFFFF00), 5) << "label 3";
    EXPECT_GT(label_pixels(3, 0x0000FF), 5) << "label 4";

    x.Key({"alt+f", "x"});
    EXPECT_EQ(x.WaitForExit(tolvarin), 0) << "the frame asked something at exit or did not close";
}

}  // namespace
