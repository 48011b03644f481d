/*
 * Tests the BWCC library from program start to painted pixels: a program that imports it must not
 * start while BWCC.DLL is absent, and once the library is copied into the system directory its
 * classes, exported calls and button pictures must work. StartProgram runs the real start-up with
 * a small main, and the tests that need the library call InstallLibrary before it, because imports
 * are resolved at start. Message boxes are answered by a responder and recorded for checking,
 * while painting is judged by reading pixels of the shown dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/bwcc/bwcc.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/library.h"
#include "platform/kernel/program_entry.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "tests/support/test_paths.h"

namespace {

namespace automation = platform::user::automation;

char program_name[] = "bwcc_test";
char* arguments[] = {program_name, nullptr};

// Puts the built library into the system directory, as SETUP does.
void InstallLibrary()
{
    const auto system = rtl::HostPath(kernel::SystemDirectory());
    ASSERT_TRUE(system.has_value());
    std::filesystem::create_directories(*system);
    // copy_file without options throws when the target exists, so the system directory must not
    // hold BWCC.DLL yet when a test gets here.
    std::filesystem::copy_file(tolvarin::test::BinDir() / "bwcc.dll", *system / "BWCC.DLL");
}

int StartProgram(bool* ran)
{
    // The callback's 7 differs from the 1 of a refused start, so the result alone tells the two
    // apart. The flag is written through the caller's pointer during the call.
    return platform::entry::RunProgram(1, arguments, [ran] {
        *ran = true;
        return 7;
    });
}

TEST(Bwcc, AProgramThatImportsItDoesNotStartWithoutItAndSaysWhichLibraryIsMissing)
{
    automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
    bool ran = false;
    EXPECT_EQ(StartProgram(&ran), 1);
    EXPECT_FALSE(ran);
    ASSERT_EQ(automation::BoxesShown().size(), 1u);
    EXPECT_NE(automation::BoxesShown()[0].text.find("BWCC.DLL"), std::string::npos);
    // The mask drops the button bits of the style, so only the icon is compared.
    EXPECT_EQ(automation::BoxesShown()[0].style & MB_ICONMASK, MB_ICONHAND);
}

TEST(Bwcc, FromTheSystemDirectoryItRegistersItsClassesAndAnswersItsEntries)
{
    InstallLibrary();
    bool ran = false;
    EXPECT_EQ(StartProgram(&ran), 7);
    EXPECT_TRUE(ran);
    WNDCLASS record;
    // A null instance is passed, so the classes must be found without naming the module that
    // registered them.
    for (const char* name : {"BorBtn", "BorStatic", "BorShade", "BorDlg"})
        EXPECT_TRUE(GetClassInfo(HINSTANCE(), name, &record)) << name;
    EXPECT_EQ(BWCCStartup(), 0x0200u);
    // Only a box of kind BWCCMessageBox is answered with IDNO, so getting IDNO back shows that the
    // call went through that kind of box.
    automation::SetResponder([](const automation::BoxShown& box) { return box.kind == "BWCCMessageBox" ? IDNO : IDOK; });
    EXPECT_EQ(BWCCMessageBox(HWND(), "Overwrite a.bmp?", "Confirm", MB_YESNO | MB_ICONQUESTION), IDNO);
    // The loaded library is a module of the one loader: LoadLibrary finds it by name.
    const HINSTANCE bwcc = LoadLibrary("C:\\WINDOWS\\SYSTEM\\BWCC.DLL");
    // LoadLibrary reports errors as values below 32.
    ASSERT_GE(bwcc.value, 32);
    EXPECT_NE(GetProcAddress(bwcc, "BWCCMessageBox"), nullptr);
}

// Whether any pixel of the control's area shows the colour.
bool ControlShows(HWND dialog, int id, std::uint32_t colour)
{
    RECT rect;
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    POINT origin{rect.left, rect.top};
    // The rectangle is in screen coordinates but ShownPixel is given the dialog's. Only the corner
    // needs mapping, as width and height come from differences that a shift leaves unchanged.
    ScreenToClient(dialog, &origin);
    for (int y = origin.y; y < origin.y + rect.bottom - rect.top; ++y) {
        for (int x = origin.x; x < origin.x + rect.right - rect.left; ++x) {
            // Colours here are 0xRRGGBB, the reverse of COLORREF: a brush of RGB(255, 0, 0) is
            // looked for as 0xFF0000.
            if (automation::ShownPixel(dialog, x, y) == colour)
                return true;
        }
    }
    return false;
}

// TRUE for WM_INITDIALOG lets the dialog set the default focus; FALSE for other messages leaves
// them to its own handling.
BOOL QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST(Bwcc, ButtonsShowTheirGlyphsTheProgramsBitmapsAndTheBitmapsTheyAreGiven)
{
    InstallLibrary();
    bool ran = false;
    // The dialog template uses the library's classes, so the start that loads it must come before
    // CreateDialog.
    StartProgram(&ran);
    const HWND dialog = CreateDialog(platform::resource::ProgramInstance(), "EDITOR", HWND(), QuietProc);
    ASSERT_TRUE(dialog);
    for (const char* method : {"Bitmap Files (*.BMP)", "PCX Files (*.PCX)"})
        SendDlgItemMessage(dialog, 1136, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(method));
    SendDlgItemMessage(dialog, 1136, CB_SETCURSEL, 0, 0);
    for (const char* name : {"frame1.bmp", "frame2.bmp", "stereo.pcx"})
        SendDlgItemMessage(dialog, 1120, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    CheckDlgButton(dialog, 212, BST_CHECKED);

    // A bitmap made here, given to button 501 for all three states.
    const HDC screen = platform::gdi::CreateScreenDC();
    const HBITMAP red = CreateCompatibleBitmap(screen, 20, 12);
    const HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ previous = SelectObject(memory, red);
    const RECT all{0, 0, 20, 12};
    const HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(memory, &all, brush);
    // A bitmap can be selected into only one device context at a time, so it is released before
    // the button gets it.
    SelectObject(memory, previous);
    const HBITMAP bits[3] = {red, red, red};
    SendDlgItemMessage(dialog, 501, BBM_SETBITS, 0, reinterpret_cast<LPARAM>(bits));
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    // Painting has to be finished before pixels are read.
    automation::ProcessPendingEvents();

    EXPECT_TRUE(ControlShows(dialog, IDOK, 0x00FF00));          // the green check mark
    EXPECT_TRUE(ControlShows(dialog, IDCANCEL, 0xFF0000));      // the red cross
    EXPECT_TRUE(ControlShows(dialog, BWCC_IDHELP, 0x0000FF));   // the blue question mark
    EXPECT_TRUE(ControlShows(dialog, 500, 0x00FF00));           // bitmap 1500 of the program
    EXPECT_FALSE(ControlShows(dialog, 500, 0xFF0000));
    EXPECT_TRUE(ControlShows(dialog, 501, 0xFF0000));           // the bitmap it was given
    EXPECT_TRUE(ControlShows(dialog, 600, 0xFFFF00));           // the icon "I1" of the program

    const std::filesystem::path shot = tolvarin::test::BinDir().parent_path() / "tests" / "bwcc_dialog.png";
    EXPECT_TRUE(automation::SaveScreenshot(dialog, shot.string()));
    // The dialog goes first, so no button still shows the red bitmap when it is deleted. The test
    // made that bitmap and deletes it itself.
    DestroyWindow(dialog);
    DeleteObject(brush);
    DeleteDC(memory);
    DeleteDC(screen);
    DeleteObject(red);
}

}  // namespace
