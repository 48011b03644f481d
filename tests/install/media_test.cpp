// The installation media as a user meets them, on a private X server: a copy of build/media in a
// new place, SETUP started there, INSTALL's dialog driven with real mouse clicks on Go and Exit,
// every installed file equal to the built one, and the installed TOLVARIN started from its
// directory, with its patterns and help file, making a stereogram.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "install/copy/startup_token.h"
#include "platform/rtl/prefix.h"
#include "tests/install/install_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/x_session.h"

namespace {

namespace fs = std::filesystem;
using tolvarin::test::ReadBytes;
using tolvarin::test::XSession;

constexpr const char* kDialogTitle = "^Tolvarin 3\\.5 Setup$";

struct MediaEntry {
    std::string installed_name;
    std::string selector;
};

std::vector<MediaEntry> ScriptEntries(const fs::path& script)
{
    std::vector<MediaEntry> entries;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("File", 0) != 0)
            continue;
        std::istringstream fields(line.substr(line.find('=') + 1));
        std::string source;
        MediaEntry entry;
        fields >> source >> entry.installed_name >> entry.selector;
        entries.push_back(entry);
    }
    return entries;
}

bool WaitFor(const std::function<bool()>& condition, int timeout_ms)
{
    for (int waited = 0; waited < timeout_ms; waited += 50) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

// The number of distinct colours in a rectangle of the screen.
std::size_t Colours(const tolvarin::test::ScreenImage& screen, int left, int top, int width, int height)
{
    std::set<std::uint32_t> colours;
    for (int y = top; y < top + height && y < screen.height; ++y)
        for (int x = left; x < left + width && x < screen.width; ++x)
            colours.insert(screen.Pixel(x, y));
    return colours.size();
}

class Media : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(x.Running()) << x.Why(); }

    void Keep(const std::string& name)
    {
        if (const char* folder = std::getenv("TOLVARIN_SCREENSHOT_DIR"))
            x.SaveScreenshot(fs::path(folder) / name);
    }

    // Clicks a point of the dialog given in dialog units of its 188 x 158 template.
    void ClickDialog(unsigned long dialog, int unit_x, int unit_y)
    {
        int left = 0, top = 0, width = 0, height = 0;
        ASSERT_TRUE(x.WindowGeometry(dialog, left, top, width, height));
        x.Click(left + unit_x * width / 188, top + unit_y * height / 158);
    }

    XSession x;
    tolvarin::test::TempDir dir_{"media copy"};
};

TEST_F(Media, ACopyOfTheMediaInstallsAWorkingSuite)
{
    const fs::path media = dir_.path() / "Tolvarin Disk";
    fs::copy(tolvarin::test::BinDir().parent_path() / "media", media, fs::copy_options::recursive);
    const fs::path drive_c = rtl::DriveCDirectory();
    const fs::path system = drive_c / "WINDOWS" / "SYSTEM";
    fs::create_directories(system);
    const auto present = tolvarin::test::TextBytes("a CTL3D already installed");
    tolvarin::test::WriteBytes(system / "ctl3d.dll", present);

    const pid_t setup = x.Start({(media / "setup.exe").string()}, media);
    ASSERT_NE(setup, 0);
    EXPECT_EQ(x.WaitForExit(setup), 0);
    EXPECT_EQ(ReadBytes(system / "bwcc.dll"), ReadBytes(tolvarin::test::BinDir() / "bwcc.dll"));
    EXPECT_EQ(ReadBytes(system / "ctl3dv2.dll"), ReadBytes(tolvarin::test::BinDir() / "ctl3dv2.dll"));
    EXPECT_EQ(ReadBytes(system / "ctl3d.dll"), present) << "a library already there is kept";

    const unsigned long dialog = x.WaitForWindow(kDialogTitle);
    ASSERT_NE(dialog, 0ul) << "INSTALL showed no dialog";
    ASSERT_NE(x.WaitForWindow("^SETUP$"), 0ul) << "no backdrop";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Keep("install-before-go.png");
    const fs::path script_copy = drive_c / "WINDOWS" / "setup.ini";
    EXPECT_TRUE(fs::exists(script_copy));

    ClickDialog(dialog, 44, 116);  // Go; given again when it came before the dialog took input
    if (!WaitFor([&] { return !fs::exists(script_copy); }, 5000))
        ClickDialog(dialog, 44, 117);
    ASSERT_TRUE(WaitFor([&] { return !fs::exists(script_copy); }, 60000)) << "the installation did not finish";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Keep("install-completed.png");
    const auto screen = x.Screenshot();
    for (const auto& [corner_x, corner_y] : {std::pair{2, 2}, {screen.width - 3, 2}, {2, screen.height - 3},
                                           {screen.width - 3, screen.height - 3}})
        EXPECT_EQ(screen.Pixel(corner_x, corner_y), 0x000080u) << "the dark-blue backdrop covers the screen";
    ClickDialog(dialog, 144, 115);  // Exit
    if (!x.WaitForWindowGone(kDialogTitle, 4000))
        ClickDialog(dialog, 144, 116);
    EXPECT_TRUE(x.WaitForWindowGone(kDialogTitle));
    EXPECT_TRUE(x.WaitForWindowGone("^SETUP$"));

    const fs::path installed = drive_c / "TOLVARIN";
    const std::vector<MediaEntry> entries = ScriptEntries(media / "setup.ini");
    std::set<std::string> names;
    for (const MediaEntry& entry : entries)
        names.insert(entry.installed_name);
    for (const char* name : {"tolvarin.exe", "kindavo.exe", "numbelor.dll", "pictoran.dll", "libplatform.so",
                             "libplatform_printers.so", "bwcc.dll", "ctl3d.dll", "ctl3dv2.dll", "pat00.gif",
                             "pat19.gif", "tolvarin.hlp"})
        EXPECT_TRUE(names.contains(name)) << name << " is not on the media";
    EXPECT_EQ(entries.size(), 30u) << "the programs, their libraries, the layer's, twenty patterns and the help file";
    for (const MediaEntry& entry : entries) {
        fs::path built = tolvarin::test::BinDir() / entry.installed_name;
        fs::path target = installed / entry.installed_name;
        if (entry.selector == "wsystem") {
            target = system / entry.installed_name;
        } else if (entry.selector != "defdir") {
            built = tolvarin::test::BinDir() / entry.selector / entry.installed_name;
            target = installed / entry.selector / entry.installed_name;
        }
        if (entry.installed_name == "ctl3d.dll")
            continue;  // replaced by the installation's own, like every wsystem entry
        EXPECT_TRUE(ReadBytes(target) == ReadBytes(built)) << target;
    }
    EXPECT_EQ(ReadBytes(system / "ctl3d.dll"), ReadBytes(tolvarin::test::BinDir() / "ctl3d.dll"));

    // The installed program, started from its own directory.
    const pid_t tolvarin = x.Start({(installed / "tolvarin.exe").string()}, installed);
    ASSERT_NE(tolvarin, 0);
    const unsigned long frame = x.WaitForWindow("^Tolvarin 3\\.5$");
    ASSERT_NE(frame, 0ul) << "the installed TOLVARIN showed no frame";
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(x.WindowGeometry(frame, left, top, width, height));
    // The figure stereogram opens in a window at the client's top left, in a pattern's colours.
    const auto picture_colours = [&] { return Colours(x.Screenshot(), left + 8, top + 100, 360, 300); };
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::size_t colours_before = picture_colours();
    x.Key({"alt+m", "Down", "Return"});
    const bool made = WaitFor([&] { return picture_colours() >= colours_before + 8; }, 20000);
    Keep("installed-tolvarin-stereogram.png");
    ASSERT_TRUE(made) << "no stereogram with a pattern's colours appeared: " << colours_before << " colours before, "
                      << picture_colours() << " after";
    x.Key({"alt+h", "i"});
    EXPECT_NE(x.WaitForWindow("^Tolvarin Help$"), 0ul) << "the installed help file did not open";
    x.Click(left + width - 20, top + height - 20);  // the frame gets the keyboard again
    x.Key({"alt+f", "x"});
    const unsigned long confirm = x.WaitForWindow("^Confirm$");
    ASSERT_NE(confirm, 0ul) << "no question whether to save the stereogram";
    int box_x = 0, box_y = 0, box_width = 0, box_height = 0;
    ASSERT_TRUE(x.WindowGeometry(confirm, box_x, box_y, box_width, box_height));
    x.Click(box_x + box_width * 3 / 4, box_y + box_height * 3 / 4);  // No
    EXPECT_EQ(x.WaitForExit(tolvarin), 0);
}

TEST(MediaFiles, EveryCompressedFileExpandsWithTheClassicExpanderToTheBuiltFile)
{
    const fs::path media = tolvarin::test::BinDir().parent_path() / "media";
    std::ifstream script(media / "setup.ini");
    int checked = 0;
    for (std::string line; std::getline(script, line);) {
        if (line.rfind("File", 0) != 0)
            continue;
        std::istringstream fields(line.substr(line.find('=') + 1));
        std::string source, name, selector;
        fields >> source >> name >> selector;
        std::replace(source.begin(), source.end(), '\\', '/');
        const fs::path built = tolvarin::test::BinDir() /
                               (selector == "defdir" || selector == "wsystem" ? fs::path(name) : fs::path(selector) / name);
        // The expander takes about a second a megabyte: the programs and large libraries are left to the
        // installation test, which compares them after the layer expanded them.
        if (fs::file_size(built) > 1'000'000)
            continue;
        tolvarin::test::Bytes expanded;
        ASSERT_TRUE(tolvarin::test::ExpandWithPeer(ReadBytes(media / source), expanded)) << source;
        EXPECT_TRUE(expanded == ReadBytes(built)) << source;
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

TEST_F(Media, InstallStartedOnItsOwnRefusesWithItsBox)
{
    const fs::path system = rtl::DriveCDirectory() / "WINDOWS" / "SYSTEM";
    fs::create_directories(system);
    fs::copy_file(tolvarin::test::BinDir() / "bwcc.dll", system / "bwcc.dll");
    const fs::path media = tolvarin::test::BinDir().parent_path() / "media";
    const pid_t install = x.Start({(media / "install.exe").string()}, media);
    ASSERT_NE(install, 0);
    const unsigned long box = x.WaitForWindow("^Setup$");
    ASSERT_NE(box, 0ul) << "no box";
    Keep("install-without-setup.png");
    // Titles match without regard to case: the one window is the box, no backdrop "SETUP".
    EXPECT_EQ(x.Xdotool({"search", "--onlyvisible", "--name", "^setup$"}), std::to_string(box) + "\n");
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(x.WindowGeometry(box, left, top, width, height));
    // OK; a click that came before the box took input is given again, a pixel lower, for a
    // pointer that does not move reports nothing.
    int status = -1;
    for (int attempt = 0; attempt < 3 && status == -1; ++attempt) {
        x.Click(left + width / 2, top + height * 3 / 4 + attempt);
        status = x.WaitForExit(install, 4000);
    }
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(rtl::DriveCDirectory() / "WINDOWS" / "setup.ini"));
}

// The dialog's title is the script's application name, spelled in the code page: its dash and
// its letter outside ASCII show as themselves. The media folder's name holds such a letter too.
TEST_F(Media, TheDialogsTitleIsTheScriptsApplicationName)
{
    const fs::path system = rtl::DriveCDirectory() / "WINDOWS" / "SYSTEM";
    fs::create_directories(system);
    fs::copy_file(tolvarin::test::BinDir() / "bwcc.dll", system / "bwcc.dll");
    const fs::path media = dir_.path() / "Diskette für Sie";
    fs::create_directories(media);
    for (const char* name : {"install.exe", "libplatform.so"})
        fs::copy_file(tolvarin::test::BinDir().parent_path() / "media" / name, media / name);
    std::ofstream(media / "setup.ini", std::ios::binary)
        << "[Paths]\nDefault=C:\\TOLVARIN\n[Name]\nApplication=Tolvarin \x96 f\xFCr Sie\n[Files]\nCount=0\n";
    ASSERT_NE(x.Start({(media / "install.exe").string(), kStartupToken}, media), 0);
    EXPECT_NE(x.WaitForWindow("^Tolvarin – für Sie$"), 0ul);
    Keep("install-title.png");
}

}  // namespace
