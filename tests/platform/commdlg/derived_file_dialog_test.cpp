// Framework dialogs derived from the file dialogs: their own controls and commands on a program's
// template, reading and driving the file name edit and the lists, and the file dialog's own OK.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/commdlg/file_dialog.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/owl/application.h"
#include "platform/owl/module.h"
#include "platform/owl/open_save_dialog.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/file.h"
#include "platform/rtl/prefix.h"
#include "platform/rtl/string_case.h"
#include "platform/user/automation.h"
#include "platform/user/message_queue.h"
#include "tests/platform/commdlg/file_dialog_driver.h"

namespace {

using namespace test_file_dialog;
namespace id = file_dialog_id;
using Strings = std::vector<std::string>;

// The local static is built on first use and lives until the program ends, so the module pointer
// given to the dialogs stays valid.
TModule& TestModule()
{
    static TModule module("COMMDLG_TEST");
    return module;
}

// A Save dialog whose button 222 makes a subdirectory of the directory shown, named by the file
// name edit, and has the directory list open its selected entry again to list it.
class NewDirectorySaveDialog : public TFileSaveDialog {
public:
    explicit NewDirectorySaveDialog(TData& data) : TFileSaveDialog(nullptr, data, 1537, nullptr, &TestModule()) {}

    void CmNewDirectory()
    {
        char name[80] = {};
        GetDlgItemText(id::kFileName, name, sizeof name);
        // Typing Sample therefore makes a directory named sample, the spelling the test looks for.
        rtl::strlwr(name);
        // The current directory stands for the one shown, because the file dialog moves the
        // process along as the user navigates.
        const std::string path = rtl::getcwd() + "\\" + name;
        // On failure the command ends with a box and leaves the directory list alone.
        if (rtl::mkdir(path.c_str()) != 0) {
            ::MessageBox(HWindow, "Unable to create new directory", "Error", MB_OK | MB_ICONHAND);
            return;
        }
        const LRESULT selected = SendDlgItemMessage(id::kDirectories, LB_GETCURSEL);
        const LRESULT height = SendDlgItemMessage(id::kDirectories, LB_GETITEMHEIGHT);
        // The click is aimed two pixels into the selected row, counting rows from entry 0 at the
        // top of an unscrolled list. With entry 1 selected and rows 16 high, y is 1 * 16 + 2 = 18,
        // inside the second row.
        SendDlgItemMessage(id::kDirectories, WM_LBUTTONDBLCLK, MK_LBUTTON,
                           MAKELPARAM(2, static_cast<WORD>(selected * height + 2)));
    }

    static const TResponseTable<NewDirectorySaveDialog> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
// Chained to the base table, so commands not listed here still reach the file dialog's own
// handlers.
const TResponseTable<NewDirectorySaveDialog> NewDirectorySaveDialog::Responses{&TFileSaveDialog::Responses, {
    owl::OnCommand(222, &NewDirectorySaveDialog::CmNewDirectory),
}};

// An Open dialog that looks at the lists when it is set up, assigns the named file of the
// directory shown (command 221) and notes each OK before the file dialog's own.
class FramePickerDialog : public TFileOpenDialog {
public:
    explicit FramePickerDialog(TData& data) : TFileOpenDialog(nullptr, data, 1536, nullptr, &TestModule()) {}

    void SetupWindow() override
    {
        // The base class fills the lists, so it must run before they are read or a selection is
        // made.
        TFileOpenDialog::SetupWindow();
        files_at_setup = ListEntries(HWindow, id::kFiles);
        // The search starts before the first entry with -1 and matches prefixes without regard to
        // case, so TREE selects Tree.bmp.
        SendDlgItemMessage(id::kFiles, LB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>("TREE"));
    }
    void SetFrameFile()
    {
        char name[80] = {};
        GetDlgItemText(id::kFileName, name, sizeof name);
        const std::string path = rtl::getcwd() + "\\" + name;
        // Opening the file only proves that it can be read under that path; it is closed at once
        // and the path noted. A name that does not open leaves the list unchanged.
        if (std::FILE* file = rtl::fopen(path.c_str(), "rb")) {
            std::fclose(file);
            assigned.push_back(path);
        }
    }
    void CmOk() override
    {
        // Noted before the base handler runs, since that may navigate and replace the text or
        // close the dialog.
        oks.push_back(ItemText(HWindow, id::kFileName));
        TFileOpenDialog::CmOk();
    }

    Strings files_at_setup;
    Strings assigned;
    Strings oks;

    static const TResponseTable<FramePickerDialog> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<FramePickerDialog> FramePickerDialog::Responses{&TFileOpenDialog::Responses, {
    owl::OnCommand(221, &FramePickerDialog::SetFrameFile),
    owl::OnCommand(IDOK, &FramePickerDialog::CmOk),
}};

class DerivedFileDialog : public testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path pics = rtl::DriveCDirectory() / "PICS";
        std::filesystem::create_directories(pics / "Sub");
        for (const char* name : {"Tree.bmp", "sky.BMP"})
            std::ofstream(pics / name) << "x";
        std::ofstream(pics / "Sub" / "inner.bmp") << "x";
        ASSERT_EQ(rtl::chdir("C:\\PICS"), 0);
        // chdir sets the directory of drive C but does not by itself make C the current drive, so
        // the drive is chosen as well; 3 is C, counting from A as 1.
        ASSERT_EQ(rtl::_chdrive(3), 0);
        // Each box is answered at once, so none waits for a user, and clearing the record lets a
        // test count only its own boxes.
        platform::user::automation::SetResponder([](const platform::user::automation::BoxShown&) { return IDOK; });
        platform::user::automation::ClearBoxesShown();
    }
    void TearDown() override
    {
        // The responders outlive the fixture, so they are removed before another test can meet
        // them.
        platform::dialog::automation::SetModalDialogResponder({});
        platform::user::automation::SetResponder({});
    }

    TApplication application{"Derived File Dialog Test"};
};

TEST_F(DerivedFileDialog, NewDirectoryButtonMakesTheTypedDirectoryAndTheListShowsIt)
{
    TOpenSaveDialog::TData data(0x800, "Bitmap Files (*.BMP)|*.bmp|GIF Files (*.GIF)|*.gif|", nullptr, "BMP");
    // Filter indexes count from 1, so 2 is the GIF filter and its pattern *.gif appears in the
    // name edit.
    data.FilterIndex = 2;
    platform::dialog::automation::SetModalDialogResponder([](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, id::kFileName), "*.gif");
        SetDlgItemText(dialog, id::kFileName, "Sample");
        Notify(dialog, 222, BN_CLICKED);
        EXPECT_TRUE(std::filesystem::is_directory(rtl::DriveCDirectory() / "PICS" / "sample"));
        // Each level is indented by two spaces, and sorting ignores case, which puts sample before
        // Sub.
        EXPECT_EQ(ListEntries(dialog, id::kDirectories), (Strings{"C:\\", "  PICS", "    sample", "    Sub"}));
        EXPECT_EQ(rtl::getcwd(), "C:\\PICS");
        // This second click must fail; it accounts for the single box counted at the end.
        Notify(dialog, 222, BN_CLICKED);
        // The name has its own extension, so the default BMP is not added.
        TypeAndOk(dialog, "picture.gif");
    });
    NewDirectorySaveDialog dialog(data);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_STREQ(data.FileName, "C:\\PICS\\picture.gif");
    EXPECT_EQ(data.FilterIndex, 2);
    const auto& boxes = platform::user::automation::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to create new directory");
}

TEST_F(DerivedFileDialog, OwnCommandsReadTheDirectoryShownAndOkStaysUntilAFileIsNamed)
{
    TOpenSaveDialog::TData data(0x1804, "Bitmap Files (*.BMP)|*.bmp|PCX Files (*.PCX)|*.pcx|GIF Files (*.GIF)|*.gif",
                                nullptr, "BMP");
    FramePickerDialog dialog(data);
    platform::dialog::automation::SetModalDialogResponder([](HWND window) {
        // SetupWindow selected Tree.bmp, which follows sky.BMP at index 1.
        EXPECT_EQ(ListSelection(window, id::kFiles), 1);
        // Naming a directory makes OK enter it and keep the dialog open, so the next command
        // builds its path in C:\PICS\Sub.
        TypeAndOk(window, "sub");
        SetDlgItemText(window, id::kFileName, "inner.bmp");
        Notify(window, 221, BN_CLICKED);
        TypeAndOk(window, "missing");
        EXPECT_TRUE(IsWindowVisible(window));
        TypeAndOk(window, "INNER.BMP");
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(dialog.files_at_setup, (Strings{"sky.BMP", "Tree.bmp"}));
    EXPECT_EQ(dialog.assigned, Strings{"C:\\PICS\\Sub\\inner.bmp"});
    // Command 221 does not pass through CmOk, so inner.bmp is absent here and only the three OKs
    // appear.
    EXPECT_EQ(dialog.oks, (Strings{"sub", "missing", "INNER.BMP"}));
    // The typed INNER.BMP comes back in the spelling found on disk.
    EXPECT_STREQ(data.FileName, "C:\\PICS\\Sub\\inner.bmp");
    EXPECT_EQ(platform::user::automation::BoxesShown().size(), 1u);
}

}  // namespace
