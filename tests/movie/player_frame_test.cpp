/*
 * Checks what the player's frame shows once started and how its tool bar, status bar, About and
 * Help respond. Each test starts its own player through the fixture, drives it by messages to the
 * frame window, and then reads window rectangles, gadgets or the records kept by the automation
 * helpers. The messages are sent, not posted, so their effects are in place when the next check
 * runs. Modal dialogs need a responder set beforehand, because the command does not return until
 * the dialog has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/status_message.h"
#include "movie/kindavo_commands.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/gdi/device_context.h"
#include "platform/help/help_automation.h"
#include "platform/help/winhelp.h"
#include "platform/kernel/directories.h"
#include "platform/owl/dc.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/movie/player_fixture.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;

std::string ClassOf(HWND window)
{
    // The buffer starts zeroed, so a call that writes nothing gives an empty string. Names longer
    // than 63 characters are cut.
    char name[64] = {};
    GetClassName(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window)
{
    char text[128] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

// Screen coordinates let the edges of different windows be compared directly, whatever their
// parents.
RECT ScreenRect(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
}

TEST_F(PlayerTest, StartsAsAFullScreenFrameWithTheMovieWindowToolBarAndStatusBar)
{
    Start();

    EXPECT_EQ(ClassOf(frame->HWindow), "Tolvarin Movie");
    EXPECT_EQ(TextOf(frame->HWindow), "Tolvarin Movie Player 3.2");
    TScreenDC screen;
    const RECT place = ScreenRect(frame->HWindow);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.right - place.left, GetDeviceCaps(screen, HORZRES));
    EXPECT_EQ(place.bottom - place.top, GetDeviceCaps(screen, VERTRES));
    // The frame covers the screen by its size alone and is not in the maximized state.
    EXPECT_FALSE(IsZoomed(frame->HWindow));
    EXPECT_TRUE(IsWindowVisible(frame->HWindow));
    EXPECT_EQ(frame->GetClientWindow(), application->MovWnd);
    EXPECT_EQ(ClassOf(application->MovWnd->HWindow), "TMovieWindow");

    std::vector<int> ids;
    // Separators are found by type and noted as 0, so one list checks the buttons, their order and
    // their grouping.
    for (const auto& gadget : application->ControlBar->Gadgets())
        ids.push_back(dynamic_cast<TSeparatorGadget*>(gadget.get()) != nullptr ? 0 : gadget->GetId());
    EXPECT_EQ(ids, (std::vector<int>{24332, 24333, 0, 1259, 1256, 1255, 1257, 24323, 0, 1268, 1269, 24310}));
    EXPECT_EQ(GetDlgItem(frame->HWindow, kControlBarId), application->ControlBar->HWindow);
    // This style keeps the bar from painting over sibling windows that overlap it.
    EXPECT_TRUE(GetWindowLong(application->ControlBar->HWindow, GWL_STYLE) & WS_CLIPSIBLINGS);

    // Idle enabling: every command with a handler, Stop too; Copy has none.
    for (const UINT id : {CM_FILEOPEN, CM_FILESAVE, CM_STOP, CM_PLAY, CM_NEXTFRAME, CM_EDIT, CM_TOOLBARPOSITION,
                          CM_HELP, CM_EXIT}) {
        EXPECT_TRUE(ButtonEnabled(id)) << id;
        // These three are checked on the tool bar only: MenuItemEnabled looks in the File menu and
        // answers false for an item it lacks.
        if (id != CM_NEXTFRAME && id != CM_TOOLBARPOSITION && id != CM_HELP) {
            EXPECT_TRUE(MenuItemEnabled(id)) << id;
        }
    }
    EXPECT_FALSE(ButtonEnabled(CM_EDITCOPY));
    EXPECT_FALSE(MenuItemEnabled(CM_EDITCOPY));

    TStatusBar& status = *frame->StatusBar;
    for (const auto indicator : {TStatusBar::CapsLock, TStatusBar::NumLock, TStatusBar::Overtype})
        EXPECT_NE(status.GadgetWithId(indicator), nullptr) << indicator;
    EXPECT_EQ(status.GadgetWithId(TStatusBar::ScrollLock), nullptr);
    // No hint at all is a different state from an empty hint, which blanks the bar.
    EXPECT_FALSE(status.GetHintText().has_value());
    // The gauge lies over the bar's left end; the gadgets start right of it.
    const RECT gauge = ScreenRect(frame->StatusBar->Gauge->HWindow);
    const RECT bar = ScreenRect(status.HWindow);
    EXPECT_EQ(gauge.left - bar.left, 5);
    EXPECT_EQ(gauge.right - gauge.left, 100);
    EXPECT_GE(status.Gadgets().front()->Bounds.left, 100);
}

// Each press moves the bar on: left, right, then back to the top, tiled across its edge.
TEST_F(PlayerTest, ToolBarPositionCyclesTopLeftRightTop)
{
    Start();
    struct Case {
        TDecoratedFrame::TLocation location;
        TGadgetWindow::TTileDirection direction;
    };
    // The bar starts at the top, so the first press gives Left. The fourth case repeats Left to
    // show that the cycle goes on after Top.
    const Case cases[] = {
        {TDecoratedFrame::Left, TGadgetWindow::Vertical},
        {TDecoratedFrame::Right, TGadgetWindow::Vertical},
        {TDecoratedFrame::Top, TGadgetWindow::Horizontal},
        {TDecoratedFrame::Left, TGadgetWindow::Vertical},
    };
    TControlBar& bar = *application->ControlBar;
    // All presses act on the same bar, so each case starts from where the one before left it.
    for (const Case& expected : cases) {
        Command(CM_TOOLBARPOSITION);
        SCOPED_TRACE(expected.location);
        EXPECT_EQ(frame->LocationOf(bar), expected.location);
        EXPECT_EQ(bar.GetDirection(), expected.direction);
        const RECT place = ScreenRect(bar.HWindow);
        const RECT movie = ScreenRect(application->MovWnd->HWindow);
        switch (expected.location) {
        case TDecoratedFrame::Top:
            // The bottom and right of a rectangle lie just outside it, so equal edges mean that
            // the bar and the movie window touch with no gap or overlap. The second check in each
            // case makes sure that the bar's long side runs along the frame's edge.
            EXPECT_EQ(place.bottom, movie.top);
            EXPECT_GT(place.right - place.left, place.bottom - place.top);
            break;
        case TDecoratedFrame::Left:
            EXPECT_EQ(place.right, movie.left);
            EXPECT_GT(place.bottom - place.top, place.right - place.left);
            break;
        default:
            EXPECT_EQ(place.left, movie.right);
            EXPECT_GT(place.bottom - place.top, place.right - place.left);
            break;
        }
        // The buttons follow the bar's tiling.
        const TRect first = bar.GadgetWithId(CM_FILEOPEN)->Bounds;
        const TRect second = bar.GadgetWithId(CM_FILESAVE)->Bounds;
        // Buttons in a row share their top edge; buttons in a column share their left edge.
        if (expected.direction == TGadgetWindow::Horizontal)
            EXPECT_EQ(second.top, first.top);
        else
            EXPECT_EQ(second.left, first.left);
    }
    // Four presses end at position 1, with the bar on the left: the number goes round with the
    // cycle and does not count presses.
    EXPECT_EQ(application->ToolbarPos, 1);
}

void Status(HWND frame, WPARAM code, std::int32_t current, std::int32_t total, const char* text = "")
{
    StatusMsgRec record;
    // The copy stops at the size of the text field, so a longer text is cut and cannot run into
    // the fields after it.
    std::memcpy(record.text, text, std::min(std::strlen(text), sizeof record.text));
    record.current = current;
    record.total = total;
    record.cancellable = 1;
    // The record is on the stack and only its address travels, so the message must be sent: a
    // posted one would arrive after the record was gone.
    SendMessage(frame, WM_STATUSMSG, code, reinterpret_cast<LPARAM>(&record));
}

// A task's text shows as the hint; a step shows its share on the gauge and blanks the bar,
// whose gadgets come back only when a menu closes.
TEST_F(PlayerTest, ProgressShowsOnTheGaugeAndAsTheHintText)
{
    Start();
    TXStatusBar& status = *frame->StatusBar;
    struct Step {
        WPARAM code;
        std::int32_t current;
        std::int32_t total;
        const char* text;
        int gauge;
        std::optional<std::string> hint;
    };
    // The gauge shows current * 100 / total rounded down: 30 of 60 gives 50, and 2 of 3 gives 66,
    // not 67. A total of zero or less gives 0. Begin sets the hint to its text and a position step
    // empties it. End puts the gauge back to 0 but leaves the hint alone, so it stays empty after
    // the position steps, while the forty-character text, which no position step follows, is still
    // there at the end.
    const Step steps[] = {
        {kStatusBegin, 0, 3, "Processing Movie...", 0, "Processing Movie..."},
        {kStatusPosition, 30, 60, "Processing Movie...", 50, ""},
        {kStatusPosition, 2, 3, "Processing Movie...", 66, ""},
        {kStatusPosition, 5, 0, "Processing Movie...", 0, ""},
        {kStatusPosition, 5, -4, "Processing Movie...", 0, ""},
        {kStatusPosition, 3, 3, "Processing Movie...", 100, ""},
        {kStatusEnd, 3, 3, "Processing Movie...", 0, ""},
        {kStatusBegin, 0, 1, "A text that fills all forty characters!!", 0,
         "A text that fills all forty characters!!"},
        {kStatusEnd, 0, 1, "", 0, "A text that fills all forty characters!!"},
    };
    // The steps share one status bar and depend on their order, since the hint expected after End
    // is the one left by the step before.
    for (const Step& step : steps) {
        Status(frame->HWindow, step.code, step.current, step.total, step.text);
        SCOPED_TRACE(std::to_string(step.current) + " of " + std::to_string(step.total));
        EXPECT_EQ(status.Gauge->GetValue(), step.gauge);
        EXPECT_EQ(status.GetHintText(), step.hint);
    }
    ASSERT_TRUE(automation::HighlightMenuItem(frame->HWindow, 0, CM_FILEOPEN, true));
    // The hint is now removed, not just emptied, which is what lets the gadgets show again.
    EXPECT_FALSE(status.GetHintText().has_value());
}

TEST_F(PlayerTest, AboutRunsTheAboutDialog)
{
    Start();
    std::string caption;
    // The responder reads the caption while the dialog exists and then clicks OK; without the
    // click the modal dialog would keep Command from returning. If no dialog ran, the caption
    // would stay empty and the check below would fail.
    platform::dialog::automation::SetModalDialogResponder([&caption](HWND dialog) {
        caption = TextOf(dialog);
        platform::dialog::automation::ClickControl(GetDlgItem(dialog, IDOK));
    });
    Command(CM_ABOUT);
    EXPECT_EQ(caption, "About");
}

// The help button shows the movie player's topic of the suite's help file.
TEST_F(PlayerTest, HelpShowsTheMoviesTopic)
{
    // WindowsDirectory gives a DOS path, which the filesystem calls cannot use until it is
    // translated.
    const auto windows = rtl::HostPath(kernel::WindowsDirectory());
    ASSERT_TRUE(windows.has_value());
    std::filesystem::create_directories(*windows);
    // The help file must be there before the command asks for it. With no options given, copy_file
    // throws if the target already exists, so the folder must not hold the file yet.
    std::filesystem::copy_file(BinDir() / "tolvarin.hlp", *windows / "tolvarin.hlp");
    Start();
    Command(CM_HELP);
    const auto shown = platform::help::automation::HelpWindowsShown();
    // A fatal check, because the lines below index the first entry.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].visible);
    EXPECT_EQ(shown[0].top_text, "VELKS Movies");
    // Tells the help system that this frame is done with it, so that its window does not stay open
    // after the test.
    WinHelp(frame->HWindow, "tolvarin.hlp", HELP_QUIT, 0);
}

}  // namespace
