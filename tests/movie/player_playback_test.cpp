#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "common/messages.h"
#include "movie/kindavo_commands.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/message_beep.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/movie/movie_files.h"
#include "tests/platform/commdlg/file_dialog_driver.h"
#include "tests/movie/player_fixture.h"
#include "tests/platform/user/recording_window.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;

constexpr UINT kProbe = WM_USER + 7;

// A window whose posted probe message runs a check in the middle of the play loop, which
// dispatches it from its pump.
class PlayProbe {
public:
    explicit PlayProbe(std::function<void()> check) : check_(std::move(check))
    {
        windows_.handler = [this](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
            if (message == kProbe) {
                check_();
                return 0;
            }
            return DefWindowProc(window, message, wparam, lparam);
        };
        window_ = windows_.Create(WS_POPUP);
    }
    void Post() { PostMessage(window_, kProbe, 0, 0); }

private:
    RecordingWindows windows_{"PlayProbe"};
    std::function<void()> check_;
    HWND window_;
};

class PlayerPlaybackTest : public PlayerTest {
protected:
    // A looping movie of three frames, named on the command line.
    void StartWithMovie()
    {
        const auto path = WriteMovie(directory.path(), "trio.vmv",
                                     {.colours = {0xFF0000, 0x00FF00, 0x0000FF}, .loop = 1, .frame_time = 5});
        Start(rtl::DosPath(path));
        ASSERT_EQ(application->MovWnd->Movie.Count, 3);
    }

    std::map<UINT, bool> Buttons() const
    {
        std::map<UINT, bool> states;
        for (const UINT id : {CM_FILEOPEN, CM_FILESAVE, CM_STOP, CM_PLAY, CM_NEXTFRAME, CM_EDIT, CM_EDITCOPY,
                              CM_TOOLBARPOSITION, CM_HELP, CM_EXIT})
            states[id] = ButtonEnabled(id);
        return states;
    }

    TempDir directory{"kindavo-playback"};
};

std::map<UINT, bool> States(bool open, bool save, bool stop, bool play, bool next, bool edit, bool position,
                            bool help, bool exit)
{
    return {{CM_FILEOPEN, open}, {CM_FILESAVE, save}, {CM_STOP, stop}, {CM_PLAY, play}, {CM_NEXTFRAME, next},
            {CM_EDIT, edit}, {CM_EDITCOPY, false}, {CM_TOOLBARPOSITION, position}, {CM_HELP, help},
            {CM_EXIT, exit}};
}

// While the movie plays only Stop of the playback buttons works; Stop gives back the others;
// the idle enabling after the play loop has ended enables Stop again.
TEST_F(PlayerPlaybackTest, PlaybackEnablesStopAndGraysPlayNextEditAndExitUntilStopped)
{
    StartWithMovie();
    std::map<UINT, bool> during, stopped;
    bool playing = false, menu_play = false, menu_exit = false;
    PlayProbe probe([&] {
        playing = application->MovWnd->Playing != 0;
        during = Buttons();
        menu_play = MenuItemEnabled(CM_PLAY);
        menu_exit = MenuItemEnabled(CM_EXIT);
        Command(CM_STOP);
        stopped = Buttons();
    });
    probe.Post();
    const int beeps = kernel::MessageBeepCount();
    Command(CM_PLAY);

    EXPECT_TRUE(playing);
    EXPECT_EQ(during, States(true, true, true, false, false, false, true, true, false));
    EXPECT_TRUE(menu_play);
    EXPECT_TRUE(menu_exit);
    EXPECT_EQ(stopped, States(true, true, false, true, true, true, true, true, true));
    EXPECT_EQ(application->MovWnd->Playing, 0);
    EXPECT_EQ(kernel::MessageBeepCount(), beeps);
    Idle();
    EXPECT_EQ(Buttons(), States(true, true, true, true, true, true, true, true, true));
}

// Exit from the menu during playback (its button is gray then) stops the movie and ends the
// program: the play loop unwinds on the quit that the closing frame posts, and the quit stays
// queued for the program's own loop.
TEST_F(PlayerPlaybackTest, ExitFromTheMenuDuringPlaybackStopsAndEndsTheProgram)
{
    StartWithMovie();
    bool chosen = false;
    PlayProbe probe([&] { chosen = automation::ChooseMenuItem(frame->HWindow, 0, CM_EXIT); });
    probe.Post();
    Command(CM_PLAY);

    EXPECT_TRUE(chosen);
    EXPECT_EQ(application->MovWnd->Playing, 0);
    EXPECT_FALSE(IsWindow(frame->HWindow));
    MSG msg;
    EXPECT_TRUE(PeekMessage(&msg, HWND(), WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The main program's request restores a minimized player, then plays; the play loop runs
// inside the message's dispatch.
TEST_F(PlayerPlaybackTest, PlayMovieMessageRestoresTheFrameAndPlays)
{
    StartWithMovie();
    ShowWindow(frame->HWindow, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(frame->HWindow));
    bool iconic = true, playing = false;
    PlayProbe probe([&] {
        iconic = IsIconic(frame->HWindow);
        playing = application->MovWnd->Playing != 0;
        application->MovWnd->Stop();
    });
    probe.Post();
    EXPECT_EQ(SendMessage(frame->HWindow, WM_PLAYMOVIE, 0, 0), 0);
    EXPECT_FALSE(iconic);
    EXPECT_TRUE(playing);
    EXPECT_EQ(application->MovWnd->Playing, 0);
}

// A play request to a frame that is already shown leaves the frame as it is: the tool bar
// stays right under the menu bar, whole, with the movie window below it.
TEST_F(PlayerPlaybackTest, PlayMovieMessageToAShownFrameKeepsTheToolBarUnderTheMenu)
{
    StartWithMovie();
    PumpAll();
    const HWND bar = application->ControlBar->HWindow;
    RECT before, during{};
    GetWindowRect(bar, &before);
    PlayProbe probe([&] {
        GetWindowRect(bar, &during);
        application->MovWnd->Stop();
    });
    probe.Post();
    EXPECT_EQ(SendMessage(frame->HWindow, WM_PLAYMOVIE, 0, 0), 0);
    EXPECT_EQ(during.top, before.top);
    RECT after, movie;
    GetWindowRect(bar, &after);
    GetWindowRect(application->MovWnd->HWindow, &movie);
    POINT client_origin{0, 0};
    ClientToScreen(frame->HWindow, &client_origin);
    EXPECT_EQ(after.top, client_origin.y);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_EQ(movie.top, after.bottom);
}

// With an empty movie, Play asks for a movie first; a cancelled Open plays nothing and, from
// Play, gives no beep. The Open command itself beeps when cancelled.
TEST_F(PlayerPlaybackTest, PlayWithAnEmptyMovieAsksForAMovieFirst)
{
    Start();
    std::vector<std::string> dialogs;
    platform::dialog::automation::SetModalDialogResponder([&dialogs](HWND dialog) {
        char caption[64] = {};
        GetWindowText(dialog, caption, sizeof caption);
        dialogs.emplace_back(caption);
        platform::dialog::automation::ClickControl(GetDlgItem(dialog, IDCANCEL));
    });
    ShowWindow(frame->HWindow, SW_MINIMIZE);
    const int beeps = kernel::MessageBeepCount();
    EXPECT_EQ(SendMessage(frame->HWindow, WM_PLAYMOVIE, 0, 0), 0);
    EXPECT_FALSE(IsIconic(frame->HWindow));
    EXPECT_EQ(dialogs, std::vector<std::string>{"Open"});
    EXPECT_EQ(kernel::MessageBeepCount(), beeps);
    Command(CM_FILEOPEN);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(kernel::MessageBeepCount(), beeps + 1);
}

// An edit request while one of the player's dialogs is open brings the player forward with
// that dialog still active, and opens no second editor inside it.
TEST_F(PlayerPlaybackTest, EditRequestWhileADialogIsOpenOnlyBringsThePlayerForward)
{
    StartWithMovie();
    std::vector<std::string> dialogs;
    HWND first = {}, active = {};
    PlayProbe probe([&] {
        active = GetActiveWindow();
        platform::dialog::automation::ClickControl(GetDlgItem(first, IDCANCEL));
    });
    platform::dialog::automation::SetModalDialogResponder([&](HWND dialog) {
        char caption[64] = {};
        GetWindowText(dialog, caption, sizeof caption);
        dialogs.emplace_back(caption);
        if (dialogs.size() > 1) {
            platform::dialog::automation::ClickControl(GetDlgItem(dialog, IDCANCEL));
            return;
        }
        first = dialog;
        EXPECT_FALSE(IsWindowEnabled(frame->HWindow));
        PostMessage(frame->HWindow, WM_EDITMOVIE, 0, 0);
        probe.Post();
    });
    EXPECT_EQ(SendMessage(frame->HWindow, WM_EDITMOVIE, 0, 0), 0);
    EXPECT_EQ(dialogs, std::vector<std::string>{"Movie Editor"});
    EXPECT_EQ(active, first);
    EXPECT_TRUE(IsWindowEnabled(frame->HWindow));
    EXPECT_EQ(application->MovWnd->Movie.Count, 3);
}

// The main program's edit request restores the player and opens the movie editor.
TEST_F(PlayerPlaybackTest, EditMovieMessageRestoresTheFrameAndOpensTheEditor)
{
    StartWithMovie();
    ShowWindow(frame->HWindow, SW_MINIMIZE);
    bool iconic = true;
    int dialogs = 0;
    platform::dialog::automation::SetModalDialogResponder([&](HWND dialog) {
        iconic = IsIconic(frame->HWindow);
        ++dialogs;
        platform::dialog::automation::ClickControl(GetDlgItem(dialog, IDCANCEL));
    });
    EXPECT_EQ(SendMessage(frame->HWindow, WM_EDITMOVIE, 0, 0), 0);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(iconic);
    EXPECT_EQ(application->MovWnd->Movie.Count, 3);
}

// When the tool bar moves, the movie window changes size and shows its frame centred anew,
// with nothing of the picture left where it was.
TEST_F(PlayerPlaybackTest, MovingTheToolBarShowsTheFrameCentredAnew)
{
    StartWithMovie();
    TMovWnd& movie = *application->MovWnd;
    for (int press = 0; press < 3; ++press) {
        Command(CM_TOOLBARPOSITION);
        PumpAll();
        const platform::gdi::RgbSurface shown = automation::Screenshot(movie.HWindow);
        const TRect client = movie.GetClientRect();
        ASSERT_EQ(shown.Width(), client.Width());
        const TPoint origin = movie.GetFrameOrigin(TSize(64, 48));
        int red = 0, red_inside = 0;
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) {
                if (shown.Pixel(x, y) != 0xFF0000)
                    continue;
                ++red;
                red_inside += x >= origin.x && x < origin.x + 64 && y >= origin.y && y < origin.y + 48;
            }
        }
        EXPECT_EQ(red, 64 * 48) << "press " << press;
        EXPECT_EQ(red_inside, 64 * 48) << "press " << press;
    }
}

// Next frame steps through the movie and wraps after the last frame.
TEST_F(PlayerPlaybackTest, NextFrameStepsAndWraps)
{
    StartWithMovie();
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        Command(CM_NEXTFRAME);
        frames.push_back(application->MovWnd->GetCurrentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1}));
}

// The command line's movie is taken whole, however long its path.
TEST_F(PlayerPlaybackTest, ALongCommandLinePathIsTakenWhole)
{
    const auto folder = directory.path() / std::string(150, 'm');
    std::filesystem::create_directory(folder);
    const std::string path = rtl::DosPath(WriteMovie(folder, "trio.vmv", {.colours = {0xFF0000, 0x00FF00}}));
    ASSERT_GT(path.size(), 160u);
    Start(path);
    EXPECT_EQ(application->CmdFile, path);
    EXPECT_EQ(application->MovWnd->MoviePath, path);
    EXPECT_EQ(application->MovWnd->Movie.Count, 2);
}

// A movie named on the command line that does not exist: the note comes before the frame, with
// no owner, and the player starts with an empty movie under that name.
TEST_F(PlayerPlaybackTest, AMissingCommandLineMovieIsNotedAndStartsEmpty)
{
    const std::string missing = rtl::DosPath(directory.path() / "missing.vmv");
    automation::ClearBoxesShown();
    automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
    Start(missing);
    ASSERT_EQ(automation::BoxesShown().size(), 1u);
    const automation::BoxShown& note = automation::BoxesShown().front();
    EXPECT_EQ(note.caption, "Note");
    EXPECT_EQ(note.text, "'missing.vmv' will be treated as a Movie new file");
    EXPECT_FALSE(note.owner);
    EXPECT_EQ(application->MovWnd->Movie.Count, 0);
    EXPECT_EQ(application->MovWnd->MoviePath, missing);
}

// The loader's progress reaches the frame: after an opened movie has loaded, the status bar is
// blank (an empty hint) with the gauge at 0, until a menu closes.
TEST_F(PlayerPlaybackTest, OpeningAMovieLeavesTheStatusBarBlankUntilAMenuCloses)
{
    const auto path = WriteMovie(directory.path(), "trio.vmv", {.colours = {0xFF0000, 0x00FF00, 0x0000FF}});
    Start();
    platform::dialog::automation::SetModalDialogResponder(
        [&path](HWND dialog) { test_file_dialog::TypeAndOk(dialog, rtl::DosPath(path)); });
    Command(CM_FILEOPEN);

    EXPECT_EQ(application->MovWnd->Movie.Count, 3);
    EXPECT_EQ(frame->StatusBar->GetHintText(), "");
    EXPECT_EQ(frame->StatusBar->Gauge->GetValue(), 0);
    ASSERT_TRUE(automation::HighlightMenuItem(frame->HWindow, 0, CM_PLAY, true));
    EXPECT_FALSE(frame->StatusBar->GetHintText().has_value());
}

}  // namespace
