// The Help menu, the toolbar's Help button, the information boxes and the movie commands when no
// player can be started, on TOLVARIN's frame in the test's own process with the built help file.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "main/app/tolvarin_commands.h"
#include "platform/bwcc/bwcc.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/gdi/gdi.h"
#include "platform/help/help_automation.h"
#include "platform/help/winhelp.h"
#include "platform/kernel/directories.h"
#include "platform/resource/load_resources.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;
using platform::help::automation::HelpWindowsShown;

// Popups are named by their position in the menu bar, counted from 0.
constexpr int kGraphicsMenu = 2;
constexpr int kHelpMenu = 5;

// The help file as the build installs it, read by the help window from the Windows directory.
class HelpCommandsTest : public FrameTest {
protected:
    // The help file and the box responder are put in place before the base set-up makes the frame,
    // so a box shown during start-up is answered and counted too.
    void SetUp() override
    {
        const auto windows = rtl::HostPath(kernel::WindowsDirectory());
        ASSERT_TRUE(windows.has_value());
        std::filesystem::create_directories(*windows);
        // copy_file without options throws when the target exists, so each test needs a Windows
        // directory that does not hold the file yet.
        std::filesystem::copy_file(BinDir() / "tolvarin.hlp", *windows / "tolvarin.hlp");
        automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
        automation::ClearBoxesShown();
        FrameTest::SetUp();
    }
    void TearDown() override
    {
        // Both responders are taken out so that neither outlasts its test. The one for dialogs
        // captures a test's local variables by reference, and those are gone by now.
        automation::SetResponder({});
        platform::dialog::automation::SetModalDialogResponder({});
    }

    bool Choose(int popup, UINT command)
    {
        const bool chosen = automation::ChooseMenuItem(frame->HWindow, popup, command);
        PumpAllSawQuit();
        return chosen;
    }
    void Click(int button)
    {
        // The notification goes straight to the frame, whether or not the button is enabled, so
        // the tests check IsWindowEnabled before they rely on it.
        SendMessage(frame->HWindow, WM_COMMAND, static_cast<WPARAM>(button),
                    MAKELPARAM(ControlOf(*frame, button).value, BN_CLICKED));
        PumpAllSawQuit();
    }
    // The one help window's top paragraph; closes it afterwards.
    std::string TopicShownThenQuit()
    {
        const auto shown = HelpWindowsShown();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns a string. The lines below therefore have to cope with an
        // empty list.
        EXPECT_EQ(shown.size(), 1u);
        std::string top = shown.empty() ? "" : shown[0].top_text;
        EXPECT_TRUE(shown.empty() || shown[0].visible);
        // Closing the window here lets the next topic start from none; otherwise a later call
        // could read a topic that its own command did not open.
        WinHelp(frame->HWindow, "tolvarin.hlp", HELP_QUIT, 0);
        return top;
    }
};

TEST_F(HelpCommandsTest, IndexAndItsButtonShowTheContentsAndVelksTheOverview)
{
    ASSERT_TRUE(Choose(kHelpMenu, CM_HELPINDEX));
    EXPECT_EQ(TopicShownThenQuit(), "Tolvarin Help");
    ASSERT_TRUE(IsWindowEnabled(ControlOf(*frame, IDB_HELP)));
    Click(IDB_HELP);
    EXPECT_EQ(TopicShownThenQuit(), "Tolvarin Help");
    ASSERT_TRUE(Choose(kHelpMenu, CM_HELPTOPIC));
    EXPECT_EQ(TopicShownThenQuit(), "Tolvarin Overview");
    EXPECT_TRUE(automation::BoxesShown().empty());
}

// Every key a program asks for, and every link inside the file, leads to an anchor of its own.
TEST_F(HelpCommandsTest, EveryKeyAndEveryLinkOfTheHelpFileHasItsTopic)
{
    const std::string html = FileContent(BinDir() / "tolvarin.hlp");
    std::set<std::string> anchors;
    // The delimiter re is needed because the pattern itself contains a closing parenthesis
    // followed by a quote, which would end a plain raw string.
    const std::regex anchor(R"re(<a name="([^"]+)">)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), anchor); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(anchors.insert((*it)[1]).second) << "twice: " << (*it)[1];
    // Links are checked in a second pass, when all anchors are known, since a link may point
    // further down the file.
    const std::regex link(R"re(<a href="#([^"]+)">)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(anchors.count((*it)[1])) << "link to nothing: " << (*it)[1];

    for (const char* key : {"Tolvarin Overview", "VELKS Movies"}) {
        EXPECT_TRUE(anchors.count(key)) << key;
        ASSERT_TRUE(WinHelp(frame->HWindow, "tolvarin.hlp", HELP_KEY, reinterpret_cast<LPARAM>(key)));
        EXPECT_EQ(TopicShownThenQuit(), key);
    }
}

TEST_F(HelpCommandsTest, GraphicsLibShowsTheLibrarysVersionInABwccBox)
{
    ASSERT_TRUE(Choose(kHelpMenu, CM_GRAPHICSLIB));
    ASSERT_EQ(automation::BoxesShown().size(), 1u);
    const automation::BoxShown& box = automation::BoxesShown()[0];
    // The kind tells this box apart from a plain MessageBox, which the movie commands use for
    // their error.
    EXPECT_EQ(box.kind, "BWCCMessageBox");
    EXPECT_EQ(box.owner, frame->HWindow);
    EXPECT_EQ(box.text, "PICTORAN v1.1");
    EXPECT_EQ(box.caption, "Graphics Library");
    EXPECT_EQ(box.style, MB_ICONINFORMATION | MB_OK);
}

TEST_F(HelpCommandsTest, AboutShowsTheSplashPictureAndTheIconAndClosesWithOk)
{
    HWND shown = HWND();
    platform::dialog::automation::SetModalDialogResponder([&](HWND dialog) {
        // This runs while the dialog is open, inside the Choose call further down. The handle is
        // kept so that the test can tell afterwards that the dialog came up and is gone.
        shown = dialog;
        EXPECT_EQ(GetParent(dialog), frame->HWindow);
        char caption[32] = {};
        GetWindowText(dialog, caption, sizeof caption);
        EXPECT_STREQ(caption, "About");
        EXPECT_FALSE(GetWindowLong(dialog, GWL_STYLE) & WS_SYSMENU);

        // Control 250 shows bitmap 1250 pixel for pixel from its top-left corner.
        const HWND picture = GetDlgItem(dialog, 250);
        ASSERT_TRUE(picture);
        // The dialog has to be painted and the pending events handled before its pixels are read
        // back.
        UpdateWindow(dialog);
        automation::ProcessPendingEvents();
        const HBITMAP splash = LoadBitmap(platform::resource::ProgramInstance(), 1250);
        const HDC memory = CreateCompatibleDC(HDC());
        const HGDIOBJ previous = SelectObject(memory, splash);
        for (const auto& [x, y] : {std::pair{10, 10}, {150, 100}, {40, 250}, {150, 250}}) {
            const COLORREF colour = GetPixel(memory, x, y);
            // A COLORREF holds red in its lowest byte, while ShownPixel gives red in the highest
            // of three: pure red, 0x0000FF as a COLORREF, becomes 0xFF0000.
            const std::uint32_t expected = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
            EXPECT_EQ(automation::ShownPixel(picture, x, y), expected) << x << "," << y;
        }
        // The bitmap has to leave the memory context first; GDI does not delete one that is still
        // selected.
        SelectObject(memory, previous);
        DeleteDC(memory);
        DeleteObject(splash);

        char class_name[16] = {};
        GetClassName(GetDlgItem(dialog, 102), class_name, sizeof class_name);
        EXPECT_STREQ(class_name, BWCC_SHADE_CLASS);
        // Comes last, because the click closes the dialog whose controls are read above.
        platform::dialog::automation::ClickControl(GetDlgItem(dialog, IDOK));
    });
    ASSERT_TRUE(Choose(kHelpMenu, CM_ABOUT));
    ASSERT_TRUE(shown);
    EXPECT_FALSE(IsWindow(shown));
}

// The player is not beside the test program, nor anywhere the search for programs looks.
TEST_F(HelpCommandsTest, MovieCommandsWithoutAPlayerShowTheErrorBox)
{
    ASSERT_TRUE(IsWindowEnabled(ControlOf(*frame, IDB_PLAYMOVIE)));
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_PLAYMOVIE));
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_EDITMOVIE));
    Click(IDB_PLAYMOVIE);
    // One box for each command: Play Movie and Edit Movie from the menu, then the Play Movie
    // button.
    ASSERT_EQ(automation::BoxesShown().size(), 3u);
    for (const automation::BoxShown& box : automation::BoxesShown()) {
        EXPECT_EQ(box.kind, "MessageBox");
        EXPECT_EQ(box.owner, frame->HWindow);
        EXPECT_EQ(box.text, "Could not start the Movie Player");
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.style, MB_ICONSTOP | MB_OK);
    }
}

}  // namespace
