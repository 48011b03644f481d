/*
 * Runs the Open and Save dialogs on a small directory tree and checks what they show, what they
 * write into the caller's record and which directory they leave current. The fixture builds the
 * tree and fills the record; a test adjusts the record and supplies the user's actions as a
 * function that runs while the dialog is modal. Checks inside that function see the live dialog,
 * and those after it see the returned results. The current directory and the responders belong to
 * the whole process, so SetUp establishes them anew and TearDown removes the responders.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/commdlg/file_dialog.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/prefix.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"
#include "tests/platform/commdlg/file_dialog_driver.h"

namespace {

using namespace test_file_dialog;
namespace id = file_dialog_id;
using Strings = std::vector<std::string>;

// Filters as a caller's record holds them: NUL after each text, a second NUL at the end.
const char kPictureFilters[] = "Bitmap Files (*.BMP)\0*.bmp\0PCX Files (*.PCX)\0*.pcx\0Pictures\0*.bmp;*.pcx\0";

void Touch(const std::filesystem::path& path)
{
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a dialog lists it.
    std::ofstream(path) << "x";
}

// C:\PICS with pictures in mixed case, a hidden one, another kind of file and a subdirectory.
class FileDialog : public testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path pics = rtl::DriveCDirectory() / "PICS";
        std::filesystem::create_directories(pics / "Sub");
        std::filesystem::create_directories(pics / "Album");
        std::filesystem::create_directories(rtl::DriveCDirectory() / "WINDOWS");
        // The mixed case shows that patterns match without regard to case and that the disk's
        // spelling is kept. The hidden picture matches *.bmp and yet must stay out of the lists.
        for (const char* name : {"Tree.bmp", "sky.BMP", "logo.pcx", "notes.txt", ".hidden.bmp"})
            Touch(pics / name);
        Touch(pics / "Sub" / "inner.bmp");
        // Relative names typed in the tests are resolved from here, so both the directory of C and
        // the current drive are set.
        ASSERT_EQ(rtl::chdir("C:\\PICS"), 0);
        ASSERT_EQ(rtl::_chdrive(3), 0);
        platform::user::automation::SetResponder([](const platform::user::automation::BoxShown&) { return IDOK; });
        platform::user::automation::ClearBoxesShown();
        ofn.hInstance = platform::resource::ModuleInstance("COMMDLG_TEST");
        ofn.lpTemplateName = MAKEINTRESOURCE(1536);
        ofn.lpstrFilter = kPictureFilters;
        ofn.nFilterIndex = 1;
        // The dialog writes its result into this buffer, which the fixture keeps alive as long as
        // the record. It starts empty, so the name edit opens with the filter's pattern.
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrDefExt = "bmp";
        ofn.Flags = OFN_ENABLETEMPLATE | 0x1804;
    }
    void TearDown() override
    {
        platform::dialog::automation::SetModalDialogResponder({});
        platform::user::automation::SetResponder({});
    }

    // Runs the Open dialog with the user's actions; a dialog left open at their end is cancelled.
    BOOL Open(const std::function<void(HWND)>& user)
    {
        // Capturing by reference is enough because GetOpenFileName returns before Open does.
        platform::dialog::automation::SetModalDialogResponder([&user](HWND dialog) {
            user(dialog);
            // Without this Cancel the modal call would have no user left to end it. An ASSERT that
            // fails inside the user's function leaves only that function, so the dialog is still
            // closed here.
            if (IsWindowVisible(dialog))
                Notify(dialog, IDCANCEL, BN_CLICKED);
        });
        return GetOpenFileName(&ofn);
    }

    OPENFILENAME ofn;
    char file[260] = {};
};

TEST_F(FileDialog, TypedDirectoriesDrivesAndWildcardsNavigateAndAFileEndsWithItsFullPath)
{
    struct Step {
        const char* typed;
        const char* directory;  // shown in 1088, and the process's current directory
        Strings files;
    };
    // The order matters, as each entry starts from the directory and pattern the one before it
    // left. After sub, the entry .. returns to C:\PICS, and c: comes back there from drive Z
    // because each drive keeps its own directory.
    const std::vector<Step> steps = {
        {"sub", "C:\\PICS\\Sub", {"inner.bmp"}},
        {"..", "C:\\PICS", {"sky.BMP", "Tree.bmp"}},
        {"*.pcx", "C:\\PICS", {"logo.pcx"}},
        {"sub\\*.*", "C:\\PICS\\Sub", {"inner.bmp"}},
        {"..\\*.bmp", "C:\\PICS", {"sky.BMP", "Tree.bmp"}},
        {"z:", nullptr, {}},
        {"c:", "C:\\PICS", {"sky.BMP", "Tree.bmp"}},
    };
    const BOOL chosen = Open([&steps](HWND dialog) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.typed);
            TypeAndOk(dialog, step.typed);
            // Later steps need the dialog open, so the walk stops here if it has closed.
            ASSERT_TRUE(IsWindowVisible(dialog));
            // The directory on drive Z is not fixed by the test, so only the drive prefix and the
            // agreement of dialog and process are checked.
            if (step.directory == nullptr) {
                EXPECT_EQ(rtl::getcwd().substr(0, 3), "Z:\\");
                EXPECT_EQ(ItemText(dialog, id::kDirectory), rtl::getcwd());
                EXPECT_EQ(ListEntries(dialog, id::kDrives)[size_t(ComboSelection(dialog, id::kDrives))], "z:");
                continue;
            }
            EXPECT_EQ(ItemText(dialog, id::kDirectory), step.directory);
            EXPECT_EQ(rtl::getcwd(), step.directory);
            EXPECT_EQ(ListEntries(dialog, id::kFiles), step.files);
        }
        // The default extension completes a name without one; the path has the disk's spelling.
        TypeAndOk(dialog, "album\\..\\tree");
    });
    EXPECT_TRUE(chosen);
    EXPECT_STREQ(file, "C:\\PICS\\Tree.bmp");
    EXPECT_EQ(ofn.nFileOffset, 8);
    EXPECT_EQ(ofn.nFileExtension, 13);
    EXPECT_EQ(rtl::getcwd(), "C:\\PICS");
    EXPECT_TRUE(platform::user::automation::BoxesShown().empty());
}

TEST_F(FileDialog, DirectoryListShowsTheTreeToTheCurrentDirectoryAndADoubleClickOpensAnEntry)
{
    const BOOL chosen = Open([](HWND dialog) {
        EXPECT_EQ(ListEntries(dialog, id::kDirectories), (Strings{"C:\\", "  PICS", "    Album", "    Sub"}));
        EXPECT_EQ(ListSelection(dialog, id::kDirectories), 1);
        DoubleClick(dialog, id::kDirectories, 3);
        EXPECT_EQ(rtl::getcwd(), "C:\\PICS\\Sub");
        // The list holds the path down to the current directory and then its subdirectories, so
        // the sibling Album disappears once Sub is open.
        EXPECT_EQ(ListEntries(dialog, id::kDirectories), (Strings{"C:\\", "  PICS", "    Sub"}));
        EXPECT_EQ(ListSelection(dialog, id::kDirectories), 2);
        // The selected entry, opened again, lists a subdirectory made meanwhile.
        ASSERT_EQ(rtl::mkdir("C:\\PICS\\Sub\\made"), 0);
        // Opening the entry that is already current reads the directory again, which is how the
        // new subdirectory comes into view.
        DoubleClick(dialog, id::kDirectories, ListSelection(dialog, id::kDirectories));
        EXPECT_EQ(ListEntries(dialog, id::kDirectories), (Strings{"C:\\", "  PICS", "    Sub", "      made"}));
        DoubleClick(dialog, id::kDirectories, 0);
        EXPECT_EQ(rtl::getcwd(), "C:\\");
        EXPECT_EQ(ListEntries(dialog, id::kDirectories), (Strings{"C:\\", "  PICS", "  WINDOWS"}));
        // Enter in the list opens the selected entry as well.
        SetFocus(GetDlgItem(dialog, id::kDirectories));
        SendDlgItemMessage(dialog, id::kDirectories, LB_SETCURSEL, 1, 0);
        // OK acts on the list only while the list has the focus, so SetFocus has to come first.
        // Selecting entry 1 by message does not open it; the OK does.
        Notify(dialog, IDOK, BN_CLICKED);
        EXPECT_EQ(rtl::getcwd(), "C:\\PICS");
        EXPECT_TRUE(IsWindowVisible(dialog));
        // A click on a file takes its name; a double click chooses it.
        Choose(dialog, id::kFiles, 0);
        EXPECT_EQ(ItemText(dialog, id::kFileName), "sky.BMP");
        // Entry 1 is Tree.bmp, and the double click ends the dialog with it, with no separate OK.
        DoubleClick(dialog, id::kFiles, 1);
    });
    EXPECT_TRUE(chosen);
    EXPECT_STREQ(file, "C:\\PICS\\Tree.bmp");
}

TEST_F(FileDialog, FilterIndexOutsideTheFiltersChoosesTheFirst)
{
    // The record counts filters from 1 while the combo box counts from 0. With three filters, 0, 4
    // and DWORD(-1) lie outside 1 to 3 and select the first, so an index of 4 comes back as 1.
    const struct {
        DWORD index;
        int filter;  // 0-based, shown in 1136
        const char* pattern;
        Strings files;
    } cases[] = {
        {0, 0, "*.bmp", {"sky.BMP", "Tree.bmp"}},
        {2, 1, "*.pcx", {"logo.pcx"}},
        {3, 2, "*.bmp;*.pcx", {"logo.pcx", "sky.BMP", "Tree.bmp"}},
        {4, 0, "*.bmp", {"sky.BMP", "Tree.bmp"}},
        {DWORD(-1), 0, "*.bmp", {"sky.BMP", "Tree.bmp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ofn.nFilterIndex = c.index;
        // The previous round left its chosen path here, and it would be taken as the starting name
        // in place of the pattern.
        file[0] = '\0';
        const BOOL chosen = Open([&c](HWND dialog) {
            EXPECT_EQ(ListEntries(dialog, id::kTypes).size(), 3u);
            EXPECT_EQ(ComboSelection(dialog, id::kTypes), c.filter);
            EXPECT_EQ(ItemText(dialog, id::kFileName), c.pattern);
            EXPECT_EQ(ListEntries(dialog, id::kFiles), c.files);
            // Choosing a listed file ends the round with success, which the check of the returned
            // index relies on.
            TypeAndOk(dialog, c.files.front());
        });
        EXPECT_TRUE(chosen);
        EXPECT_EQ(ofn.nFilterIndex, DWORD(c.filter + 1));
    }
    // The user's choice of another type lists its files and is what comes back.
    ofn.nFilterIndex = 1;
    EXPECT_TRUE(Open([](HWND dialog) {
        // Entry 1 of the combo box is the second filter, hence the 2 returned in the record.
        Choose(dialog, id::kTypes, 1);
        EXPECT_EQ(ItemText(dialog, id::kFileName), "*.pcx");
        EXPECT_EQ(ListEntries(dialog, id::kFiles), Strings{"logo.pcx"});
        TypeAndOk(dialog, "logo.pcx");
    }));
    EXPECT_EQ(ofn.nFilterIndex, 2u);
}

TEST_F(FileDialog, TheStartingNameIsSelectedSoWhatTheUserTypesReplacesIt)
{
    EXPECT_TRUE(Open([](HWND dialog) {
        const HWND edit = GetDlgItem(dialog, id::kFileName);
        // The keys go straight to the edit, so this confirms that a user's typing would land there
        // too.
        EXPECT_EQ(GetFocus(), edit);
        for (const int key : {'S', 'K', 'Y'}) {
            platform::user::automation::SendKey(edit, key, true);
            platform::user::automation::SendKey(edit, key, false);
        }
        // Only the typed letters remain, so the pattern was selected as a whole and replaced. They
        // are lower case because Shift is not down.
        EXPECT_EQ(ItemText(dialog, id::kFileName), "sky");
        Notify(dialog, IDOK, BN_CLICKED);
    }));
    EXPECT_STREQ(file, "C:\\PICS\\sky.BMP");
}

TEST_F(FileDialog, AMissingFileOrPathIsSaidInABoxAndTheDialogStays)
{
    const BOOL chosen = Open([](HWND dialog) {
        // Three different failures follow: a missing file, a missing directory and a missing
        // drive. Each must leave both the dialog and the current directory as they were.
        TypeAndOk(dialog, "missing.bmp");
        EXPECT_TRUE(IsWindowVisible(dialog));
        TypeAndOk(dialog, "nowhere\\tree.bmp");
        EXPECT_TRUE(IsWindowVisible(dialog));
        TypeAndOk(dialog, "q:\\tree.bmp");
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(rtl::getcwd(), "C:\\PICS");
    });
    // Open cancels the dialog after the last action. An extended error of 0 tells such a cancel
    // from a real failure.
    EXPECT_FALSE(chosen);
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    const auto& boxes = platform::user::automation::BoxesShown();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[0].text.find("missing.bmp"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("does not exist"), std::string::npos);
    // The relative directory is reported as a full path, resolved against C:\PICS.
    EXPECT_NE(boxes[1].text.find("C:\\PICS\\nowhere"), std::string::npos);
    EXPECT_EQ(boxes[0].caption, "Open Picture");
    EXPECT_EQ(boxes[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(FileDialog, SaveWithPathMustExistTakesANewNameInAnExistingDirectory)
{
    // This replaces the fixture's flags instead of adding to them, and the read-only box is
    // expected to be visible as a result.
    ofn.Flags = OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST;
    ofn.nFilterIndex = 2;
    ofn.lpstrDefExt = "PCX";
    platform::dialog::automation::SetModalDialogResponder([](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, id::kReadOnly)));
        TypeAndOk(dialog, "nowhere\\new.pcx");
        ASSERT_TRUE(IsWindowVisible(dialog));
        // The file need not exist, only its directory. The typed New keeps its case and takes the
        // extension PCX as the record spells it, while sub takes the disk's spelling Sub.
        TypeAndOk(dialog, "sub\\New");
    });
    EXPECT_TRUE(GetSaveFileName(&ofn));
    EXPECT_STREQ(file, "C:\\PICS\\Sub\\New.PCX");
    // Without OFN_NOCHANGEDIR the process stays in the directory the file was chosen from.
    EXPECT_EQ(rtl::getcwd(), "C:\\PICS\\Sub");
    EXPECT_EQ(platform::user::automation::BoxesShown().size(), 1u);
}

TEST_F(FileDialog, HiddenReadOnlyBoxAndNoChangeDirAndTheStandardTemplate)
{
    // OFN_ENABLETEMPLATE is left out, so the template name the fixture put in the record is not
    // used.
    ofn.Flags = 0x1804 | OFN_NOCHANGEDIR;
    ofn.lpstrInitialDir = "c:\\pics\\sub";
    ofn.lpstrTitle = "Pick";
    EXPECT_TRUE(Open([](HWND dialog) {
        char caption[32] = {};
        GetWindowText(dialog, caption, sizeof caption);
        EXPECT_STREQ(caption, "Pick");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, id::kReadOnly)));
        // The initial directory was given in lower case and is shown as the disk spells it.
        EXPECT_EQ(ItemText(dialog, id::kDirectory), "C:\\PICS\\Sub");
        TypeAndOk(dialog, "inner.bmp");
    }));
    EXPECT_STREQ(file, "C:\\PICS\\Sub\\inner.bmp");
    // The dialog worked in Sub, but OFN_NOCHANGEDIR brings the process back to where it was before
    // the call.
    EXPECT_EQ(rtl::getcwd(), "C:\\PICS");
}

TEST_F(FileDialog, APathLongerThanTheBufferFailsWithTheSizeItNeeds)
{
    ofn.nMaxFile = 10;
    EXPECT_FALSE(Open([](HWND dialog) { TypeAndOk(dialog, "tree.bmp"); }));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    WORD needed = 0;
    // On this error the first two bytes of the buffer hold the size needed instead of a path. The
    // full path has 16 characters, so with its NUL the size is 17.
    std::memcpy(&needed, file, sizeof needed);
    EXPECT_EQ(needed, sizeof "C:\\PICS\\Tree.bmp");
}

TEST_F(FileDialog, AHookSeesTheRecordAndCanKeepOkFromTheDialog)
{
    static int oks_taken = 0;
    static const OPENFILENAME* record = nullptr;
    // The hook is a plain function pointer and cannot capture, so its state is static. The count
    // is reset because statics keep their value if the test runs again in the same process.
    oks_taken = 0;
    ofn.Flags |= OFN_ENABLEHOOK;
    ofn.lpfnHook = [](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> BOOL {
        if (message == WM_INITDIALOG)
            record = reinterpret_cast<const OPENFILENAME*>(lParam);
        // The counter moves only for an OK, since the earlier conditions are tested first. The
        // first OK finds 0 and returns TRUE, which keeps it from the dialog; the second finds 1
        // and goes through.
        if (message == WM_COMMAND && wParam == IDOK && oks_taken++ == 0)
            return TRUE;
        return FALSE;
    };
    EXPECT_TRUE(Open([](HWND dialog) {
        TypeAndOk(dialog, "tree.bmp");
        EXPECT_TRUE(IsWindowVisible(dialog));
        TypeAndOk(dialog, "tree.bmp");
    }));
    // The hook must get the caller's own record and not a copy, so the addresses are compared.
    EXPECT_EQ(record, &ofn);
    EXPECT_EQ(oks_taken, 2);
}

}  // namespace
