/*
 * Builds a small player shell, with a menu, a tool bar and a status bar around a client window,
 * and checks idle enabling, focus, tool-bar docking and menu hints on it. The fixture creates the
 * windows and runs one idle pass before each test, so the buttons start out enabled or grayed.
 * Clicks and menu choices become commands for the player, whose handlers log to a shared list or
 * move the bar. Results are read back from that list, from window rectangles and from shown
 * pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/owl/application.h"
#include "platform/owl/control_bar.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/status_bar.h"
#include "platform/user/automation.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"

namespace {

namespace automation = platform::user::automation;

// Filled by the command handlers. It outlives each test's fixture object, so SetUp has to clear
// it.
std::vector<std::string> calls;

// The movie player's shell in small: Open is the application's, Copy nobody's, and the
// tool-bar position command moves the bar top, left, right and back.
class Player : public TApplication {
public:
    Player() : TApplication("Player") {}
    void InitMainWindow() override
    {
        frame = new TDecoratedFrame(nullptr, "Player", new TWindow(nullptr, "Movie"), true);
        frame->AssignMenu("MM");
        bar = new TControlBar(frame);
        bar->Insert(*new TButtonGadget(24332, 24332));
        bar->Insert(*new TSeparatorGadget(6));
        bar->Insert(*new TButtonGadget(24323, 24323));
        bar->Insert(*new TButtonGadget(1268, 1268));
        frame->Insert(*bar, TDecoratedFrame::Top);
        status = new TStatusBar(nullptr, TGadget::Recessed, 0x16);
        frame->Insert(*status, TDecoratedFrame::Bottom);
        SetMainWindow(frame);
    }
    void CmFileOpen() { calls.push_back("open"); }
    void CmToolbarPosition()
    {
        // Counts 0, 1, 2 and then 0 again, so the third command brings the bar back to the top.
        // Inserting a bar that the frame already holds moves it to the new edge.
        position = (position + 1) % 3;
        frame->Insert(*bar, position == 0 ? TDecoratedFrame::Top : position == 1 ? TDecoratedFrame::Left
                                                                                  : TDecoratedFrame::Right);
    }
    static const TResponseTable<Player> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    TDecoratedFrame* frame = nullptr;
    TControlBar* bar = nullptr;
    TStatusBar* status = nullptr;
    int position = 0;
};
const TResponseTable<Player> Player::Responses{&TEventHandler::Responses, {
    owl::OnCommand(24332, &Player::CmFileOpen),
    owl::OnCommand(1268, &Player::CmToolbarPosition),
}};

// Handles what is queued and returns once the queue is empty, so that a test can look at the
// effects of posted messages without running the application's loop.
void Pump()
{
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// A user's click on a gadget.
void ClickGadget(TControlBar& bar, int id)
{
    const TRect& r = bar.GadgetWithId(id)->Bounds;
    // The middle of the gadget in the bar's client coordinates: edges at 6 and 30 give 18. Press
    // and release use the same point, so the release falls on the gadget that was pressed.
    const LPARAM at = MAKELPARAM(static_cast<WORD>((r.left + r.right) / 2), static_cast<WORD>((r.top + r.bottom) / 2));
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    bar.SendMessage(WM_LBUTTONUP, 0, at);
}

class DecoratedFrame : public testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        player.InitInstance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // frame's window without checking it again.
        ASSERT_TRUE(player.frame->HWindow);
        // These tests never call Run, so the idle pass that enables and grays the buttons is made
        // by hand.
        player.IdleAction(0);
    }
    Player player;
};

TEST_F(DecoratedFrame, IdleEnablingGraysButtonsWhoseCommandNobodyHandlesAndClicksIssueCommands)
{
    EXPECT_TRUE(player.bar->GadgetWithId(24332)->GetEnabled());
    // The player's table has no entry for 24323, so the idle pass in SetUp has grayed it.
    EXPECT_FALSE(player.bar->GadgetWithId(24323)->GetEnabled());
    // The Open button shows its glyph, the bitmap numbered like its command.
    Pump();
    const TRect open = player.bar->GadgetWithId(24332)->Bounds;
    bool green = false;
    // One pure green pixel anywhere in the button is enough. Right and bottom are exclusive, as in
    // any Windows rectangle.
    for (int y = open.top; y < open.bottom; ++y) {
        for (int x = open.left; x < open.right; ++x)
            green = green || automation::ShownPixel(player.bar->HWindow, x, y) == 0x00FF00;
    }
    EXPECT_TRUE(green);
    ClickGadget(*player.bar, 24332);
    ClickGadget(*player.bar, 24323);  // grayed: nothing happens
    Pump();
    EXPECT_EQ(calls, std::vector<std::string>{"open"});
}

// Enter and Escape reach the movie window: it has the focus once the frame is shown, and a
// user's click on the tool bar leaves it there.
TEST_F(DecoratedFrame, TheClientKeepsTheFocusWhenTheToolBarIsClicked)
{
    ShowWindow(player.frame->HWindow, SW_SHOWNORMAL);
    const HWND movie = player.frame->GetClientWindow()->HWindow;
    EXPECT_EQ(GetFocus(), movie);
    const TRect& open = player.bar->GadgetWithId(24332)->Bounds;
    automation::SendMouse(player.bar->HWindow, automation::MouseAction::Press, open.left + 2, open.top + 2, MK_LBUTTON,
                          MK_LBUTTON);
    automation::SendMouse(player.bar->HWindow, automation::MouseAction::Release, open.left + 2, open.top + 2,
                          MK_LBUTTON, 0);
    Pump();
    // The logged command proves that the click reached the button, so the unchanged focus checked
    // next is not just the result of a click that missed.
    EXPECT_EQ(calls, std::vector<std::string>{"open"});
    EXPECT_EQ(GetFocus(), movie);
}

TEST_F(DecoratedFrame, TheToolBarMovesTopLeftRightAndBackToTheTop)
{
    TControlBar& bar = *player.bar;
    const TRect client = player.frame->GetClientRect();
    // Gives the bar's place in the frame's client coordinates. GetWindowRect answers in screen
    // coordinates, so the top left corner is converted and the size is carried over unchanged.
    const auto place = [&bar, this] {
        RECT rect;
        GetWindowRect(bar.HWindow, &rect);
        POINT origin{rect.left, rect.top};
        ScreenToClient(player.frame->HWindow, &origin);
        return TRect(TPoint(origin.x, origin.y), TSize(rect.right - rect.left, rect.bottom - rect.top));
    };
    // Kept for the last step, which must bring the bar back to exactly this rectangle.
    const TRect top = place();
    EXPECT_EQ(top.TopLeft(), TPoint(0, 0));
    EXPECT_EQ(top.Width(), client.Width());
    // The state expected after each click. For a vertical bar at_left picks the edge to check: its
    // left side at 0, or its right side at the client's right. The horizontal step does not use
    // it, since it compares the whole rectangle.
    const struct {
        TGadgetWindow::TTileDirection direction;
        bool at_left;
    } steps[] = {{TGadgetWindow::Vertical, true}, {TGadgetWindow::Vertical, false}, {TGadgetWindow::Horizontal, true}};
    for (const auto& step : steps) {
        // The button sits on the bar that moves, so its bounds change with the direction;
        // ClickGadget looks them up anew for each click.
        ClickGadget(bar, 1268);
        EXPECT_EQ(bar.GetDirection(), step.direction);
        const TRect now = place();
        if (step.direction == TGadgetWindow::Vertical) {
            EXPECT_GT(now.Height(), now.Width());
            EXPECT_EQ(step.at_left ? now.left : now.right, step.at_left ? 0 : client.right);
        } else {
            EXPECT_EQ(now, top);
        }
    }
}

// Counts the pixels of the gray 0x808080 shown in the bar's client area; each match adds 1. The
// recessed borders are drawn in it, so 0 means that they are gone.
int ShadowPixels(const TStatusBar& bar)
{
    const TRect client = bar.GetClientRect();
    int count = 0;
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x)
            count += automation::ShownPixel(bar.HWindow, x, y) == 0x808080;
    }
    return count;
}

TEST_F(DecoratedFrame, AnEmptyHintBlanksTheStatusBarUntilAMenuCloses)
{
    TStatusBar& status = *player.status;
    // Paints at once instead of waiting for a pump, so that the pixels counted next are up to
    // date. The same is needed after each change of the hint.
    UpdateWindow(status.HWindow);
    EXPECT_GT(ShadowPixels(status), 0);  // the recessed borders of the field and indicators
    // An empty string is a hint too, and differs from having none: it blanks the whole bar,
    // borders included, while no hint brings the borders back, as the last lines of the test show.
    status.SetHintText("");
    UpdateWindow(status.HWindow);
    EXPECT_EQ(ShadowPixels(status), 0);

    // Menu tracking: the highlighted item's string, or empty, and no hint once the menu closes.
    const HMENU file = GetSubMenu(GetMenu(player.frame->HWindow), 0);
    // Sent by hand in the 16-bit layout: the item's id in wParam, the flags, here 0, in the low
    // word of lParam and the menu's handle in the high word.
    player.frame->SendMessage(WM_MENUSELECT, 24332, MAKELPARAM(0, file.value));
    EXPECT_EQ(status.GetHintText(), std::optional<std::string>("Opens a movie"));
    // No string is found for this item, so the hint becomes empty rather than absent.
    player.frame->SendMessage(WM_MENUSELECT, 24333, MAKELPARAM(0, file.value));
    EXPECT_EQ(status.GetHintText(), std::optional<std::string>(""));
    EXPECT_TRUE(automation::ChooseMenuItem(player.frame->HWindow, 0, 24332));
    Pump();
    EXPECT_FALSE(status.GetHintText().has_value());
    UpdateWindow(status.HWindow);
    EXPECT_GT(ShadowPixels(status), 0);
}

}  // namespace
