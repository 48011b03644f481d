// TOLVARIN as a user drives it on a private X server, with clicks: the picture the user
// activated stays the active one through the boxes and dialogs that come between, so that
// File › Print prints it; a picture opened while a warning box is shown is the active one once
// the box has been answered; and a box over a picture far wider than the screen stands centred
// on the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "main/print/print_size.h"
#include "platform/kernel/directories.h"
#include "platform/rtl/dos_path.h"
#include "tests/main/app/program_e2e_fixture.h"
#include "tests/support/pdf_peer.h"
#include "tests/support/run_command.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using tolvarin::test::ScreenImage;

constexpr int kWidth = 160, kHeight = 120;  // each picture's size
// New pictures stand one caption step apart, down and to the right; a close button sits at the
// right end of its caption, 9 pixels in from the client area's right edge and 12 above its top.
constexpr int kStep = 27;

// Sixteen colours unlike the frame's greys and highlights, in ten-pixel stripes.
std::uint32_t Stripe(int i) { return std::uint32_t(250) << 16 | std::uint32_t(i * 16) << 8 | std::uint32_t(40 + i * 8); }
std::uint32_t StripeAt(int x, int) { return Stripe(x / 10); }
// The other pictures: two halves of colours of their own.
std::uint32_t HalvesAt(int x, int) { return x < kWidth / 2 ? 0x30C060 : 0xC03060; }

// Writes the picture as a PPM file and has netpbm turn it into the file named (a BMP of the
// bits given, or a GIF89a with a comment extension); of the pictures' size unless told.
void WritePicture(const fs::path& file, const std::function<std::uint32_t(int, int)>& colour_at,
                  const std::string& converter, int width = kWidth, int height = kHeight)
{
    const fs::path ppm = file.string() + ".ppm";
    {
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = colour_at(x, y);
                out << char(c >> 16) << char(c >> 8 & 0xFF) << char(c & 0xFF);
            }
    }
    const auto made = tolvarin::test::RunCommand(converter + " '" + ppm.string() + "' > '" + file.string() + "' 2>/dev/null");
    ASSERT_EQ(made.exit_code, 0) << converter;
}

// The top left pixel of the colour on the screen: where a picture's client area begins when
// its first column shows it.
bool FindColour(const ScreenImage& screen, std::uint32_t colour, int& x, int& y)
{
    for (y = 0; y < screen.height; ++y)
        for (x = 0; x < screen.width; ++x)
            if (screen.Pixel(x, y) == colour)
                return true;
    return false;
}

class ModalActivationEndToEnd : public tolvarin::test::ProgramEndToEnd {
protected:
    void SetUp() override
    {
        ProgramEndToEnd::SetUp();
        std::ofstream(*rtl::HostPath(kernel::WindowsDirectory()) / "WIN.INI", std::ios::binary)
            << "[windows]\r\ndevice=PDF,PDF," << rtl::DosPath(pdf) << "\r\n";
        program = x.Start({(tolvarin::test::BinDir() / "tolvarin.exe").string()});
        ASSERT_NE(program, 0);
        ASSERT_NE(x.WaitForWindow("^Tolvarin 3\\.5$"), 0ul) << "no frame";
    }

    void Open(const fs::path& picture)
    {
        ASSERT_TRUE(KeysUntilWindow({"alt+f", "o"}, "^Open$")) << "File > Open";
        x.Type(rtl::DosPath(picture));
        x.Key({"Return"});
        ASSERT_TRUE(x.WaitForWindowGone("^Open$")) << "the typed path was not taken";
    }

    // Writes c16.bmp, sixteen stripes in a 4-bit BMP, and opens it; notes where its client area
    // begins on the screen, found while it is active and so shows its own colours.
    void OpenStripes()
    {
        const fs::path c16 = folder.path() / "c16.bmp";
        WritePicture(c16, StripeAt, "ppmtobmp -bpp 4");
        Open(c16);
        for (int wait = 0; wait < 50 && !FindColour(x.Screenshot(), Stripe(0), stripes_left, stripes_top); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_GT(stripes_left + stripes_top, 0) << "c16.bmp is not on the screen";
    }

    // File › Print, then File › Exit (answering No to saving what is unsaved), and the colour
    // of the printed picture at the middle of its columns; nothing when no page came out.
    std::function<std::uint32_t(int)> PrintAndExit()
    {
        x.Key({"alt+f", "p"});
        for (int wait = 0; wait < 100 && !fs::exists(pdf); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        x.Key({"alt+f", "x"});
        if (x.WaitForWindow("^Confirm$", 1000) != 0)
            x.Key({"n"});
        EXPECT_EQ(x.WaitForExit(program), 0) << "the frame did not close";
        if (tolvarin::test::PdfPages(pdf) != 1)
            return {};
        page = tolvarin::test::RenderPdfPage(pdf, folder.path() / "page.ppm");
        const TPrintSize size = PrintSize(kWidth, kHeight, page.width, page.height);
        return [this, size](int column) {
            const std::size_t i = (std::size_t(20 + size.height / 2) * std::size_t(page.width) +
                                   std::size_t(20 + column * size.width / kWidth)) * 3;
            return std::uint32_t(page.rgb[i]) << 16 | std::uint32_t(page.rgb[i + 1]) << 8 | page.rgb[i + 2];
        };
    }

    fs::path pdf = folder.path() / "printed.pdf";
    pid_t program = 0;
    int stripes_left = 0, stripes_top = 0;
    tolvarin::test::RgbPicture page;
};

TEST_F(ModalActivationEndToEnd, ThePictureClickedAfterADialogIsTheOnePrintedAfterAbout)
{
    const fs::path other = folder.path() / "other.bmp";
    WritePicture(other, HalvesAt, "ppmtobmp -bpp 8");
    OpenStripes();
    Open(other);
    x.Key({"alt+e", "c"});
    x.Key({"alt+e", "p"});  // the unsaved "Clipboard Bitmap", active, one step below "other.bmp"
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Keep("e2e-pasted-over-c16.png");

    // the pasted picture's close button
    x.Click(stripes_left + 2 * kStep + kWidth - 9, stripes_top + 2 * kStep - 12);
    ASSERT_NE(x.WaitForWindow("^Confirm$"), 0ul) << "no question whether to save the pasted picture";
    x.Key({"y"});
    ASSERT_NE(x.WaitForWindow("^Save$"), 0ul);
    x.Key({"Escape"});
    ASSERT_TRUE(x.WaitForWindowGone("^Save$"));

    x.Click(stripes_left + 8, stripes_top + kHeight / 2);  // c16.bmp, where no other picture covers it
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(KeysUntilWindow({"alt+h", "a"}, "^About$")) << "Help > About";
    Keep("e2e-about-over-c16.png");
    x.Key({"Return"});
    ASSERT_TRUE(x.WaitForWindowGone("^About$"));
    Keep("e2e-after-about.png");

    const auto printed = PrintAndExit();
    ASSERT_TRUE(printed) << "File > Print made no page";
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(printed(i * 10 + 5), Stripe(i)) << "column " << i * 10 + 5 << " of the printed picture";
}

TEST_F(ModalActivationEndToEnd, APictureOpenedUnderAWarningBoxIsTheActiveOne)
{
    const fs::path gif = folder.path() / "Halves.gif";
    WritePicture(gif, HalvesAt, "pamtogif -comment 'two halves'");
    OpenStripes();
    Open(gif);
    ASSERT_NE(x.WaitForWindow("^GIF Error$"), 0ul) << "no warning for the GIF's extension";
    Keep("e2e-gif-warning.png");
    x.Key({"Return"});
    ASSERT_TRUE(x.WaitForWindowGone("^GIF Error$"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Keep("e2e-gif-opened.png");

    const auto printed = PrintAndExit();
    ASSERT_TRUE(printed) << "File > Print made no page";
    EXPECT_EQ(printed(kWidth / 4), HalvesAt(0, 0));
    EXPECT_EQ(printed(3 * kWidth / 4), HalvesAt(kWidth - 1, 0));
}

// The question whether to save a pasted picture 4000 pixels wide, far wider than the frame,
// stands centred on the screen.
TEST_F(ModalActivationEndToEnd, TheBoxOfAPictureWiderThanTheScreenStandsCentredOnIt)
{
    const fs::path wide = folder.path() / "Wide.bmp";
    WritePicture(wide, HalvesAt, "ppmtobmp -bpp 8", 4000, 100);
    Open(wide);
    x.Key({"alt+e", "c"});
    x.Key({"alt+e", "p"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x.Key({"ctrl+F4"});
    const unsigned long box = x.WaitForWindow("^Confirm$");
    ASSERT_NE(box, 0ul) << "no question whether to save the pasted picture";
    Keep("e2e-wide-picture-box.png");
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(x.WindowGeometry(box, left, top, width, height));
    const ScreenImage screen = x.Screenshot();
    EXPECT_LE(std::abs(2 * left + width - screen.width), 2) << "left " << left << ", width " << width;
    EXPECT_LE(std::abs(2 * top + height - screen.height), 2) << "top " << top << ", height " << height;
    x.Key({"n"});
    x.Key({"alt+f", "x"});
    EXPECT_EQ(x.WaitForExit(program), 0) << "the frame did not close";
}

}  // namespace
