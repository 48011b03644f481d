// The frame's Open and Save commands with TOLVARIN's own file dialogs, on real files: the format
// each file gives and what it chooses in the next dialogs, the name and format a picture is
// saved under, failed and declined saves, the New button, and the save question that saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "main/app/tolvarin_commands.h"
#include "main/engine/logical_palette.h"
#include "main/windows/velks_wnd.h"
#include "platform/commdlg/file_dialog.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/owl/control.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/kernel/message_beep.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/prefix.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/main/windows/picture_frame.h"
#include "tests/platform/commdlg/file_dialog_driver.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
using namespace test_file_dialog;
namespace automation = platform::user::automation;
namespace dialog_automation = platform::dialog::automation;
namespace id = file_dialog_id;
namespace fs = std::filesystem;

fs::path Seed(const char* name)
{
    return SourceDir() / "tests" / "graphics" / "base" / "fuzz-seeds" / name;
}

std::string Caption(HWND window)
{
    char text[200] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

// Message boxes are answered by one standing responder, while each test installs its own responder
// for the modal file dialogs. Both must be in place before a command is sent, because the command
// does not return until its dialogs and boxes have ended.
class FileCommandsTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        automation::ClearBoxesShown();
        // The lambda reads yes_no when a box appears, so a test can change the answer between two
        // commands without a new responder. Boxes of any other type than Yes/No get OK.
        automation::SetResponder([this](const automation::BoxShown& box) {
            return (box.style & MB_TYPEMASK) == MB_YESNO ? yes_no : IDOK;
        });
        GoToFolder();
    }
    void TearDown() override
    {
        // The responders capture the fixture and locals of the tests, so they are dropped before
        // those can be called again.
        dialog_automation::SetModalDialogResponder({});
        automation::SetResponder({});
    }

    // The dialogs start in the current directory, which they move: a folder outside the prefix,
    // on drive Z:.
    void GoToFolder()
    {
        // In DOS, changing the directory of a drive does not make that drive current, hence the
        // second call. Drives count from 1 for A:, so 26 is Z:.
        ASSERT_EQ(rtl::chdir(rtl::DosPath(folder.path()).c_str()), 0);
        ASSERT_EQ(rtl::_chdrive(26), 0);
    }

    // Types the name and presses OK; a dialog that stays (it refused the name) is cancelled.
    static void TypeAndOkOrCancel(HWND dialog, const std::string& typed)
    {
        TypeAndOk(dialog, typed);
        // A dialog that accepted the name is no longer visible here. ADD_FAILURE does not leave
        // the function, so the cancel after it still runs and the modal dialog ends instead of
        // waiting for input.
        if (IsWindowVisible(dialog)) {
            ADD_FAILURE() << "the dialog refused " << typed;
            Notify(dialog, IDCANCEL, BN_CLICKED);
        }
    }

    // Runs the frame's command; `act` works each file dialog it opens and must end it.
    int RunCommand(UINT command, const std::function<void(HWND dialog)>& act)
    {
        int dialogs = 0;
        // SendMessage comes back only when the frame has handled the command, dialogs included, so
        // the count is complete by then. The responder refers to the local count and to `act`, so
        // it must be cleared before this method returns.
        dialog_automation::SetModalDialogResponder([&](HWND dialog) {
            ++dialogs;
            act(dialog);
        });
        SendMessage(frame->HWindow, WM_COMMAND, command, 0);
        dialog_automation::SetModalDialogResponder({});
        return dialogs;
    }

    // Opens the file through the Open dialog by its full DOS path; the active picture window
    // afterwards, or null.
    TVelksWnd* Open(const fs::path& file)
    {
        // Exactly one dialog must open. With other pictures open, the active window afterwards can
        // be an older one, so a result that is not null does not prove that this file was opened.
        EXPECT_EQ(RunCommand(CM_FILEOPEN, [&](HWND dialog) { TypeAndOkOrCancel(dialog, rtl::DosPath(file)); }), 1);
        return dynamic_cast<TVelksWnd*>(frame->GetActiveChild());
    }

    // Saves the active picture under the name typed into the Save dialog.
    void SaveAs(const std::string& typed)
    {
        EXPECT_EQ(RunCommand(CM_FILESAVE, [&](HWND dialog) { TypeAndOkOrCancel(dialog, typed); }), 1);
    }

    TVelksWnd* NewPicture(const char* title)
    {
        // The window is left unmarked as saved, which the test of the close question needs. The
        // pixel values wrap at 8 bits: the last one, 39 * 29 = 1131, becomes 107.
        auto* window =
            new TVelksWnd(*frame->GetClientWindow(), title, frame->HWindow, HBITMAP(), 200, 20, 16, &frame->Settings);
        EXPECT_TRUE(window->Create());
        window->SetBitmap(MakeBitmap(40, 30, [](int x, int y) { return std::uint8_t(x * y); }));
        return window;
    }

    std::size_t Children() const { return frame->GetClientWindow()->Children().size(); }

    // Gives the boxes shown since the last ClearBoxesShown as "caption: text", so that one
    // comparison checks their number, order and wording.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const automation::BoxShown& box : automation::BoxesShown())
            texts.push_back(box.caption + ": " + box.text);
        return texts;
    }

    TempDir folder{"tolvarin-files"};
    // The answer to the next Yes/No box, such as the overwrite and the save question.
    int yes_no = IDYES;
};

struct OpenCase {
    const char* name;
    const char* seed;     // a picture file to copy, or null for the text below
    const char* content;
    // What frame->Format must hold after the command, also when the file is refused.
    int format;
    const char* caption;  // of the new window; null when the file is refused
    std::vector<std::string> boxes;
};

TEST_F(FileCommandsTest, OpenStoresEachFilesFormatAndShowsItsPictureOrRefusesIt)
{
    // A caption gives the bare file name, then width, height and number of colours. The two
    // refused files differ: photo.jpg leaves format 0, while broken.bmp leaves 1, since its format
    // is stored although reading the picture then fails.
    const OpenCase cases[] = {
        {"Tree.BMP", "bmp/four_bits.bmp", nullptr, 1, "Tree.BMP (16 x 8 x 16 RGB)", {}},
        {"tree.pcx", "pcx/eight_bits_with_trailer.pcx", nullptr, 2, "tree.pcx (16 x 8 x 256 RGB)", {}},
        {"tree.gif", "gif/interlaced.gif", nullptr, 3, "tree.gif (16 x 8 x 16 RGB)", {}},
        {"a folder whose name alone is longer than eighty characters, which paths once had to fit in/deep.gif",
         "gif/two_colours.gif", nullptr, 3, "deep.gif (16 x 8 x 2 RGB)", {}},
        {"photo.jpg", nullptr, "no picture in here", 0, nullptr,
         {"Error: File Format is not supported.", "Error: Error Opening the Bitmap file"}},
        {"broken.bmp", nullptr, "BM and then nothing of a bitmap", 1, nullptr,
         {"BMP Error: Format error or file is not a BMP file", "Error: Error Opening the Bitmap file"}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder.path() / c.name;
        fs::create_directories(file.parent_path());
        if (c.seed != nullptr)
            fs::copy_file(Seed(c.seed), file);
        else
            std::ofstream(file, std::ios::binary) << c.content;
        automation::ClearBoxesShown();
        // No case expects 7, so a command that left Format untouched would fail in each of them,
        // also where 0 is expected.
        frame->Format = 7;
        // Windows of earlier cases stay open, so the number of children is compared with the one
        // just before this case.
        const std::size_t before = Children();
        TVelksWnd* window = Open(file);
        PumpAllSawQuit();
        EXPECT_EQ(frame->Format, c.format);
        if (c.caption != nullptr) {
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(Caption(window->HWindow), c.caption);
            EXPECT_EQ(window->IsSaved(), 1);
            EXPECT_EQ(Children(), before + 1);
        } else {
            EXPECT_EQ(Children(), before);  // the empty window closed without a question
        }
        EXPECT_EQ(BoxTexts(), c.boxes);
        // The status line must be empty again after a refused file as well as after an opened one.
        EXPECT_EQ(TextOf(frame->StatusText->HWindow), "");
    }
}

struct FormatCase {
    int format;
    // The open and save positions are kept apart because the lists differ: format 4 is entry 3
    // (JPG) for Open, but falls back to entry 0 (bmp) for Save.
    int open_filter;  // the position chosen in the list of file types
    const char* open_extension;
    int save_filter;
    const char* save_extension;
};

TEST_F(FileCommandsTest, TheFormatChoosesTheDialogsFilterAndDefaultExtension)
{
    // The last three formats, 0, -1 and 9, match no entry and must give BMP in both dialogs.
    const FormatCase cases[] = {
        {1, 0, "BMP", 0, "bmp"}, {2, 1, "PCX", 1, "pcx"}, {3, 2, "GIF", 2, "gif"}, {4, 3, "JPG", 0, "bmp"},
        {0, 0, "BMP", 0, "bmp"}, {-1, 0, "BMP", 0, "bmp"}, {9, 0, "BMP", 0, "bmp"},
    };
    // Save opens no dialog without an active picture window.
    NewPicture("picture.bmp");
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        frame->Format = static_cast<std::int16_t>(c.format);
        automation::ClearBoxesShown();
        RunCommand(CM_FILEOPEN, [&](HWND dialog) {
            EXPECT_EQ(Caption(dialog), "Open");
            EXPECT_EQ(ComboSelection(dialog, id::kTypes), c.open_filter);
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, id::kReadOnly)));
            // 222 is the New button, which the Save dialog has and the Open dialog must not have.
            EXPECT_FALSE(GetDlgItem(dialog, 222));
            // Plain TypeAndOk is used because the refusal is wanted here: the dialog stays open
            // and has to be cancelled by hand.
            TypeAndOk(dialog, "missing");  // completed with the default extension, and refused
            Notify(dialog, IDCANCEL, BN_CLICKED);
        });
        ASSERT_EQ(automation::BoxesShown().size(), 1u);
        // Twelve characters are "missing." (8), the extension (3) and the line break (1), so a
        // longer extension would fail too.
        EXPECT_EQ(automation::BoxesShown()[0].text.substr(0, 12), std::string("missing.") + c.open_extension + "\n");
        EXPECT_EQ(frame->Format, c.format);  // a cancelled Open changes nothing

        // Each format gives another name, from photo0 for -1 to photo10 for 9, so no save meets an
        // existing file and asks about overwriting it.
        const std::string name = "photo" + std::to_string(c.format + 1);
        RunCommand(CM_FILESAVE, [&](HWND dialog) {
            EXPECT_EQ(Caption(dialog), "Save");
            EXPECT_EQ(ComboSelection(dialog, id::kTypes), c.save_filter);
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, id::kReadOnly)));
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, 222)));
            TypeAndOkOrCancel(dialog, name);
        });
        EXPECT_TRUE(fs::exists(folder.path() / (name + "." + c.save_extension)));
    }
}

struct SaveCase {
    const char* typed;
    // The part after "C:" is taken relative to the host directory of drive C:.
    const char* written;  // relative to the folder, or to drive C: when it starts with "C:"
    int format;
    const char* magic;
};

TEST_F(FileCommandsTest, SaveLowerCasesTheNameAndTakesTheFormatFromGifOrPcxInThePath)
{
    fs::create_directories(rtl::DriveCDirectory() / "pics.gif");
    // Two directories that differ only in case show whether a save goes to the one that was typed.
    fs::create_directories(folder.path() / "Shots");
    fs::create_directories(folder.path() / "shots");
    fs::create_directories(folder.path() / "a folder whose name alone is longer than eighty characters, which paths once had to fit in");
    // Only the file name is lower-cased; "Shots" keeps its capital. The format comes from anywhere
    // in the path, so photo.bmp inside pics.gif is written as a GIF and mixed.pcx.bmp as a PCX,
    // whatever their last extension says. The magic is compared with the first bytes of the
    // written file.
    const SaveCase cases[] = {
        {"Picture.GIF", "picture.gif", 3, "GIF8"},
        {"c:\\pics.gif\\photo.bmp", "C:pics.gif/photo.bmp", 3, "GIF8"},
        {"Shots\\Tree.PCX", "Shots/tree.pcx", 2, "\x0A"},
        {"shots\\Tree.BMP", "shots/tree.bmp", 1, "BM"},
        {"Mixed.Pcx.Bmp", "mixed.pcx.bmp", 2, "\x0A"},
        {"a folder whose name alone is longer than eighty characters, which paths once had to fit in\\Deep.Gif",
         "a folder whose name alone is longer than eighty characters, which paths once had to fit in/deep.gif", 3,
         "GIF8"},
    };
    TVelksWnd* picture = NewPicture("picture.bmp");
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both values are reset for each case: the saved mark must be set by this save, and
        // formats 2 and 3 must come from the typed path rather than from the case before.
        picture->SetSaved(0);
        frame->Format = 1;
        // The Save dialog moves the current directory, so without this a relative name such as
        // "shots\Tree.BMP" would be looked up in the folder of the previous case.
        GoToFolder();
        SaveAs(c.typed);
        const std::string written = c.written;
        const fs::path file = written.starts_with("C:") ? rtl::DriveCDirectory() / written.substr(2)
                                                         : folder.path() / written;
        EXPECT_EQ(FileContent(file).substr(0, std::strlen(c.magic)), c.magic);
        EXPECT_EQ(frame->Format, c.format);
        EXPECT_EQ(picture->IsSaved(), 1);
    }
    EXPECT_FALSE(fs::exists(folder.path() / "shots" / "tree.pcx"));
    EXPECT_TRUE(automation::BoxesShown().empty());
}

// The colour of every pixel of a picture window, through its palette.
std::vector<std::uint32_t> Colours(const TVelksWnd& window)
{
    // Colours are compared instead of pixel indices because a reopened picture may order its
    // palette differently. An entry of 200, 30, 30 becomes 0xC81E1E; the flags are left out. An
    // index beyond the palette throws in at().
    const std::vector<PALETTEENTRY> palette = engine::PaletteEntries(window.Palette);
    std::vector<std::uint32_t> colours;
    for (const auto& row : Pixels(window.Picture)) {
        for (const std::uint8_t index : row) {
            const PALETTEENTRY& c = palette.at(index);
            colours.push_back(std::uint32_t(c.peRed) << 16 | c.peGreen << 8 | c.peBlue);
        }
    }
    return colours;
}

// Pictures of 2, 4 and 16 colours that are not the display's fixed ones, saved in each format
// and opened again, keep every pixel's colour.
TEST_F(FileCommandsTest, APictureOfFewColoursSavedInEachFormatOpensAgainWithItsColours)
{
    auto* made = new TVelksWnd(*frame->GetClientWindow(), "four.bmp", frame->HWindow, HBITMAP(), 200, 20, 16,
                               &frame->Settings);
    ASSERT_TRUE(made->Create());
    made->Palette = MakePalette({{200, 30, 30, 0}, {30, 200, 30, 0}, {30, 30, 200, 0}, {250, 250, 0, 0}});
    // A width of 37 makes a row end inside a byte at 1, 2 or 4 bits a pixel, which tests the
    // padding of rows. The pattern uses all four palette entries.
    made->SetBitmap(MakeBitmap(37, 19, [](int x, int y) { return std::uint8_t((x / 3 + y) % 4); }));
    made->SetSaved(1);
    EXPECT_EQ(Caption(made->HWindow), "four.bmp (37 x 19 x 4 RGB)");
    std::vector<TVelksWnd*> pictures = {made};
    for (const char* seed : {"gif/interlaced.gif", "bmp/four_bits.bmp", "pcx/packed_four_bits.pcx"}) {
        const fs::path file = folder.path() / fs::path(seed).filename();
        fs::copy_file(Seed(seed), file);
        pictures.push_back(Open(file));
        ASSERT_NE(pictures.back(), nullptr) << seed;
    }
    auto* two = new TVelksWnd(*frame->GetClientWindow(), "two.bmp", frame->HWindow, HBITMAP(), 200, 20, 16,
                              &frame->Settings);
    ASSERT_TRUE(two->Create());
    two->Palette = MakePalette({{200, 30, 30, 0}, {30, 30, 200, 0}});
    // Nine pixels are one more than a byte holds at one bit a pixel.
    two->SetBitmap(MakeBitmap(9, 5, [](int x, int y) { return std::uint8_t((x + y) % 2); }));
    two->SetSaved(1);
    pictures.push_back(two);

    for (TVelksWnd* picture : pictures) {
        SCOPED_TRACE(picture->TitleText);
        // Taken before the first save, so a save that changed the picture itself would show up as
        // well.
        const std::vector<std::uint32_t> colours = Colours(*picture);
        for (const char* name : {"again.bmp", "again.pcx", "again.gif"}) {
            SCOPED_TRACE(name);
            // Opening the saved file makes its new window the active one, and Save works on the
            // active window, so the original has to be activated again before each save.
            SendMessage(frame->GetClientWindow()->HWindow, WM_MDIACTIVATE, picture->HWindow.value, 0);
            GoToFolder();
            // The three names are used again for each picture, so from the second picture on the
            // save asks whether to overwrite the file.
            yes_no = IDYES;
            SaveAs(name);
            EXPECT_EQ(picture->IsSaved(), 1);
            TVelksWnd* reopened = Open(folder.path() / name);
            // A failed open could leave the original active, and comparing it with itself would
            // prove nothing.
            ASSERT_NE(reopened, picture);
            EXPECT_EQ(Colours(*reopened), colours);
        }
    }
}

TEST_F(FileCommandsTest, AFailedOrDeclinedSaveKeepsTheOldFileAndLeavesThePictureUnsaved)
{
    const fs::path old_file = folder.path() / "old.bmp";
    // The old content is plain text, so even a partly written bitmap would be noticed.
    std::ofstream(old_file, std::ios::binary) << "the old picture";
    TVelksWnd* picture = NewPicture("picture.bmp");

    yes_no = IDNO;  // "Overwrite ...?" answered No
    SaveAs("old.bmp");
    EXPECT_EQ(picture->IsSaved(), 0);
    EXPECT_EQ(FileContent(old_file), "the old picture");
    ASSERT_FALSE(automation::BoxesShown().empty());
    EXPECT_EQ(automation::BoxesShown()[0].text.substr(0, 9), "Overwrite");

    yes_no = IDYES;  // overwritten on a disk that is full after 100 bytes
    // Marked as saved first, so that finding 0 below shows that the failed save took the mark
    // away. The limit is sure to be hit: 40 x 30 pixels need 150 bytes even at one bit each.
    picture->SetSaved(1);
    EXPECT_TRUE(RunWithFileSizeLimit(100, [&] {
        SaveAs("old.bmp");
        return picture->IsSaved() == 0;
    }));
    EXPECT_EQ(FileContent(old_file), "the old picture");

    // Save does nothing without an active picture window.
    SendMessage(frame->GetClientWindow()->HWindow, WM_MDIDESTROY, picture->HWindow.value, 0);
    PumpAllSawQuit();
    // No dialog is expected; the responder cancels one all the same, so that a wrongly opened
    // dialog ends and is counted.
    EXPECT_EQ(RunCommand(CM_FILESAVE, [](HWND dialog) { Notify(dialog, IDCANCEL, BN_CLICKED); }), 0);
}

TEST_F(FileCommandsTest, YesToTheCloseQuestionSavesThroughTheSaveDialogAndCancellingItKeepsTheWindow)
{
    TVelksWnd* picture = NewPicture("kept.bmp");
    // The handle is copied because the picture object must not be used once its window has closed,
    // while IsWindow can still be asked about the handle.
    const HWND window = picture->HWindow;
    int dialogs = 0;
    // Closing is not a menu command, so RunCommand does not fit and the responder is set directly.
    // The box is answered with Yes, which leads to the Save dialog.
    dialog_automation::SetModalDialogResponder([&](HWND dialog) {
        ++dialogs;
        Notify(dialog, IDCANCEL, BN_CLICKED);
    });
    automation::ClickClose(window);
    PumpAllSawQuit();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(IsWindow(window));

    dialog_automation::SetModalDialogResponder([&](HWND dialog) { TypeAndOkOrCancel(dialog, "kept.bmp"); });
    automation::ClickClose(window);
    PumpAllSawQuit();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(FileContent(folder.path() / "kept.bmp").substr(0, 2), "BM");
    // The question comes once for each attempt to close, and there is no overwrite question, since
    // the cancelled save wrote no file.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Confirm: Save\r kept.bmp\r before closing?",
                                                    "Confirm: Save\r kept.bmp\r before closing?"}));
}

TEST_F(FileCommandsTest, NewMakesTheTypedDirectoryInLowerCaseAndListsIt)
{
    NewPicture("picture.bmp");
    // Gives the directory list an entry beside which the new directory can be compared.
    fs::create_directories(folder.path() / "Deep");
    const int beeps = kernel::MessageBeepCount();
    RunCommand(CM_FILESAVE, [&](HWND dialog) {
        SetDlgItemText(dialog, id::kFileName, "Sample");
        Notify(dialog, 222, BN_CLICKED);
        EXPECT_TRUE(fs::is_directory(folder.path() / "sample"));
        const std::vector<std::string> listed = ListEntries(dialog, id::kDirectories);
        // The new entry must be last and start with the same characters as the entry before it.
        // The 6 is the length of "sample": if the last entry had 9 characters, the first 3 of its
        // neighbour would be put before the name.
        EXPECT_EQ(listed.back(), listed[listed.size() - 2].substr(0, listed.back().size() - 6) + "sample");
        EXPECT_EQ(ListEntries(dialog, id::kDirectories).size(), listed.size());

        Notify(dialog, 222, BN_CLICKED);  // it exists now
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error: Unable to create new directory"});

        // With no entry selected the directory is made, the list stays as it was and it beeps.
        SendDlgItemMessage(dialog, id::kDirectories, LB_SETCURSEL, WPARAM(-1), 0);
        SetDlgItemText(dialog, id::kFileName, "Other");
        Notify(dialog, 222, BN_CLICKED);
        EXPECT_TRUE(fs::is_directory(folder.path() / "other"));
        EXPECT_EQ(ListEntries(dialog, id::kDirectories), listed);
        // One beep in all also shows that neither the first New nor the refused second one beeped.
        EXPECT_EQ(kernel::MessageBeepCount(), beeps + 1);
        if (const char* keep = std::getenv("TOLVARIN_SCREENSHOT_DIR")) {
            EXPECT_TRUE(automation::SaveScreenshot(dialog, (fs::path(keep) / "save-dialog.png").string()));
        }
        // The dialog must be ended here, or the command sent by RunCommand would not return.
        Notify(dialog, IDCANCEL, BN_CLICKED);
    });
}

}  // namespace
