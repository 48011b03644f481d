// The movie window: reading a movie and loading its frames with progress, painting them
// centred, playing them (order, timing, loop, random order), the keys, and commands that reach
// the window during playback.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/messages.h"
#include "common/status_message.h"
#include "movie/movie_file.h"
#include "movie/random_frame.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/kernel/tick_count.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/input.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/movie/movie_window.h"
#include "tests/platform/commdlg/file_dialog_driver.h"

namespace {

using namespace kindavo::test;
namespace automation = platform::user::automation;
using Strings = std::vector<std::string>;

// Writes movies of small one-colour pictures, reads them into a movie window, and checks the
// window's fields, its pixels and the progress reports that its frame collected. Play returns when
// playback has ended, so a key or command meant for a running movie is posted before the call and
// taken from the queue by the play loop. Dialogs run inside the call that opens them, so their
// responder is set beforehand and notes what it saw in variables that the test checks afterwards.
// The frame's progress list and callback last from one load to the next, so tests that load twice
// clear or replace them.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kNavy = 0x000080;
constexpr int kFrameTimeItem = 213;  // the movie editor's frame time

class MovieWindowTest : public MovieWindowFixture {
protected:
    // Keeps the reports in the order they came and drops those with another text, so the tests can
    // compare the movie's own sequence exactly.
    std::vector<Progress> MovieProgress() const
    {
        std::vector<Progress> own;
        for (const Progress& p : frame->progress) {
            if (p.text == "Processing Movie...")
                own.push_back(p);
        }
        return own;
    }
    std::uint32_t Shown(int x, int y) const { return automation::ShownPixel(movie->HWindow, x, y); }
    // Halves the client size and the picture size separately, as the window does. The order
    // matters for odd sizes: a client 200 wide and a picture 41 wide give 100 - 20 = 80, while
    // half of the difference would be 79. Nothing is clamped here, so the picture must fit in the
    // client area.
    TPoint Centred(int width, int height) const
    {
        const TRect client = movie->GetClientRect();
        return {client.Width() / 2 - width / 2, client.Height() / 2 - height / 2};
    }
};

TEST_F(MovieWindowTest, ReadSkipsEntriesThatDoNotLoadAndTheNextSaveWritesTheCompactedList)
{
    // Opening a pipe for reading blocks until a writer comes, so a load that opened this entry
    // would hang the test instead of failing it. The pipe has to be skipped by its type.
    const std::string fifo = rtl::HostPath("C:\\PICS\\PIPE.BMP")->string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    WriteText("C:\\PICS\\TEXT.BMP", "not a picture");
    // Of the seven entries two can load. The others are a missing file, a pipe, a file that holds
    // no picture, an empty path and a folder.
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\MISSING.BMP", "c:\\pics\\pipe.bmp", "C:\\PICS\\TEXT.BMP", "", "C:\\PICS",
          "c:\\pics\\c.gif"},
         "Loop=1\nRandom=0\nFTime=fast\n");

    EXPECT_EQ(MovieFiles(), (Strings{"C:\\PICS\\A.BMP", "c:\\pics\\c.gif"}));
    EXPECT_EQ(movie->Movie.Title, "TRIO.VMV");
    EXPECT_EQ(movie->Movie.FrameTime, 0);
    EXPECT_EQ(movie->Movie.Loop, 1);
    EXPECT_TRUE(movie->Palette);
    char caption[40] = {};
    GetWindowText(movie->HWindow, caption, sizeof caption);
    EXPECT_STREQ(caption, "TRIO.VMV");

    // The total is the seven entries of the file, not the two frames that load: a skipped entry
    // moves the position on too. Code 1 opens the sequence, code 3 comes once for each entry, and
    // code 2 closes it at 7 of 7.
    std::vector<Progress> expected{{1, "Processing Movie...", 0, 7, 1}};
    for (int i = 1; i <= 7; ++i)
        expected.push_back({3, "Processing Movie...", i, 7, 1});
    expected.push_back({2, "Processing Movie...", 7, 7, 1});
    EXPECT_EQ(MovieProgress(), expected);

    // The save writes Count=2 with file1 and file2 and removes no old keys. So file3 to file7 are
    // still in the text below, while a read stops at the count and returns two entries.
    ASSERT_TRUE(movie->WriteMovie());
    const MovieFileContents saved = ReadMovieFile("C:\\MOVIES\\TRIO.VMV");
    EXPECT_EQ(saved.Files, (Strings{"C:\\PICS\\A.BMP", "c:\\pics\\c.gif"}));
    const std::string text = ReadText("C:\\MOVIES\\TRIO.VMV");
    EXPECT_NE(text.find("file3=c:\\pics\\pipe.bmp"), std::string::npos) << text;
    EXPECT_NE(text.find("file7=c:\\pics\\c.gif"), std::string::npos) << text;
}

// Saving from the editor writes the movie file alone: an editor's backup beside it, named as the
// movie with "~" added but in another case, keeps its bytes, and no other file is left.
TEST_F(MovieWindowTest, ASaveFromTheEditorLeavesABackupBesideTheMovieAlone)
{
    // The movie is placed in the folder that the editor's dialog starts in, so the bare name a.bmp
    // is found and the save goes back to the same TRIO.VMV.
    GoTo("C:\\PICS");
    Load({"C:\\PICS\\A.BMP"}, "", "C:\\PICS\\TRIO.VMV");
    const std::string backup = "[FRAMES]\nCount=9\n; before the hand edit\n";
    WriteText("C:\\PICS\\trio.vmv~", backup);
    platform::dialog::automation::SetModalDialogResponder([](HWND dialog) {
        SetDlgItemText(dialog, kFrameTimeItem, "300");
        test_file_dialog::TypeAndOk(dialog, "a.bmp");
    });
    movie->Edit();

    EXPECT_EQ(ReadMovieFile("C:\\PICS\\TRIO.VMV").FrameTime, 300);
    EXPECT_EQ(ReadText("C:\\PICS\\trio.vmv~"), backup);
    EXPECT_EQ(FolderNames("C:\\PICS"), (Strings{"A.BMP", "B.PCX", "C.GIF", "TRIO.VMV", "trio.vmv~"}));
    EXPECT_TRUE(automation::BoxesShown().empty());
}

TEST_F(MovieWindowTest, AMissingMovieFileIsANewMovieAndTheLoadedOneStays)
{
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX"});
    // The result is 1 although no such file exists. Path and title change at once, but the two
    // frames already loaded stay and become the content of the new movie.
    EXPECT_EQ(movie->SetMovieFile("C:\\MOVIES\\NEW.VMV"), 1);
    ASSERT_EQ(automation::BoxesShown().size(), 1u);
    EXPECT_EQ(automation::BoxesShown()[0].text, "'NEW.VMV' will be treated as a Movie new file");
    EXPECT_EQ(automation::BoxesShown()[0].caption, "Note");
    EXPECT_EQ(automation::BoxesShown()[0].style, MB_ICONINFORMATION | MB_OK);
    EXPECT_EQ(movie->MoviePath, "C:\\MOVIES\\NEW.VMV");
    EXPECT_EQ(movie->Movie.Title, "NEW.VMV");
    EXPECT_EQ(movie->Movie.Count, 2);

    // A name without a folder is its own title.
    EXPECT_EQ(movie->SetMovieFile("bare.vmv"), 1);
    EXPECT_EQ(movie->Movie.Title, "bare.vmv");
}

TEST_F(MovieWindowTest, AMovieOfMoreThan32FramesLoadsTheFirst32)
{
    // The same path forty times is no obstacle: duplicates count as separate frames, and the limit
    // alone cuts the list.
    Load(Strings(40, "C:\\PICS\\C.GIF"));
    EXPECT_EQ(movie->Movie.Count, 32);
}

TEST_F(MovieWindowTest, AReadEndedByThePumpLeavesNoFramesAndStillSendsTheEnd)
{
    // This first load gives the window a palette, which the last check needs. Its reports are
    // cleared so that the count of three below covers the second load alone.
    Load({"C:\\PICS\\A.BMP"});
    frame->progress.clear();
    // The message is posted to no window, so no window procedure gets it: the pump that runs
    // during the read has to notice it itself. Posting at the first position leaves three reports,
    // the start, position 1 and the end.
    frame->on_progress = [](const Progress& p) {
        if (p.code == 3 && p.current == 1)
            PostMessage(HWND(), WM_CANCELWORK, 0, 0);
    };
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX", "C:\\PICS\\C.GIF"});
    EXPECT_EQ(movie->Movie.Count, 0);
    const std::vector<Progress> progress = MovieProgress();
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress.back(), (Progress{2, "Processing Movie...", 1, 3, 1}));
    EXPECT_TRUE(movie->Palette) << "the palette of the former movie stays";
}

TEST_F(MovieWindowTest, FramesAreCentredByTheirOwnSizeOnTheBackground)
{
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX"});
    Pump();
    // The picture is 40 x 20, so its last pixel lies at +39, +19. One step outside, at -1 or +40,
    // the background must show.
    const TPoint a = Centred(40, 20);
    EXPECT_EQ(Shown(a.x, a.y), kRed);
    EXPECT_EQ(Shown(a.x + 39, a.y + 19), kRed);
    EXPECT_EQ(Shown(a.x - 1, a.y), kNavy);
    EXPECT_EQ(Shown(a.x + 40, a.y + 19), kNavy);

    movie->SetCurrentFrame(1);
    const TPoint b = Centred(60, 30);
    EXPECT_EQ(Shown(b.x, b.y), kGreen);
    EXPECT_EQ(Shown(b.x + 59, b.y + 29), kGreen);
    EXPECT_EQ(Shown(b.x - 1, b.y), kNavy);
    if (const char* keep = std::getenv("TOLVARIN_SCREENSHOT_DIR"))
        automation::SaveScreenshot(frame->HWindow, (std::filesystem::path(keep) / "movie-frame.png").string());

    movie->SetCurrentFrame(2);  // Count: back to the first frame
    EXPECT_EQ(movie->GetCurrentFrame(), 0);
    // The 60 x 30 frame starts 10 pixels left of and 5 above the 40 x 20 one. Its old corner
    // turning navy shows that the larger picture was erased.
    EXPECT_EQ(Shown(b.x, b.y), kNavy);
    EXPECT_EQ(Shown(a.x, a.y), kRed);
}

TEST_F(MovieWindowTest, TheOriginHalvesBothSizesAndStaysInsideTheWindow)
{
    // With 201 x 101 the halves are 100 and 50. A 41 x 21 picture gives 100 - 20 = 80 and 50 - 10
    // = 40, the same as 40 x 20. Each axis is held at 0 on its own: 300 x 50 gives 100 - 150, so
    // 0, but still 50 - 25 = 25.
    movie->MoveWindow(0, 0, 201, 101);
    const struct {
        TSize bitmap;
        TPoint origin;
    } cases[] = {
        {{40, 20}, {80, 40}}, {{41, 21}, {80, 40}}, {{300, 50}, {0, 25}}, {{201, 400}, {0, 0}}, {{0, 0}, {100, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(movie->GetFrameOrigin(c.bitmap), c.origin) << c.bitmap.cx << " x " << c.bitmap.cy;
}

TEST_F(MovieWindowTest, PlayDrawsEveryFrameWhereFrameOneGoesWithItsSize)
{
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX"});
    Pump();
    EXPECT_EQ(movie->Play(), 0);
    EXPECT_EQ(movie->Playing, 0);
    EXPECT_EQ(movie->GetCurrentFrame(), 1);
    // The 60 x 30 frame, cut to 40 x 20 at the first frame's place; the window is not erased.
    const TPoint a = Centred(40, 20);
    EXPECT_EQ(Shown(a.x, a.y), kGreen);
    EXPECT_EQ(Shown(a.x + 39, a.y + 19), kGreen);
    EXPECT_EQ(Shown(a.x + 40, a.y), kNavy);
    EXPECT_EQ(Shown(a.x, a.y + 20), kNavy);
}

TEST_F(MovieWindowTest, EachFrameStaysForTheFrameTime)
{
    // Three frames of 40 ms make 120 ms, so the last frame has to wait its time out as well. There
    // is no upper bound, since a busy machine may take longer.
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX", "C:\\PICS\\C.GIF"}, "FTime=40\n");
    const DWORD start = GetTickCount();
    EXPECT_EQ(movie->Play(), 0);
    EXPECT_GE(GetTickCount() - start, 120u);
}

TEST_F(MovieWindowTest, RandomFramesStayWithinTheMovie)
{
    // These counts divide 32768 without remainder, so the split can be checked exactly: 8192 hits
    // a frame for 4 frames, 1024 for 32. A count such as 3 would not pass this check.
    for (const int count : {1, 4, 32}) {
        std::vector<int> shown(count, 0);
        for (int q = 0; q <= 32767; ++q) {
            const int k = RandomFrameIndex(count, q);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, count);
            ++shown[k];
        }
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(shown[k], 32768 / count) << count << " frames, frame " << k;
    }
    EXPECT_EQ(RandomFrameIndex(4, 2147483647), 3);

    Load({"C:\\PICS\\A.BMP"}, "Random=1\n");
    Pump();
    EXPECT_EQ(movie->Play(), 0);
    const TPoint a = Centred(40, 20);
    EXPECT_EQ(Shown(a.x, a.y), kRed);
}

TEST_F(MovieWindowTest, EnterPlaysAndEscapeStopsALoopingMovie)
{
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX"}, "Loop=1\nFTime=5\n");
    Pump();
    automation::SendKey(movie->HWindow, VK_ESCAPE, true);  // while idle: nothing
    Pump();
    EXPECT_EQ(movie->Playing, 0);

    // Enter is queued here and handled in the Pump below, which then stays inside playback. Escape
    // waits behind it in the queue, so the keys must be sent in this order and before Pump.
    automation::SendKey(movie->HWindow, VK_RETURN, true);
    // Escape arrives while the loop runs, through the play loop's own pump.
    PostMessage(movie->HWindow, WM_KEYDOWN, VK_ESCAPE, 0);
    const DWORD start = GetTickCount();
    Pump();
    EXPECT_EQ(movie->Playing, 0);
    EXPECT_EQ(movie->GetCurrentFrame(), 1) << "the pass that Escape stopped only pumps to its end";
    EXPECT_LT(GetTickCount() - start, 5000u);
}

TEST_F(MovieWindowTest, LongFrameTimesStillTakeStopAndThePumpEndsPlayback)
{
    // A frame lasts 100 seconds here, so a wait that did not look at the queue would hold the test
    // up for that long.
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX"}, "Loop=1\nFTime=100000\n");
    PostMessage(movie->HWindow, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(movie->Play(), 0);
    EXPECT_EQ(movie->Playing, 0);

    // A cancelled pump makes Play return -1, where a stop by Escape returned 0, so a caller can
    // tell the two apart.
    PostMessage(HWND(), WM_CANCELWORK, 0, 0);
    EXPECT_EQ(movie->Play(), -1);
    EXPECT_EQ(movie->Playing, 0);
}

TEST_F(MovieWindowTest, PlayOfAnEmptyMovieOpensAMovieFirst)
{
    WriteText("C:\\MOVIES\\DUO.VMV", "[FRAMES]\nCount=2\n[FILES]\nfile1=C:\\PICS\\C.GIF\nfile2=C:\\PICS\\A.BMP\n");
    GoTo("C:\\MOVIES");
    int dialogs = 0;
    // The first dialog is cancelled, which leaves the movie empty, so the second Play has to ask
    // again. The file then chosen has no Loop key, so that playback ends by itself.
    platform::dialog::automation::SetModalDialogResponder([&dialogs](HWND dialog) {
        ++dialogs;
        if (dialogs == 1)
            test_file_dialog::Notify(dialog, IDCANCEL, BN_CLICKED);
        else
            test_file_dialog::TypeAndOk(dialog, "duo.vmv");
    });
    EXPECT_EQ(movie->Play(), 0);
    EXPECT_EQ(movie->Movie.Count, 0);
    EXPECT_EQ(movie->Play(), 0);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(MovieFiles(), (Strings{"C:\\PICS\\C.GIF", "C:\\PICS\\A.BMP"}));
    EXPECT_EQ(movie->MoviePath, "C:\\MOVIES\\DUO.VMV");
}

TEST_F(MovieWindowTest, OpenAndEditDuringPlaybackEndItFirst)
{
    WriteText("C:\\MOVIES\\DUO.VMV", "[FRAMES]\nCount=2\n[FILES]\nfile1=C:\\PICS\\C.GIF\nfile2=C:\\PICS\\A.BMP\n");
    GoTo("C:\\MOVIES");
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX"}, "Loop=1\n");
    std::vector<int> playing_at_dialog;
    // The entry is added before the size is read, so size 1 means the first dialog, the one for
    // Open. Playing must already be 0 when either dialog appears.
    platform::dialog::automation::SetModalDialogResponder([&](HWND dialog) {
        playing_at_dialog.push_back(movie->Playing);
        if (playing_at_dialog.size() == 1)
            test_file_dialog::TypeAndOk(dialog, "duo.vmv");
        else
            test_file_dialog::Notify(dialog, IDCANCEL, BN_CLICKED);
    });
    // The old movie loops and would not end by itself. Play returns because the command stops it,
    // and by then the new movie is loaded.
    PostMessage(frame->HWindow, WM_COMMAND, kOpenCommand, 0);
    EXPECT_EQ(movie->Play(), 0);
    EXPECT_EQ(MovieFiles(), (Strings{"C:\\PICS\\C.GIF", "C:\\PICS\\A.BMP"}));
    EXPECT_EQ(frame->open_results, std::vector<std::int16_t>{0});

    PostMessage(frame->HWindow, WM_COMMAND, kEditCommand, 0);
    EXPECT_EQ(movie->Play(), 0);
    EXPECT_EQ(playing_at_dialog, (std::vector<int>{0, 0}));
    EXPECT_EQ(movie->Movie.Count, 2);
}

TEST_F(MovieWindowTest, OpenAndEditDuringALoadRunOnceTheWholeMovieIsLoaded)
{
    WriteText("C:\\MOVIES\\DUO.VMV", "[FRAMES]\nCount=2\n[FILES]\nfile1=C:\\PICS\\C.GIF\nfile2=C:\\PICS\\A.BMP\n");
    GoTo("C:\\MOVIES");
    std::vector<int> frames_at_dialog;
    // The count at the moment a dialog appears tells whether the load was over: 3 is the whole
    // movie, less means that the dialog broke into it.
    platform::dialog::automation::SetModalDialogResponder([&](HWND dialog) {
        frames_at_dialog.push_back(movie->Movie.Count);
        if (frames_at_dialog.size() == 1)
            test_file_dialog::Notify(dialog, IDCANCEL, BN_CLICKED);  // the editor
        else
            test_file_dialog::TypeAndOk(dialog, "duo.vmv");
    });
    // The command comes while the first frame of three is being loaded.
    const auto load_with_command_during_it = [this](UINT command) {
        bool posted = false;
        frame->on_progress = [&](const Progress& p) {
            // The exchange comes last in the condition, so it marks the command as posted at the
            // matching report and not before. A repeated report posts nothing more.
            if (p.code == kStatusPosition && p.current == 1 && !std::exchange(posted, true))
                PostMessage(frame->HWindow, WM_COMMAND, command, 0);
        };
        Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX", "C:\\PICS\\C.GIF"});
        // The callback refers to locals of this lambda and must not outlive them.
        frame->on_progress = {};
    };
    // The edit comes first because the responder cancels the first dialog and opens DUO.VMV in the
    // second.
    load_with_command_during_it(kEditCommand);
    load_with_command_during_it(kOpenCommand);
    EXPECT_EQ(frames_at_dialog, (std::vector<int>{3, 3})) << "a dialog came before the load had ended";
    EXPECT_EQ(MovieFiles(), (Strings{"C:\\PICS\\C.GIF", "C:\\PICS\\A.BMP"}))
        << "the opened movie mixed with the old";
    EXPECT_EQ(movie->MoviePath, "C:\\MOVIES\\DUO.VMV");
}

TEST_F(MovieWindowTest, ClosingThePlayerDuringPlaybackStopsIt)
{
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX"}, "Loop=1\n");
    PostMessage(frame->HWindow, WM_CLOSE, 0, 0);
    // The close ends the pump, hence -1. The movie object is still read after its window has gone,
    // so it has to outlive the window.
    EXPECT_EQ(movie->Play(), -1);
    EXPECT_EQ(movie->Playing, 0);
    EXPECT_FALSE(IsWindow(frame->HWindow));
}

}  // namespace
