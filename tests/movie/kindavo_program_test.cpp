// kindavo.exe as a user drives it, on a private X server with real keys: a movie named on the
// command line by its host path plays on Enter and stops on Escape, also after a click on the
// tool bar, another program's request makes it play, and Exit in the File menu ends it; a movie
// whose folder and name hold letters outside ASCII opens by the name typed into the Open dialog.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/messages.h"
#include "platform/rtl/code_page.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/find_window.h"
#include "platform/user/message_queue.h"
#include "tests/movie/movie_files.h"
#include "tests/support/test_paths.h"
#include "tests/support/x_session.h"

namespace {

using namespace tolvarin::test;
using namespace std::chrono_literals;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// The colours the screen's point shows, sampled for a while, in the order they changed.
std::vector<std::uint32_t> ColoursOver(XSession& session, int x, int y, std::chrono::milliseconds span)
{
    std::vector<std::uint32_t> seen;
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        const std::uint32_t pixel = session.Screenshot().Pixel(x, y);
        if (seen.empty() || seen.back() != pixel)
            seen.push_back(pixel);
        std::this_thread::sleep_for(20ms);
    }
    return seen;
}

bool WaitForColour(XSession& session, int x, int y, std::uint32_t colour)
{
    for (int i = 0; i < 100; ++i) {
        if (session.Screenshot().Pixel(x, y) == colour)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The first point straight below the top that shows the tool bar's face colour.
bool FindToolBar(XSession& session, int x, int& y)
{
    const ScreenImage screen = session.Screenshot();
    for (y = 0; y < screen.height; ++y) {
        if (screen.Pixel(x, y) == 0xC0C0C0)
            return true;
    }
    return false;
}

void Keep(XSession& session, const char* name)
{
    if (const char* directory = std::getenv("TOLVARIN_KEEP_SCREENSHOTS"))
        session.SaveScreenshot(std::filesystem::path(directory) / name);
}

TEST(KindavoProgram, PlaysOnEnterStopsOnEscapeAndPlaysWhenAnotherProgramAsks)
{
    XSession session(1024, 768);
    ASSERT_TRUE(session.Running()) << session.Why();
    TempDir directory("kindavo-e2e");
    const auto movie = WriteMovie(directory.path(), "trio.vmv",
                                  {.colours = {kRed, kGreen, kBlue}, .width = 320, .height = 240, .loop = 1,
                                   .frame_time = 150});

    const pid_t player = session.Start({(BinDir() / "kindavo.exe").string(), movie.string()}, directory.path());
    ASSERT_NE(player, 0);
    const unsigned long window = session.WaitForWindow("^Tolvarin Movie Player 3\\.2$");
    ASSERT_NE(window, 0u);
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(session.WindowGeometry(window, x, y, width, height));
    // The frame covers the screen; the movie's pictures are centred in what the bars leave.
    const int cx = x + width / 2, cy = y + height / 2;
    ASSERT_TRUE(WaitForColour(session, cx, cy, kRed)) << "the first frame is not shown";
    Keep(session, "kindavo-first-frame.png");

    session.Key({"Return"});
    const auto playing = ColoursOver(session, cx, cy, 1500ms);
    const std::set<std::uint32_t> shown(playing.begin(), playing.end());
    EXPECT_EQ(shown, (std::set<std::uint32_t>{kRed, kGreen, kBlue}));
    EXPECT_GE(playing.size(), 4u) << "the frames do not follow each other";

    session.Key({"Escape"});
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(ColoursOver(session, cx, cy, 800ms).size(), 1u) << "Escape did not stop the movie";

    // A click on the tool bar (Save, which does nothing) leaves the keys with the movie.
    int bar_y = 0;
    ASSERT_TRUE(FindToolBar(session, x + 55, bar_y));
    session.Click(x + 55, bar_y + 16);
    session.Key({"Return"});
    EXPECT_GE(ColoursOver(session, cx, cy, 1000ms).size(), 3u) << "Enter after a tool-bar click did not play";
    session.Key({"Escape"});
    std::this_thread::sleep_for(400ms);

    // The main program's way: find the player by its class and post the request.
    const HWND frame = FindWindow("Tolvarin Movie", nullptr);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(PostMessage(frame, WM_PLAYMOVIE, 0, 0));
    const auto asked = ColoursOver(session, cx, cy, 1500ms);
    EXPECT_GE(asked.size(), 4u) << "WM_PLAYMOVIE did not play the movie";
    Keep(session, "kindavo-playing.png");

    session.Key({"Escape"});
    std::this_thread::sleep_for(400ms);
    session.Key({"alt+f", "x"});
    EXPECT_EQ(session.WaitForExit(player), 0);
}

TEST(KindavoProgram, OpensAMovieNamedOutsideAsciiByItsTypedName)
{
    XSession session(1024, 768);
    ASSERT_TRUE(session.Running()) << session.Why();
    TempDir directory("kindavo-e2e");
    const std::filesystem::path folder = directory.path() / "Fünf Tänze";
    std::filesystem::create_directory(folder);
    WriteMovie(folder, "Grün Tanz.vmv", {.colours = {kRed, kGreen}, .width = 320, .height = 240});

    const pid_t player = session.Start({(BinDir() / "kindavo.exe").string()}, directory.path());
    ASSERT_NE(player, 0);
    const unsigned long window = session.WaitForWindow("^Tolvarin Movie Player 3\\.2$");
    ASSERT_NE(window, 0u);
    bool open = false;
    for (int attempt = 0; attempt < 10 && !open; ++attempt) {
        session.Key({"alt+f", "o"});
        open = session.WaitForWindow("^Open$", 1000) != 0;
    }
    ASSERT_TRUE(open) << "File > Open";
    session.Type(rtl::Utf8FromCodePage(rtl::DosPath(folder)) + "\\Grün Tanz.vmv");
    session.Key({"Return"});
    ASSERT_TRUE(session.WaitForWindowGone("^Open$")) << "the typed name was not found";

    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(session.WindowGeometry(window, x, y, width, height));
    EXPECT_TRUE(WaitForColour(session, x + width / 2, y + height / 2, kRed)) << "the movie's first frame is not shown";
    Keep(session, "kindavo-named-outside-ascii.png");
    session.Key({"alt+f", "x"});
    EXPECT_EQ(session.WaitForExit(player), 0);
}

}  // namespace
