// TOLVARIN as a user drives it on a private X server: the help window, the About dialog and the
// version boxes, and the movie commands, which start the real movie player KINDAVO or, when it is
// missing, say so.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_paths.h"
#include "tests/support/x_session.h"

namespace {

namespace fs = std::filesystem;
using tolvarin::test::XSession;

constexpr const char* kFrameTitle = "^Tolvarin 3\\.5$";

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
        int width = 0, height = 0;
        ASSERT_TRUE(x.WindowGeometry(frame, frame_x, frame_y, width, height));
        FindClientTop();
    }

    // The client area starts 39 pixels above the line under the toolbar; the menu bar above it
    // has the height the font gives it.
    void FindClientTop()
    {
        const auto screen = x.Screenshot();
        ASSERT_FALSE(screen.Empty());
        const int column = frame_x + 555;  // between the percentage text and the Help button
        for (int y = frame_y + 39; y < frame_y + 120; ++y) {
            if (screen.Pixel(column, y) == 0x000000) {
                client_y = y - 39;
                return;
            }
        }
        FAIL() << "no line under the toolbar";
    }

    void ClickButton(int client_x) { x.Click(frame_x + client_x + 16, client_y + 18); }
    // A click on the empty MDI client, right of where the help window lies, gives the frame the
    // keyboard again, as after a box closed. Each click goes one pixel lower, for a pointer that
    // does not move never reports its arrival.
    void FocusFrame() { x.Click(frame_x + 600, client_y + 300 + focus_clicks++); }

    int CountWindows(const std::string& title_regex)
    {
        std::istringstream found(x.Xdotool({"search", "--onlyvisible", "--name", title_regex}));
        int count = 0;
        for (std::string line; std::getline(found, line);)
            count += !line.empty();
        return count;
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
    int focus_clicks = 0;
};

// Help > Index and the Help button open the help window; closing TOLVARIN closes it.
TEST_F(LaunchAndHelpTest, HelpMenuAndButtonOpenTheHelpWindowThatClosesWithTolvarin)
{
    StartTolvarin();
    ClickButton(kHelpButtonX);
    ASSERT_NE(x.WaitForWindow("^Tolvarin Help$"), 0ul) << "the Help button opened no help";
    Keep("help-button.png");
    FocusFrame();
    x.Key({"alt+f", "x"});
    EXPECT_EQ(x.WaitForExit(tolvarin), 0);
    EXPECT_TRUE(x.WaitForWindowGone("^Tolvarin Help$"));

    StartTolvarin();
    x.Key({"alt+h", "i"});
    ASSERT_NE(x.WaitForWindow("^Tolvarin Help$"), 0ul) << "Help > Index opened no help";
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

}  // namespace
