// The movie editor: its controls at the start, the rules of Next, Previous and Set, and what
// reaches the movie and its file at OK, at Cancel and when the save fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "movie/move_dlg.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"
#include "tests/movie/movie_window.h"
#include "tests/platform/commdlg/file_dialog_driver.h"

namespace {

using namespace kindavo::test;
using namespace test_file_dialog;
namespace automation = platform::user::automation;
using Strings = std::vector<std::string>;

// Opens the movie editor on a loaded or empty movie, acts on its controls as a user would, and
// then checks what reached the movie window and the disk. The dialog runs inside movie->Edit(), so
// the acting code is a responder handed over first, and it has to end the dialog itself by OK,
// Cancel or a double click. The editor changes a working copy, which the window takes over at an
// accepted OK. These numbers are the dialog's control ids.
constexpr int kNext = 211;
constexpr int kLoop = 212;
constexpr int kFrameTime = 213;
constexpr int kPrev = 214;
constexpr int kRandom = 215;
constexpr int kMovieFile = 216;
constexpr int kSet = 221;
constexpr int kFrameNumber = 222;
constexpr int kFileName = 1152;

class MovieEditorTest : public MovieWindowFixture {
protected:
    // The tests type bare names, and the editor turns them into paths in this folder: b.pcx
    // becomes C:\PICS\B.PCX.
    MovieEditorTest() : MovieWindowFixture("C:\\PICS") {}

    // Hides the fixture's Load to give the movies a frame time of 250, a value that shows later
    // whether an edit was taken over or dropped.
    void Load(const Strings& files) { MovieWindowFixture::Load(files, "FTime=250\n"); }
    // Runs the editor with `user` acting on the dialog.
    void Edit(std::function<void(HWND)> user)
    {
        // Edit returns after the dialog has ended, so tests may capture their locals by reference.
        platform::dialog::automation::SetModalDialogResponder(std::move(user));
        movie->Edit();
    }
    // Counts over all boxes shown so far, so the expected number in a list of steps never goes
    // down.
    static int Boxes(const char* text)
    {
        int count = 0;
        for (const automation::BoxShown& box : automation::BoxesShown())
            count += box.text == text;
        return count;
    }
};

TEST_F(MovieEditorTest, StepsAndSetFollowTheFrameNumberRules)
{
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\C.GIF"});
    struct Step {
        int button;          // 0: only look at the controls
        const char* number;  // typed into Frame No. first, unless null
        const char* name;    // typed into the file name first, unless null
        const char* shown_number;
        const char* shown_name;
        int count;  // frames of the working copy
        int notes;  // "Specified file does not exist" boxes so far
    };
    // The steps are one continuous script: each starts from the texts and the working copy that
    // the one before left, so a row can't be moved or dropped alone. With three frames, Set at 5
    // does nothing because 5 is beyond 3 + 1. " 2 frames" is read as 2, so Set there replaces the
    // second frame and the count stays at 3.
    const Step steps[] = {
        {0, nullptr, nullptr, "1", "C:\\PICS\\A.BMP", 2, 0},
        {kPrev, nullptr, nullptr, "1", "C:\\PICS\\A.BMP", 2, 0},
        {kNext, nullptr, nullptr, "2", "C:\\PICS\\C.GIF", 2, 0},
        {kNext, nullptr, nullptr, "3", "C:\\PICS\\C.GIF", 2, 0},  // one empty frame after the last
        {kNext, nullptr, nullptr, "3", "C:\\PICS\\C.GIF", 2, 0},
        {kSet, nullptr, nullptr, "3", "C:\\PICS\\C.GIF", 2, 1},   // a full path names no file here
        {kSet, nullptr, "b.pcx", "3", "b.pcx", 3, 1},             // appends frame 3
        {kNext, nullptr, nullptr, "4", "b.pcx", 3, 1},
        {kPrev, nullptr, nullptr, "3", "C:\\PICS\\B.PCX", 3, 1},
        {kSet, "5", "a.bmp", "5", "a.bmp", 3, 1},                 // beyond Count + 1: nothing
        {kSet, "0", nullptr, "0", "a.bmp", 3, 1},
        {kPrev, "1", nullptr, "1", "a.bmp", 3, 1},
        {kNext, "0", nullptr, "1", "C:\\PICS\\A.BMP", 3, 1},
        {kPrev, "x2", nullptr, "x2", "C:\\PICS\\A.BMP", 3, 1},    // no digits: frame 0
        {kSet, " 2 frames", "missing.bmp", " 2 frames", "missing.bmp", 3, 2},
        {kSet, nullptr, "a.bmp", " 2 frames", "a.bmp", 3, 2},     // frame 2 becomes A
    };
    TMoveDlg* editor = nullptr;
    Edit([&](HWND dialog) {
        // The working copy can be seen through the dialog object alone, and the pointer is good
        // just while the dialog is open.
        editor = dynamic_cast<TMoveDlg*>(GetWindowPtr(dialog));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(ListEntries(dialog, 1120)[ListSelection(dialog, 1120)], "A.BMP");
        for (const Step& step : steps) {
            // A null leaves the box as the last step left it, which is not the same as typing an
            // empty text.
            if (step.number)
                SetDlgItemText(dialog, kFrameNumber, step.number);
            if (step.name)
                SetDlgItemText(dialog, kFileName, step.name);
            if (step.button)
                Notify(dialog, step.button, BN_CLICKED);
            const std::string context = "after button " + std::to_string(step.button) + " at " + step.shown_number;
            EXPECT_EQ(ItemText(dialog, kFrameNumber), step.shown_number) << context;
            EXPECT_EQ(ItemText(dialog, kFileName), step.shown_name) << context;
            EXPECT_EQ(editor->WorkMovie.Count, step.count) << context;
            EXPECT_EQ(Boxes("Specified file does not exist"), step.notes) << context;
        }
        // Files has more room than Count, so the comparison takes the first three entries. The
        // frame set from a.bmp is stored with its full path, though the box went on showing the
        // name as typed.
        EXPECT_EQ(Strings(editor->WorkMovie.Files.begin(), editor->WorkMovie.Files.begin() + 3),
                  (Strings{"C:\\PICS\\A.BMP", "C:\\PICS\\A.BMP", "C:\\PICS\\B.PCX"}));
        if (const char* keep = std::getenv("TOLVARIN_SCREENSHOT_DIR"))
            automation::SaveScreenshot(dialog, (std::filesystem::path(keep) / "movie-editor.png").string());
        Notify(dialog, IDCANCEL, BN_CLICKED);
    });
    EXPECT_EQ(MovieFiles(), (Strings{"C:\\PICS\\A.BMP", "C:\\PICS\\C.GIF"})) << "Cancel changes nothing";
    EXPECT_EQ(movie->MoviePath, "C:\\MOVIES\\TRIO.VMV");
}

// The editor opens with frame 1's path in the file name box, its whole text selected, so a typed
// name replaces the path.
TEST_F(MovieEditorTest, TheFirstFramesPathStartsSelectedInTheNameBox)
{
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\C.GIF"});
    // The checks sit in the responder and would pass unseen if no dialog came up, so this flag
    // proves that it ran.
    bool ran = false;
    Edit([&](HWND dialog) {
        ran = true;
        char name[80] = {};
        GetDlgItemText(dialog, kFileName, name, sizeof name);
        EXPECT_STREQ(name, "C:\\PICS\\A.BMP");
        // EM_GETSEL returns the start in the low word and the end in the high word. C:\PICS\A.BMP
        // has 13 characters, so 0 to 13 is the whole text.
        EXPECT_EQ(SendDlgItemMessage(dialog, kFileName, EM_GETSEL, 0, 0), MAKELONG(0, 13));
        Notify(dialog, IDCANCEL, BN_CLICKED);
    });
    EXPECT_TRUE(ran);
}

TEST_F(MovieEditorTest, AnEmptyMovieGetsItsFirstFrameAndTheDefaultNameAndIsSavedBesideIt)
{
    Edit([](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, kFrameNumber), "1");
        EXPECT_EQ(ItemText(dialog, kMovieFile), "untitled.vmv");
        EXPECT_EQ(ItemText(dialog, kFrameTime), "0");
        EXPECT_EQ(ListSelection(dialog, 1120), -1);
        EXPECT_EQ(IsDlgButtonChecked(dialog, kLoop), 0u);
        EXPECT_EQ(IsDlgButtonChecked(dialog, kRandom), 0u);
        SetDlgItemText(dialog, kFileName, "a.bmp");
        Notify(dialog, kSet, BN_CLICKED);
        // An emptied name is not an error: OK puts the default movvelks.vmv in its place, which
        // differs from the untitled.vmv shown at the start.
        SetDlgItemText(dialog, kMovieFile, "");
        SetDlgItemText(dialog, kFrameTime, "-5");
        CheckDlgButton(dialog, kLoop, BST_CHECKED);
        // The name given at OK closes the dialog and adds no frame: B.PCX is missing from the
        // saved movie, which holds just the frame that Set added.
        TypeAndOk(dialog, "b.pcx");
    });
    EXPECT_EQ(movie->Movie.Title, "movvelks.vmv");
    EXPECT_EQ(movie->MoviePath, "C:\\PICS\\movvelks.vmv");
    EXPECT_EQ(MovieFiles(), Strings{"C:\\PICS\\A.BMP"});
    EXPECT_TRUE(movie->Frames[0]);
    EXPECT_EQ(movie->Movie.FrameTime, 0);
    EXPECT_EQ(movie->Movie.Loop, 1);
    EXPECT_EQ(movie->Movie.Random, 0);
    EXPECT_EQ(ReadText("C:\\PICS\\movvelks.vmv"),
              "[FRAMES]\r\nCount=1\r\nLoop=1\r\nRandom=0\r\nFTime=0\r\n\r\n[FILES]\r\nfile1=C:\\PICS\\A.BMP\r\n");
    char caption[40] = {};
    GetWindowText(movie->HWindow, caption, sizeof caption);
    EXPECT_STREQ(caption, "movvelks.vmv");
}

TEST_F(MovieEditorTest, ThirtyTwoFramesAreTheLimitAndADoubleClickedFileActsAsOk)
{
    // One frame below the limit, so the two bounds can be told apart. At first Next stops at 32
    // because that is the empty frame after the 31st. Once Set has filled it, 33 would be the next
    // empty frame, and the limit of 32 stops it.
    Load(Strings(31, "C:\\PICS\\C.GIF"));
    Edit([](HWND dialog) {
        SetDlgItemText(dialog, kFrameNumber, "31");
        Notify(dialog, kNext, BN_CLICKED);
        EXPECT_EQ(ItemText(dialog, kFrameNumber), "32");
        Notify(dialog, kNext, BN_CLICKED);
        EXPECT_EQ(ItemText(dialog, kFrameNumber), "32");
        SetDlgItemText(dialog, kFileName, "a.bmp");
        Notify(dialog, kSet, BN_CLICKED);
        Notify(dialog, kNext, BN_CLICKED);
        EXPECT_EQ(ItemText(dialog, kFrameNumber), "32");
        // 33 is Count + 1 here, which Set would accept in a shorter movie. The last entry must
        // still be A.BMP afterwards.
        SetDlgItemText(dialog, kFrameNumber, "33");
        SetDlgItemText(dialog, kFileName, "b.pcx");
        Notify(dialog, kSet, BN_CLICKED);
        SetDlgItemText(dialog, kFrameTime, "300");
        DoubleClick(dialog, 1120, 0);  // A.BMP: ends the dialog as OK does
    });
    ASSERT_EQ(movie->Movie.Count, 32);
    EXPECT_EQ(movie->Movie.Files[31], "C:\\PICS\\A.BMP");
    EXPECT_EQ(movie->Movie.Title, "TRIO.VMV");
    // The movie was loaded from C:\MOVIES, but the save goes to the folder of the file chosen in
    // the dialog, with the title unchanged.
    EXPECT_EQ(movie->MoviePath, "C:\\PICS\\TRIO.VMV");
    EXPECT_EQ(movie->Movie.FrameTime, 300);
}

TEST_F(MovieEditorTest, AnOkThatTheFileDialogRefusesHandsNothingOverWhenCancelFollows)
{
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\C.GIF"});
    Edit([](HWND dialog) {
        SetDlgItemText(dialog, kFrameNumber, "3");
        SetDlgItemText(dialog, kFileName, "b.pcx");
        Notify(dialog, kSet, BN_CLICKED);
        SetDlgItemText(dialog, kMovieFile, "other.vmv");
        SetDlgItemText(dialog, kFrameTime, "10");
        // The missing file makes the dialog refuse OK and stay open. By now a frame, the name and
        // the frame time have all been changed, so a hand-over made before the refusal would show
        // in the checks after Cancel.
        TypeAndOk(dialog, "missing.bmp");
        EXPECT_TRUE(IsWindowVisible(dialog));
        Notify(dialog, IDCANCEL, BN_CLICKED);
    });
    EXPECT_EQ(MovieFiles(), (Strings{"C:\\PICS\\A.BMP", "C:\\PICS\\C.GIF"}));
    EXPECT_EQ(movie->Movie.Title, "TRIO.VMV");
    EXPECT_EQ(movie->Movie.FrameTime, 250);
    EXPECT_FALSE(std::filesystem::exists(*rtl::HostPath("C:\\PICS\\other.vmv")));
}

TEST_F(MovieEditorTest, AFailedSaveKeepsTheEditedMovieAndSaysSo)
{
    Load({"C:\\PICS\\A.BMP", "C:\\PICS\\C.GIF"});
    // A folder that already has the movie's name makes the write fail, while the dialog itself
    // still accepts OK.
    ASSERT_EQ(rtl::mkdir("C:\\PICS\\SUB.VMV"), 0);
    Edit([](HWND dialog) {
        SetDlgItemText(dialog, kFrameNumber, "3");
        SetDlgItemText(dialog, kFileName, "b.pcx");
        Notify(dialog, kSet, BN_CLICKED);
        SetDlgItemText(dialog, kMovieFile, "SUB.VMV");
        TypeAndOk(dialog, "a.bmp");
    });
    EXPECT_EQ(Boxes("Could not write C:\\PICS\\SUB.VMV"), 1);
    // The edit survives the failed save: the window has all three frames with their pictures
    // loaded, and the new title, so the user can save again under another name.
    EXPECT_EQ(MovieFiles(), (Strings{"C:\\PICS\\A.BMP", "C:\\PICS\\C.GIF", "C:\\PICS\\B.PCX"}));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(movie->Frames[k]) << k;
    EXPECT_EQ(movie->Movie.Title, "SUB.VMV");
}

}  // namespace
