// TOLVARIN as a user drives it on a private X server: the help window, the About dialog and the
// version boxes, and the movie commands, which start the real movie player KINDAVO or, when it is
// missing, say so.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/dos_path.h"
#include "tests/support/test_paths.h"
#include "tests/support/x_session.h"

namespace {

namespace fs = std::filesystem;
using tolvarin::test::XSession;

constexpr const char* kFrameTitle = "^Tolvarin 3\\.5$";
constexpr const char* kPlayerTitle = "^Tolvarin Movie Player 3\\.2";
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// An 8-bit BMP of one colour of the palette {red, blue}.
void WriteFrame(const fs::path& path, std::uint8_t index)
{
    constexpr int kSide = 200;
    const auto u16 = [](std::uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    const auto u32 = [&](std::uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); };
    const std::uint32_t offset = 14 + 40 + 8;
    std::string bytes = "BM" + u32(offset + kSide * kSide) + u32(0) + u32(offset);
    bytes += u32(40) + u32(kSide) + u32(kSide) + u16(1) + u16(8) + u32(0) + u32(kSide * kSide) + u32(2835) +
             u32(2835) + u32(2) + u32(2);
    bytes += std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);  // blue, green, red, 0: red, then blue
    bytes += std::string(kSide * kSide, char(index));
    std::ofstream(path, std::ios::binary) << bytes;
}

// A movie of a red and a blue frame, 150 ms each, in a loop.
fs::path WriteMovie(const fs::path& folder)
{
    WriteFrame(folder / "red.bmp", 0);
    WriteFrame(folder / "blue.bmp", 1);
    const fs::path movie = folder / "duo.vmv";
    std::ofstream(movie) << "[FRAMES]\nCount=2\nLoop=1\nRandom=0\nFTime=150\n\n[FILES]\nfile1="
                         << rtl::DosPath(folder / "red.bmp") << "\nfile2=" << rtl::DosPath(folder / "blue.bmp") << "\n";
    return movie;
}

// The frame's toolbar buttons by their client x; all lie at client y 2 to 34.
constexpr int kPlayMovieButtonX = 167;
constexpr int kHelpButtonX = 564;

class LaunchAndHelpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(x.Running()) << x.Why(); }

    // Starts tolvarin.exe from the folder and waits for its frame.
    void StartTolvarin(const fs::path& folder = tolvarin::test::BinDir())
    {
        tolvarin = x.Start({(folder / "tolvarin.exe").string()});
        ASSERT_NE(tolvarin, 0);
        frame = x.WaitForWindow(kFrameTitle);
        ASSERT_NE(frame, 0ul) << "no frame";
        // The splash closes once the patterns are loaded, and the toolbar is enabled then.
        ASSERT_TRUE(x.WaitForWindowGone("^Tolvarin v3\\.5$")) << "the splash stays";
        // Input before the frame has the keyboard can land before it is ready for it.
        ASSERT_TRUE(x.WaitForFocus(frame)) << "the frame never took the keyboard";
        int width = 0, height = 0;
        ASSERT_TRUE(x.WindowGeometry(frame, frame_x, frame_y, width, height));
        FindClientTop();
    }

    // The client area starts 39 pixels above the line under the toolbar; the menu bar above it
    // has the height the font gives it. The frame may be shown a moment before it is painted.
    void FindClientTop()
    {
        const int column = frame_x + 555;  // between the percentage text and the Help button
        for (int look = 0; look < 30; ++look) {
            const auto screen = x.Screenshot();
            ASSERT_FALSE(screen.Empty());
            for (int y = frame_y + 39; y < frame_y + 120; ++y) {
                if (screen.Pixel(column, y) == 0x000000) {
                    client_y = y - 39;
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        Keep("no-line.png");
        FAIL() << "no line under the toolbar";
    }

    void ClickButton(int client_x) { x.Click(frame_x + client_x + 16, client_y + 18); }
    // A click on the empty MDI client, right of where the help window lies, gives the frame the
    // keyboard again, as after a box closed; the keys that follow wait until it has it.
    void FocusFrame()
    {
        x.Click(frame_x + 600, client_y + 300);
        ASSERT_TRUE(x.WaitForFocus(frame)) << "the frame did not take the keyboard";
    }

    int CountWindows(const std::string& title_regex)
    {
        std::istringstream found(x.Xdotool({"search", "--onlyvisible", "--name", title_regex}));
        int count = 0;
        for (std::string line; std::getline(found, line);)
            count += !line.empty();
        return count;
    }

    // The player's frame, and its program, which the test ends itself when TOLVARIN started it.
    unsigned long WaitForPlayer()
    {
        const unsigned long player = x.WaitForWindow(kPlayerTitle);
        if (player != 0) {
            std::istringstream pid(x.Xdotool({"getwindowpid", std::to_string(player)}));
            pid >> player_pid;
        }
        return player;
    }
    void TearDown() override
    {
        if (player_pid > 0 && player_pid != started_player) {
            kill(player_pid, SIGKILL);
            x.WaitForExit(player_pid, 100);
        }
    }

    // The frame again in front, with the keyboard, over the full-screen player.
    void BringFrameForward()
    {
        x.Xdotool({"windowraise", std::to_string(frame)});
        x.Xdotool({"windowfocus", "--sync", std::to_string(frame)});
    }

    // Whether the middle of the player's window shows both frames within two seconds.
    bool PlayerPlays(unsigned long player)
    {
        int left = 0, top = 0, width = 0, height = 0;
        if (!x.WindowGeometry(player, left, top, width, height))
            return false;
        std::set<std::uint32_t> seen;
        for (int look = 0; look < 40 && seen.size() < 2; ++look) {
            const std::uint32_t colour = x.Screenshot().Pixel(left + width / 2, top + height / 2);
            if (colour == kRed || colour == kBlue)
                seen.insert(colour);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return seen.size() == 2;
    }

    // The player's Open dialog, given the movie's path.
    void OpenMovie(const fs::path& movie)
    {
        ASSERT_NE(x.WaitForWindow("^Open$"), 0ul) << "the player asked for no movie";
        x.Key({"ctrl+a"});
        x.Type(rtl::DosPath(movie));
        x.Key({"Return"});
    }

    void Keep(const std::string& name)
    {
        if (const char* folder = std::getenv("TOLVARIN_SCREENSHOT_DIR"))
            x.SaveScreenshot(fs::path(folder) / name);
    }

    XSession x;
    pid_t tolvarin = 0;
    unsigned long frame = 0;
    int frame_x = 0;
    int frame_y = 0;
    int client_y = 0;
    pid_t player_pid = 0;
    pid_t started_player = 0;
};

// Help > Index and the Help button open the help window; closing TOLVARIN closes it.
TEST_F(LaunchAndHelpTest, HelpMenuAndButtonOpenTheHelpWindowThatClosesWithTolvarin)
{
    StartTolvarin();
    ClickButton(kHelpButtonX);
    const unsigned long help = x.WaitForWindow("^Tolvarin Help$");
    ASSERT_NE(help, 0ul) << "the Help button opened no help";
    ASSERT_TRUE(x.WaitForFocus(help));  // the click that follows must not come before it
    Keep("help-button.png");
    FocusFrame();
    x.Key({"alt+f", "x"});
    EXPECT_EQ(x.WaitForExit(tolvarin), 0);
    EXPECT_TRUE(x.WaitForWindowGone("^Tolvarin Help$"));

    StartTolvarin();
    x.Key({"alt+h", "i"});
    const unsigned long index = x.WaitForWindow("^Tolvarin Help$");
    ASSERT_NE(index, 0ul) << "Help > Index opened no help";
    ASSERT_TRUE(x.WaitForFocus(index));
    FocusFrame();
    x.Key({"alt+h", "v"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(CountWindows("^Tolvarin Help$"), 1) << "Help > VELKS uses the open help window";
    Keep("help-velks.png");
}

// Help > About, Help > Graphics Lib and Math VELKS > Version, each closed with Enter.
TEST_F(LaunchAndHelpTest, AboutAndTheVersionBoxesOpenAndCloseFromTheKeyboard)
{
    StartTolvarin();
    const struct {
        std::vector<std::string> keys;
        const char* title;
        const char* picture;
        int windows;  // windows of that title while the box shows
    } boxes[] = {
        {{"alt+h", "a"}, "^About$", "about.png", 1},
        {{"alt+h", "g"}, "^Graphics Library$", "graphics-lib.png", 1},
        {{"alt+m", "v"}, kFrameTitle, "math-version.png", 2},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.title);
        FocusFrame();
        x.Key(box.keys);
        for (int wait = 0; wait < 50 && CountWindows(box.title) < box.windows; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(CountWindows(box.title), box.windows);
        Keep(box.picture);
        x.Key({"Return"});
        for (int wait = 0; wait < 50 && CountWindows(box.title) >= box.windows; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(CountWindows(box.title), box.windows - 1);
    }
}

// A copy of the installation without the player: Play Movie from the menu and from its button,
// and Edit Movie, each say that the player could not be started, and TOLVARIN goes on.
TEST_F(LaunchAndHelpTest, WithoutThePlayerTheMovieCommandsSaySo)
{
    tolvarin::test::TempDir installation("tolvarin-without-player");
    const fs::path bin = tolvarin::test::BinDir();
    for (const auto& entry : fs::directory_iterator(bin)) {
        const std::string name = entry.path().filename().string();
        if (name == "tolvarin.exe" || name == "tolvarin.hlp" || entry.path().extension() == ".dll" ||
            entry.path().extension() == ".so")
            fs::copy_file(entry.path(), installation.path() / name);
    }
    fs::create_directory_symlink(bin / "velkspat", installation.path() / "velkspat");
    StartTolvarin(installation.path());

    const std::vector<std::vector<std::string>> commands = {{"alt+g", "p", "p", "Return"}, {}, {"alt+g", "e"}};
    for (const auto& keys : commands) {
        FocusFrame();
        if (keys.empty())
            ClickButton(kPlayMovieButtonX);
        else
            x.Key(keys);
        ASSERT_NE(x.WaitForWindow("^Error$"), 0ul) << (keys.empty() ? "button" : keys[1]);
        Keep("no-player.png");
        x.Key({"Return"});
        EXPECT_TRUE(x.WaitForWindowGone("^Error$"));
    }
    EXPECT_FALSE(x.Exited(tolvarin));
    EXPECT_EQ(CountWindows("Movie"), 0);
}

// With no player running, Play Movie starts kindavo.exe, which asks for a movie and plays it.
TEST_F(LaunchAndHelpTest, PlayMovieStartsThePlayerWhichPlays)
{
    tolvarin::test::TempDir folder("tolvarin-movie");
    const fs::path movie = WriteMovie(folder.path());
    StartTolvarin();
    x.Key({"alt+g", "p", "p", "Return"});
    const unsigned long player = WaitForPlayer();
    ASSERT_NE(player, 0ul) << "no player started";
    OpenMovie(movie);
    EXPECT_TRUE(PlayerPlays(player));
    Keep("player-started.png");
    EXPECT_EQ(CountWindows(kPlayerTitle), 1);
}

// With a player running, the Play Movie button makes that one play, and no second one starts.
TEST_F(LaunchAndHelpTest, PlayMovieButtonMakesTheRunningPlayerPlay)
{
    tolvarin::test::TempDir folder("tolvarin-movie");
    const fs::path movie = WriteMovie(folder.path());
    started_player = x.Start({(tolvarin::test::BinDir() / "kindavo.exe").string(), movie.string()});
    ASSERT_NE(started_player, 0);
    const unsigned long player = WaitForPlayer();
    ASSERT_NE(player, 0ul);
    EXPECT_EQ(player_pid, started_player);
    EXPECT_FALSE(PlayerPlays(player)) << "the player plays before it is told to";

    StartTolvarin();
    ClickButton(kPlayMovieButtonX);
    EXPECT_TRUE(PlayerPlays(player));
    EXPECT_EQ(CountWindows(kPlayerTitle), 1);
    EXPECT_FALSE(x.Exited(started_player));
    // The player came in front of TOLVARIN: where TOLVARIN's empty client was, the player's
    // background shows, as it does right of TOLVARIN.
    const auto screen = x.Screenshot();
    EXPECT_EQ(screen.Pixel(frame_x + 300, client_y + 300), screen.Pixel(screen.width - 40, client_y + 300))
        << "the player stayed behind TOLVARIN";
}

// Edit Movie starts the player with its editor; Play Movie then reaches the same player, which
// asks for a movie to play over the editor.
TEST_F(LaunchAndHelpTest, EditMovieThenPlayMovieReachOnePlayerInThatOrder)
{
    StartTolvarin();
    x.Key({"alt+g", "e"});
    ASSERT_NE(WaitForPlayer(), 0ul) << "no player started";
    ASSERT_NE(x.WaitForWindow("^Movie Editor$"), 0ul);
    EXPECT_EQ(CountWindows("^Open$"), 0);
    BringFrameForward();
    x.Key({"alt+g", "p", "p", "Return"});
    ASSERT_NE(x.WaitForWindow("^Open$"), 0ul) << "the player did not play after its editor";
    Keep("edit-then-play.png");
    EXPECT_EQ(CountWindows("^Movie Editor$"), 1);
    EXPECT_EQ(CountWindows(kPlayerTitle), 1);
}

}  // namespace
