/*
 * Checks message boxes in two ways: answered at once by a responder, or really opened and waiting.
 * While a real box waits, MessageBox does not return, so the tests post a message beforehand and
 * let the owner's handler inspect the box and press a button. The responder and the list of boxes
 * shown are shared between tests, so the test that sets them also clears them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

namespace automation = platform::user::automation;
using tolvarin::test::RecordingWindows;

// A private message number that lets a test run code in the owner's handler while MessageBox is
// still waiting.
constexpr UINT kAnswerTheBox = WM_USER + 10;

TEST(MessageBoxes, TheResponderAnswersAndEveryBoxIsRecorded)
{
    // The style is tested by bit: the first box has no MB_YESNO bit and gets IDOK, the second has
    // it and gets IDNO.
    automation::SetResponder([](const automation::BoxShown& box) { return box.style & MB_YESNO ? IDNO : IDOK; });
    EXPECT_EQ(MessageBox(nullptr, "Please run SETUP.EXE first.", "Setup", MB_OK | MB_ICONEXCLAMATION), IDOK);
    EXPECT_EQ(platform::user::ShowMessageBox(nullptr, "Save\r Tree\r before closing?", "Confirm",
                                             MB_YESNO | MB_ICONQUESTION, platform::user::MessageBoxLook::Bwcc),
              IDNO);
    const auto& shown = automation::BoxesShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, "MessageBox");
    EXPECT_EQ(shown[0].caption, "Setup");
    EXPECT_EQ(shown[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(shown[1].kind, "BWCCMessageBox");
    // The record keeps the text as the caller passed it, with its \r characters; only the box on
    // the screen turns them into line breaks.
    EXPECT_EQ(shown[1].text, "Save\r Tree\r before closing?");
    automation::ClearBoxesShown();
    // A responder left in place would answer the boxes of later tests, which need a real one to
    // open.
    automation::SetResponder(nullptr);
}

// Without a responder the real box waits; a message posted before it is dispatched while it
// waits, and its handler answers the box as a user would.
TEST(MessageBoxes, TheRealBoxBreaksLinesDispatchesMessagesAndDisablesItsOwner)
{
    RecordingWindows windows;
    const HWND owner = windows.Create();
    // Stays empty if the handler never ran, which sets that case apart from a box without text.
    std::optional<std::string> seen;
    bool owner_was_enabled = true;
    windows.handler = [&](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == kAnswerTheBox) {
            seen = automation::OpenBoxText();
            // A picture is written only when this environment variable names a folder; otherwise
            // the step is skipped.
            if (const char* keep = std::getenv("TOLVARIN_SCREENSHOT_DIR")) {
                EXPECT_TRUE(automation::SaveOpenBoxScreenshot(std::string(keep) + "/message-box.png"));
            }
            // Must be read before the button is pressed, while the box still holds its owner
            // disabled.
            owner_was_enabled = IsWindowEnabled(owner);
            automation::PressOpenBoxButton(IDYES);
        }
        return DefWindowProc(w, m, wp, lp);
    };
    // Has to be posted before the call below, which returns only once the box is answered.
    PostMessage(owner, kAnswerTheBox, 0, 0);
    EXPECT_EQ(MessageBox(owner, "Save\r Tree\r before closing?", "Confirm", MB_YESNO | MB_ICONQUESTION), IDYES);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, "Save\n Tree\n before closing?");
    EXPECT_FALSE(owner_was_enabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // With the box gone there is no open text to report.
    EXPECT_FALSE(automation::OpenBoxText());
}

// A box over a small window at the screen's corner is moved to stand wholly on the screen.
TEST(MessageBoxes, TheBoxOfASmallOwnerAtTheCornerStaysOnTheScreen)
{
    RecordingWindows windows;
    const HWND owner = windows.Create();
    // The owner's middle is at (20, 10), so a box centred on it would begin off the screen: one
    // 200 wide would run from -80 to 120.
    MoveWindow(owner, 0, 0, 40, 20, TRUE);
    std::optional<RECT> placed;
    windows.handler = [&](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == kAnswerTheBox) {
            placed = automation::OpenBoxRect();
            automation::PressOpenBoxButton(IDOK);
        }
        return DefWindowProc(w, m, wp, lp);
    };
    PostMessage(owner, kAnswerTheBox, 0, 0);
    MessageBox(owner, "File Format is not supported.", "Error", MB_OK | MB_ICONSTOP);
    ASSERT_TRUE(placed.has_value());
    RECT screen;
    GetWindowRect(GetDesktopWindow(), &screen);
    EXPECT_GE(placed->left, screen.left);
    EXPECT_GE(placed->top, screen.top);
    EXPECT_LE(placed->right, screen.right);
    // Confirms that the case is a real one, as a box no wider than its owner would fit without
    // being moved.
    EXPECT_GT(placed->right - placed->left, 40) << "the box is wider than its owner";
    DestroyWindow(owner);
}

TEST(MessageBoxes, AQuitWhileABoxWaitsEndsItAndStaysForTheProgramsLoop)
{
    // The quit is already waiting when the box opens, and the box ends with IDOK without any
    // button pressed. It must not use up the quit: GetMessage still returns false afterwards, with
    // the exit code 3.
    PostQuitMessage(3);
    EXPECT_EQ(MessageBox(nullptr, "Printer initialization failed.", "Error", MB_OK | MB_ICONHAND), IDOK);
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3);
}

}  // namespace
