// TOLVARIN as a user drives it on a private X server, keys only: a width and a height typed over
// the settings dialog's fields, a picture opened by its full path typed into the Open dialog,
// Make VELKS, and the stereogram saved through the Save dialog, which must hold exactly what
// velkstool makes of the same picture with the same settings.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/kernel/directories.h"
#include "platform/kernel/profile.h"
#include "platform/rtl/code_page.h"
#include "platform/rtl/dos_path.h"
#include "tests/support/test_paths.h"
#include "tests/main/app/program_e2e_fixture.h"

namespace {

namespace fs = std::filesystem;

// An 8-bit BMP of grey levels: rings around the centre, 64 levels, for depth by brightness.
void WriteRingsBmp(const fs::path& file, int width, int height)
{
    const int stride = (width + 3) / 4 * 4;
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    const std::uint32_t size = offset + std::uint32_t(stride * height);
    std::string bytes;
    const auto put16 = [&](std::uint32_t v) { bytes += char(v & 0xFF), bytes += char(v >> 8 & 0xFF); };
    const auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    bytes += "BM";
    put32(size), put32(0), put32(offset);
    put32(40), put32(std::uint32_t(width)), put32(std::uint32_t(height)), put16(1), put16(8);
    put32(0), put32(std::uint32_t(stride * height)), put32(2835), put32(2835), put32(256), put32(0);
    for (int i = 0; i < 256; ++i)
        bytes += char(i), bytes += char(i), bytes += char(i), bytes += char(0);
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < stride; ++x) {
            const int dx = x - width / 2, dy = row - height / 2;
            const int ring = (dx * dx + dy * dy) / 300 % 8;
            bytes += x < width ? char(ring * 32) : char(0);
        }
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

int RunCommand(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PictureFileEndToEnd : public tolvarin::test::ProgramEndToEnd {};

TEST_F(PictureFileEndToEnd, OpenMakeAndSaveGiveVelkstoolsStereogram)
{
    const fs::path depth = folder.path() / "Rings.bmp";
    const fs::path saved = folder.path() / "stereogram.bmp";
    const fs::path expected = folder.path() / "expected.bmp";
    WriteRingsBmp(depth, 260, 180);
    const std::vector<std::string> settings = {"gapValue=90", "DepthSel=2", "ShiftDir=3", "zmax=40", "zmin=4",
                                               "Marker=1"};
    {
        std::ofstream ini(*rtl::HostPath(kernel::WindowsDirectory()) / "TOLVARIN.INI", std::ios::binary);
        ini << "[Patterns]\r\nSelect=4\r\n[DEMO]\r\n";
        for (const std::string& setting : settings)
            ini << setting << "\r\n";
    }
    std::string tool = (tolvarin::test::BinDir() / "velkstool").string() + " picture '" + depth.string() + "' '" +
                       expected.string() + "' pattern=4";
    for (const std::string& setting : settings)
        tool += " " + setting;
    ASSERT_EQ(RunCommand(tool), 0) << tool;

    const pid_t tolvarin = x.Start({(tolvarin::test::BinDir() / "tolvarin.exe").string()});
    ASSERT_NE(tolvarin, 0);
    ASSERT_NE(x.WaitForWindow("^Tolvarin 3\\.5$"), 0ul) << "no frame";

    // The settings dialog opens with the width's text selected and Tab selects the height's, so
    // typed values replace them; OK reads the other values back unchanged.
    ASSERT_TRUE(KeysUntilWindow({"alt+g", "v"}, "^VELKS Settings$")) << "Graphics > VELKS Settings";
    x.Type("500");
    x.Key({"Tab"});
    x.Type("350");
    Keep("e2e-settings-dialog.png");
    x.Key({"Return"});
    ASSERT_TRUE(x.WaitForWindowGone("^VELKS Settings$"));

    ASSERT_TRUE(KeysUntilWindow({"alt+f", "o"}, "^Open$")) << "File > Open";
    x.Type(rtl::DosPath(depth));
    Keep("e2e-open-dialog.png");
    x.Key({"Return"});
    ASSERT_TRUE(x.WaitForWindowGone("^Open$")) << "the typed path was not taken";

    x.Key({"alt+g", "m"});
    // The Save dialog opens once the stereogram is made, in the window that is then active.
    ASSERT_TRUE(KeysUntilWindow({"alt+f", "s"}, "^Save$", 30)) << "File > Save";
    x.Type(rtl::DosPath(saved));
    Keep("e2e-save-dialog.png");
    x.Key({"Return"});
    ASSERT_TRUE(x.WaitForWindowGone("^Save$"));
    for (int wait = 0; wait < 50 && !fs::exists(saved); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Keep("e2e-saved.png");

    x.Key({"alt+f", "x"});
    EXPECT_EQ(x.WaitForExit(tolvarin), 0) << "the frame asked something at exit or did not close";
    EXPECT_EQ(GetPrivateProfileInt("DEMO", "w", 0, "TOLVARIN.INI"), 500u) << "the typed width was not taken whole";
    EXPECT_EQ(GetPrivateProfileInt("DEMO", "h", 0, "TOLVARIN.INI"), 350u) << "the typed height was not taken whole";
    const std::string made = tolvarin::test::FileContent(saved);
    ASSERT_FALSE(made.empty()) << "nothing saved";
    EXPECT_EQ(made.size(), tolvarin::test::FileContent(expected).size());
    EXPECT_TRUE(made == tolvarin::test::FileContent(expected)) << "the saved stereogram differs from velkstool's";
}

// Names outside ASCII: a host file "Grün Bild.bmp" opens by its name typed into the Open dialog,
// and "Bild über Ärger.bmp" typed into the Save dialog is written as the host spells it, in UTF-8
// (in lower case, as the dialog's name field takes it).
TEST_F(PictureFileEndToEnd, NamesOutsideAsciiAreTypedAndWrittenAsTheHostSpellsThem)
{
    WriteRingsBmp(folder.path() / "Grün Bild.bmp", 260, 120);
    const std::string typedFolder = rtl::Utf8FromCodePage(rtl::DosPath(folder.path()));
    const pid_t tolvarin = x.Start({(tolvarin::test::BinDir() / "tolvarin.exe").string()});
    ASSERT_NE(tolvarin, 0);
    ASSERT_NE(x.WaitForWindow("^Tolvarin 3\\.5$"), 0ul) << "no frame";

    ASSERT_TRUE(KeysUntilWindow({"alt+f", "o"}, "^Open$")) << "File > Open";
    x.Type(typedFolder + "\\Grün Bild.bmp");
    x.Key({"Return"});
    ASSERT_TRUE(x.WaitForWindowGone("^Open$")) << "the typed name was not found";
    Keep("e2e-name-opened.png");

    ASSERT_TRUE(KeysUntilWindow({"alt+f", "s"}, "^Save$")) << "File > Save";
    x.Type(typedFolder + "\\Bild über Ärger.bmp");
    x.Key({"Return"});
    ASSERT_TRUE(x.WaitForWindowGone("^Save$"));
    const fs::path saved = folder.path() / "bild über ärger.bmp";
    for (int wait = 0; wait < 50 && !fs::exists(saved); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    x.Key({"alt+f", "x"});
    EXPECT_EQ(x.WaitForExit(tolvarin), 0);

    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Grün Bild.bmp", "bild über ärger.bmp"}));
    EXPECT_EQ(tolvarin::test::FileContent(saved).substr(0, 2), "BM");
}

}  // namespace
