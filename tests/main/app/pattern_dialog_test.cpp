/*
 * Runs the frame in the test's own process and works its pattern dialog through button clicks.
 * Each dialog test starts the frame from a settings fixture and passes a callback that steps
 * through the patterns while the dialog is open, comparing the pattern set's zero-based index with
 * the number on the label. Tests that check what is kept close the fixture and then read the ini
 * file. The load test runs itself again in a copy of the program that stands beside a shorter
 * pattern folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "main/app/tolvarin_commands.h"
#include "main/engine/pattern_files.h"
#include "main/engine/velk_patt.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/module_file_name.h"
#include "platform/owl/control.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/find_window.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/main/app/modal_dialog.h"
#include "tests/main/app/settings_fixture.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;
namespace dialog_automation = platform::dialog::automation;

void RunPatternDialog(TTolvarinWnd& frame, const std::function<int(HWND dialog)>& act)
{
    RunDialogCommand(frame.HWindow, CM_PATTERNS, act);
}

void Click(HWND dialog, int id)
{
    ClickInDialog(dialog, id);
}

// The label counts from one, so it reads one more than GetCurrent: index 19 shows as "Pattern No.
// 20".
std::string NumberShown(HWND dialog)
{
    return TextOf(GetDlgItem(dialog, 311));
}

TEST(PatternDialog, StepsRoundBothEndsAtOnceAndCancelGoesBackToThePatternAtOpening)
{
    SettingsFixture fixture;
    TTolvarinWnd& frame = fixture.Start();
    // The dialog steps this same set while it is open, so the callback can watch the index change
    // before OK or Cancel is clicked.
    TVelkPatt& patterns = *frame.PatternSet;
    ASSERT_EQ(patterns.GetCount(), 20);
    RunPatternDialog(frame, [&](HWND dialog) {
        char caption[32];
        GetWindowText(dialog, caption, sizeof caption);
        EXPECT_STREQ(caption, "Select Pattern");
        EXPECT_EQ(NumberShown(dialog), "Pattern No. 1");
        Click(dialog, 302);  // Prev on the first goes to the last
        EXPECT_EQ(patterns.GetCurrent(), 19);
        EXPECT_EQ(NumberShown(dialog), "Pattern No. 20");
        Click(dialog, 301);  // Next on the last goes to the first
        EXPECT_EQ(patterns.GetCurrent(), 0);
        for (int i = 0; i < 5; ++i)
            Click(dialog, 301);
        EXPECT_EQ(patterns.GetCurrent(), 5);
        EXPECT_EQ(NumberShown(dialog), "Pattern No. 6");
        Click(dialog, 303);  // Add and Delete do nothing and the dialog stays
        Click(dialog, 304);
        EXPECT_TRUE(IsWindow(dialog));
        EXPECT_EQ(patterns.GetCurrent(), 5);
        EXPECT_EQ(patterns.GetCount(), 20);
        // RunDialogCommand clicks this button after the callback returns, so the checks above see
        // index 5 and the one below sees the index restored to 0.
        return IDCANCEL;
    });
    EXPECT_EQ(patterns.GetCurrent(), 0);
    // The selection is checked in the ini file after the close, which writes it.
    fixture.Close();
    EXPECT_EQ(fixture.IniValue("Patterns", "Select"), "0");
}

TEST(PatternDialog, OkKeepsThePatternShownAndTheCloseWritesItAsTheSelection)
{
    SettingsFixture fixture;
    // Written before Start so that the frame loads with it. Select counts from zero: 2 shows as
    // No. 3, and three steps on give 5.
    fixture.WriteIni({"[Patterns]", "Select=2"});
    TTolvarinWnd& frame = fixture.Start();
    RunPatternDialog(frame, [&](HWND dialog) {
        EXPECT_EQ(NumberShown(dialog), "Pattern No. 3");
        for (int i = 0; i < 3; ++i)
            Click(dialog, 301);
        return IDOK;
    });
    EXPECT_EQ(frame.PatternSet->GetCurrent(), 5);
    fixture.Close();
    EXPECT_EQ(fixture.IniValue("Patterns", "Select"), "5");
}

TEST(PatternDialog, ShowsThePatternInItsOwnColours)
{
    SettingsFixture fixture;
    TTolvarinWnd& frame = fixture.Start();
    // The expected colours are read from the pattern's own bitmap in a memory DC, with its palette
    // selected too, and compared with what the dialog's picture control shows.
    const HBITMAP pattern = frame.PatternSet->GetBitmap();
    const HDC memory = CreateCompatibleDC(HDC());
    const HGDIOBJ previous = SelectObject(memory, pattern);
    const HPALETTE previousPalette = SelectPalette(memory, frame.PatternSet->GetPalette(), FALSE);
    tolvarin::test::TempDir folder;
    RunPatternDialog(frame, [&](HWND dialog) {
        const HWND picture = GetDlgItem(dialog, 501);
        // The picture is painted and pending events are handled before its pixels are read.
        UpdateWindow(picture);
        automation::ProcessPendingEvents();
        EXPECT_TRUE(automation::SaveScreenshot(dialog, (folder.path() / "patterns.png").string()));
        for (const auto& [x, y] : {std::pair{0, 0}, {7, 3}, {20, 40}, {45, 50}}) {
            const COLORREF colour = GetPixel(memory, x, y);
            // A COLORREF holds red in its low byte while ShownPixel gives it in the high one, so
            // pure red turns from 0x0000FF into 0xFF0000.
            const std::uint32_t expected = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
            EXPECT_EQ(automation::ShownPixel(picture, x, y), expected) << x << "," << y;
        }
        return IDOK;
    });
    // The bitmap and palette belong to the pattern set, so both are selected out before the DC is
    // deleted.
    SelectPalette(memory, previousPalette, FALSE);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

// The parameter is the text of the Count setting, written to the ini file before the start.
class FewPatterns : public ::testing::TestWithParam<const char*> {};

// With one pattern both steps stay on it; with none the dialog shows the first number, an empty
// picture, and steps change nothing.
TEST_P(FewPatterns, StepsStayPut)
{
    SettingsFixture fixture;
    fixture.WriteIni({"[Patterns]", std::string("Count=") + GetParam()});
    TTolvarinWnd& frame = fixture.Start();
    RunPatternDialog(frame, [&](HWND dialog) {
        // Next, Prev, Prev, Next: both buttons are tried twice, Prev twice in a row.
        for (int button : {301, 302, 302, 301}) {
            Click(dialog, button);
            EXPECT_EQ(frame.PatternSet->GetCurrent(), 0);
            EXPECT_EQ(NumberShown(dialog), "Pattern No. 1");
        }
        return IDOK;
    });
    EXPECT_EQ(frame.PatternSet->GetCurrent(), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, FewPatterns, ::testing::Values("1", "0"));

// The pattern folder lies beside the program, so the load with a short set runs in a copy of
// this test program beside such a folder: twelve files, pat00.gif to pat11.gif.
constexpr const char* kInShortInstallation = "TOLVARIN_TEST_SHORT_PATTERN_SET";

TEST(PatternLoad, TheFirstMissingFileEndsTheLoadWithTheReadersBoxAndClosesTheSplashAtOnce)
{
    namespace fs = std::filesystem;
    // Without the variable this is the outer run, which builds the folder, starts the copy and
    // returns; with it, the checks further down run.
    if (std::getenv(kInShortInstallation) == nullptr) {
        // Beside the build's bin folder, where the copy finds the libraries as the original does.
        const fs::path installation =
            BinDir().parent_path() / ("short-pattern-set-" + std::to_string(std::random_device()()));
        fs::create_directories(installation / "velkspat");
        for (int i = 0; i < 12; ++i)
            fs::copy_file(BinDir() / "velkspat" / PatternFileName(i), installation / "velkspat" / PatternFileName(i));
        const fs::path self = *rtl::HostPath(kernel::ModuleFileName());
        const fs::path copy = installation / self.filename();
        fs::copy_file(self, copy);
        // The variable is set for the copy alone, which keeps it from making another copy, and the
        // filter limits it to this suite.
        const std::string command = std::string(kInShortInstallation) + "=1 '" + copy.string() +
                                    "' --gtest_filter=PatternLoad.* > '" + (installation / "log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // A failure in the copy gives a nonzero status. Its log is read here, before the folder is
        // removed.
        EXPECT_EQ(status, 0) << FileContent(installation / "log");
        fs::remove_all(installation);
        return;
    }

    SettingsFixture fixture;
    std::vector<bool> splashAtBox;
    std::string statusAtBox;
    // The box comes up during Start, so the responder is set beforehand and reaches the main
    // window through the application, as `frame` does not exist yet.
    automation::SetResponder([&](const automation::BoxShown&) {
        splashAtBox.push_back(bool(FindWindow("TWelcome", nullptr)));
        statusAtBox = TextOf(static_cast<TTolvarinWnd*>(fixture.application->MainWindow)->StatusText->HWindow);
        return IDOK;
    });
    TTolvarinWnd& frame = fixture.Start();
    // Files 00 to 11 load and index 12 is missing: the count stays at 12, the box names pat12.gif,
    // and the status line, counting from one, says #13.
    EXPECT_EQ(frame.PatternSet->GetCount(), 12);
    const std::vector<std::string> boxes = fixture.BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("pat12.gif not found"), std::string::npos) << boxes[0];
    EXPECT_EQ(splashAtBox, std::vector<bool>{true});  // the reader's box first, then the splash goes
    EXPECT_EQ(statusAtBox, "Loading Pattern #13");
    EXPECT_EQ(frame.Splash, nullptr);
    EXPECT_FALSE(FindWindow("TWelcome", nullptr));
    EXPECT_EQ(TextOf(frame.StatusText->HWindow), "");
    fixture.Close();
    EXPECT_EQ(fixture.IniValue("Patterns", "Count"), "12");
}

}  // namespace
