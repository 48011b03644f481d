/*
 * Checks the application's frame from inside the process: how it starts, its menu, its layout, its
 * busy state and how it closes. The start-up test runs its own application object, whose hooks
 * write what they see into one file-level record that the test reads once start-up has returned.
 * The other tests take the frame the fixture has made and shown, drive it with status messages,
 * menu choices and button notifications, and read the result back from the controls, the menus and
 * the pixels on screen. Posted messages wait until a test pumps the queue.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/pump_messages.h"
#include "common/status_message.h"
#include "common/welcome.h"
#include "main/app/tolvarin_commands.h"
#include "platform/gdi/display.h"
#include "platform/help/help_automation.h"
#include "platform/help/winhelp.h"
#include "platform/kernel/directories.h"
#include "platform/owl/control.h"
#include "platform/owl/gauge.h"
#include "platform/resource/load_resources.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/find_window.h"
#include "platform/user/menu.h"
#include "platform/user/paint.h"
#include "platform/user/system_colours.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;

// ---- Start-up ----

struct StartUpSeen {
    // The defaults are the failing answers: the two fields the test wants false,
    // frame_made_before_splash and stop_enabled_at_close, start as true. A hook that never runs
    // therefore fails the test instead of letting it pass.
    bool splash_visible = false;
    bool splash_topmost = false;
    RECT splash_rect{};
    bool frame_made_before_splash = true;
    bool splash_closed = false;
    bool frame_visible_at_close = false;
    bool stop_enabled_at_close = true;
    bool status_made_at_close = false;
};
StartUpSeen seen;
WNDPROC splash_procedure = nullptr;
TTolvarinApp* starting = nullptr;

// Takes the place of the splash window's own procedure. At WM_CLOSE it records the frame's state
// before passing the message on, so the record shows what the user has in sight while the splash
// is still there.
LRESULT WatchSplash(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CLOSE) {
        const auto* frame = static_cast<const TTolvarinWnd*>(starting->MainWindow);
        seen.splash_closed = true;
        seen.frame_visible_at_close = IsWindowVisible(frame->HWindow);
        seen.stop_enabled_at_close = IsWindowEnabled(frame->StopButton->HWindow);
        seen.status_made_at_close = frame->Gauge != nullptr && IsWindowVisible(frame->Gauge->HWindow);
    }
    return CallWindowProc(splash_procedure, window, message, wparam, lparam);
}

// Hooks into start-up right after the base class's InitMainWindow, when the splash has its window
// and the frame is still to get one.
class WatchedStart : public TTolvarinApp {
public:
    WatchedStart() : TTolvarinApp("Tolvarin 3.5", platform::resource::ProgramInstance(), HINSTANCE(), "", SW_SHOWNORMAL)
    {
        starting = this;
    }
    void InitMainWindow() override
    {
        TTolvarinApp::InitMainWindow();
        const auto* frame = static_cast<const TTolvarinWnd*>(MainWindow);
        const HWND splash = frame->Splash->HWindow;
        seen.splash_visible = IsWindowVisible(splash);
        seen.splash_topmost = GetWindowLong(splash, GWL_EXSTYLE) & WS_EX_TOPMOST;
        GetWindowRect(splash, &seen.splash_rect);
        // The frame object exists by now but must have no window yet, so its handle still has to
        // be null.
        seen.frame_made_before_splash = bool(frame->HWindow);
        splash_procedure = reinterpret_cast<WNDPROC>(
            SetWindowLong(splash, GWL_WNDPROC, reinterpret_cast<LPARAM>(&WatchSplash)));
    }
};

TEST(StartUp, SplashFirstThenTheShownFrameWithItsStatusAreaThenTheSplashCloses)
{
    ASSERT_TRUE(StartLikeTheProgram());
    GetDesktopWindow();
    // The size has to be fixed before start-up, because the splash is centred on it: (640 - 296) /
    // 2 = 172 from the left and (480 - 300) / 2 = 90 from the top.
    platform::gdi::SetScreenSize(640, 480);
    WatchedStart application;
    // Runs the whole start, including the closing of the splash: the checks that follow read the
    // record without pumping any messages themselves.
    application.InitInstance();

    EXPECT_TRUE(seen.splash_visible);
    EXPECT_TRUE(seen.splash_topmost);
    EXPECT_EQ(seen.splash_rect.left, (640 - 296) / 2);
    EXPECT_EQ(seen.splash_rect.top, (480 - 300) / 2);
    EXPECT_FALSE(seen.frame_made_before_splash);
    EXPECT_TRUE(seen.splash_closed);
    EXPECT_TRUE(seen.frame_visible_at_close);
    EXPECT_FALSE(seen.stop_enabled_at_close);
    EXPECT_TRUE(seen.status_made_at_close);
    EXPECT_EQ(FindWindow("TWelcome", nullptr), HWND());

    const auto* frame = static_cast<const TTolvarinWnd*>(application.MainWindow);
    char title[32];
    GetWindowText(frame->HWindow, title, sizeof title);
    EXPECT_STREQ(title, "Tolvarin 3.5");
    char class_name[32];
    GetClassName(frame->HWindow, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, "Tolvarin Class");
    EXPECT_EQ(GetClassWord(frame->HWindow, GCW_HBRBACKGROUND), frame->GrayBrush.value);
    EXPECT_EQ(GetClassWord(frame->HWindow, GCW_HICON), LoadIcon(application.GetInstance(), "I1").value);
}

// ---- Menu ----

TEST_F(FrameTest, TheMenuBarHasTheResourcesPopupsItemsAndGrayedItems)
{
    struct Item {
        const char* text;  // null: a separator
        UINT id;
        bool grayed = false;
    };
    const struct {
        const char* popup;
        std::vector<Item> items;
    } menu[] = {
        {"&File", {{"&Open", 24332}, {"&Save", 201}, {"&Print", 203}, {"P&rinter Setup", 204}, {nullptr, 0},
                   {"E&xit", 24310}}},
        {"&Edit", {{"&Copy", 221}, {"&Paste", 223}}},
        {"&Graphics", {{"Zoom &In", 101}, {"Zoom &Out", 102}, {nullptr, 0}, {"&Make VELKS", 103},
                       {"&Gray Image", 104}, {"&VELKS Settings", 107}, {"VELKS &Patterns", 111},
                       {"Color &Table", 110}, {nullptr, 0}, {"&Load Movie", 202, true}, {"&Edit Movie", 106},
                       {"&Play Movie", 108}}},
        {"&Math VELKS", {{"&Version", 398}, {"&Custom", 399, true}, {nullptr, 0}}},
        {"&Window", {{"&Cascade", 24361, true}, {"&Tile", 24362, true}, {"Arrange &Icons", 24364, true},
                     {"C&lose All", 24365, true}}},
        {"&Help", {{"&Index", 901}, {"&VELKS", 902}, {nullptr, 0}, {"&Graphics Lib", 905}, {"&About", 903}}},
    };
    const HMENU bar = GetMenu(frame->HWindow);
    EXPECT_EQ(frame->Menu, bar);
    ASSERT_EQ(GetMenuItemCount(bar), 6);
    char text[64];
    for (int p = 0; p < 6; ++p) {
        GetMenuString(bar, p, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, menu[p].popup);
        const HMENU popup = GetSubMenu(bar, p);
        // The set-up appends the 23 figure items to "&Math VELKS".
        const int figures = std::strcmp(menu[p].popup, "&Math VELKS") == 0 ? 23 : 0;
        // For the Math VELKS popup this is 3 + 23 = 26. The loop below then compares just the 3
        // listed items; the appended ones are only counted.
        ASSERT_EQ(GetMenuItemCount(popup), int(menu[p].items.size()) + figures) << menu[p].popup;
        for (int i = 0; i < int(menu[p].items.size()); ++i) {
            const Item& item = menu[p].items[i];
            const int state = GetMenuState(popup, i, MF_BYPOSITION);
            if (item.text == nullptr) {
                EXPECT_TRUE(state & MF_SEPARATOR) << menu[p].popup << " " << i;
                continue;
            }
            GetMenuString(popup, i, text, sizeof text, MF_BYPOSITION);
            EXPECT_STREQ(text, item.text);
            EXPECT_EQ(GetMenuItemID(popup, i), item.id) << item.text;
            EXPECT_EQ((state & MF_GRAYED) != 0, item.grayed) << item.text;
        }
    }
}

// The popup numbers are positions in the menu bar, counted from 0: 2 is Graphics, 3 is Math VELKS
// and 4 is Window. ChooseMenuItem has to answer false for a grayed item.
TEST_F(FrameTest, CommandsWithoutAHandlerAreGrayedWhenTheirMenuOpens)
{
    // "&Load Movie" and "&Custom" never get one; the framework's exit always has one.
    EXPECT_FALSE(automation::ChooseMenuItem(frame->HWindow, 2, CM_LOADMOVIE));
    EXPECT_FALSE(automation::ChooseMenuItem(frame->HWindow, 3, CM_MATHCUSTOM));
    EXPECT_TRUE(Grayed(frame->Menu, CM_LOADMOVIE, MF_BYCOMMAND));
    EXPECT_TRUE(Grayed(frame->Menu, CM_MATHCUSTOM, MF_BYCOMMAND));
    // The window commands wait for an MDI child.
    EXPECT_FALSE(automation::ChooseMenuItem(frame->HWindow, 4, CM_CASCADECHILDREN));
}

// ---- Layout ----

TEST_F(FrameTest, ToolbarStatusAreaAndClientKeepTheirPlacesWhateverTheFrameSize)
{
    // The buttons are 32 pixels wide with 1 pixel between neighbours, so they lie 33 apart: 2, 35,
    // 68 and so on up to 2 + 8 x 33 = 266. The last two stand beyond the status area, which ends
    // at 544.
    const struct {
        int id;
        int x;
    } buttons[] = {{251, 2}, {252, 35}, {253, 68}, {254, 101}, {255, 134}, {256, 167},
                   {257, 200}, {258, 233}, {259, 266}, {269, 564}, {270, 597}};
    const struct {
        const char* what;
        TWindow* control;
        const char* class_name;
        RECT place;
    } status[] = {
        {"status text", frame->StatusText, "BorStatic", {310, 3, 414, 17}},
        {"gauge", frame->Gauge, nullptr, {310, 20, 510, 34}},
        {"percentage", frame->PercentText, "BorStatic", {514, 20, 544, 34}},
    };
    // At 450 pixels wide the buttons at x 564 and 597 lie outside the frame and must keep their
    // places all the same. The MDI client is what follows the frame's size, filling the space
    // below y 40.
    for (const auto& size : {std::pair{700, 500}, {450, 300}}) {
        frame->MoveWindow(0, 0, size.first, size.second, true);
        for (const auto& b : buttons) {
            const HWND button = ControlOf(*frame, b.id);
            ASSERT_TRUE(button) << b.id;
            const RECT place = PlaceOf(button);
            EXPECT_EQ(place.left, b.x) << b.id;
            EXPECT_EQ(place.top, 2) << b.id;
            EXPECT_EQ(place.right - place.left, 32) << b.id;
            EXPECT_EQ(place.bottom - place.top, 32) << b.id;
            char class_name[16];
            GetClassName(button, class_name, sizeof class_name);
            EXPECT_STREQ(class_name, "BorBtn");
            EXPECT_EQ(TextOf(button), "*");
        }
        for (const auto& s : status) {
            ASSERT_NE(s.control, nullptr) << s.what;
            const RECT place = PlaceOf(s.control->HWindow);
            EXPECT_EQ(place.left, s.place.left) << s.what;
            EXPECT_EQ(place.top, s.place.top) << s.what;
            EXPECT_EQ(place.right, s.place.right) << s.what;
            EXPECT_EQ(place.bottom, s.place.bottom) << s.what;
            if (s.class_name != nullptr) {
                char class_name[16];
                GetClassName(s.control->HWindow, class_name, sizeof class_name);
                EXPECT_STREQ(class_name, s.class_name) << s.what;
            }
        }
        RECT client;
        GetClientRect(frame->HWindow, &client);
        const RECT mdi = PlaceOf(frame->GetClientWindow()->HWindow);
        EXPECT_EQ(mdi.left, 0);
        EXPECT_EQ(mdi.top, 40);
        EXPECT_EQ(mdi.right, client.right);
        EXPECT_EQ(mdi.bottom, client.bottom);
    }
    EXPECT_EQ(GetDlgCtrlID(frame->Gauge->HWindow), 401);
    // The buttons array: 251 to 258, Exit, Help; Stop apart.
    const int order[] = {251, 252, 253, 254, 255, 256, 257, 258, 270, 269};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(frame->Buttons[i]->Attr.Id, order[i]);
    EXPECT_EQ(frame->StopButton->Attr.Id, 259);
}

TEST_F(FrameTest, TheStripEndsInALineAboveTheClientOnTheGreyBackground)
{
    frame->MoveWindow(0, 0, 700, 500, true);
    PumpAllSawQuit();
    // Column 560 lies between the percentage text, which ends at 544, and the button at 564; 650
    // lies right of the last button, which ends at 629. Row 37 is below the buttons, which end at
    // 34, so the background must show even at 290, under the Stop button.
    for (const int x : {0, 290, 560, 650}) {
        EXPECT_EQ(automation::ShownPixel(frame->HWindow, x, 39), 0x000000u) << x;
        EXPECT_EQ(automation::ShownPixel(frame->HWindow, x, 37), 0xC0C0C0u) << x;
    }
}

// ---- Progress and busy state ----

TEST_F(FrameTest, StatusMessagesShowTextPercentageAndGaugeAndSwitchTheBusyState)
{
    struct Step {
        const char* what;
        WPARAM code;
        std::int32_t current;
        std::int32_t total;
        std::int16_t cancellable;
        const char* status;
        const char* percent;
        int gauge;
        bool busy;
        bool stop;
    };
    // The percentage is current times 100 / total in 32 bits: 50 times 100 / 200 = 25. 30000000
    // times 100 wraps to -1294967296, and dividing that by 40000000 gives -32. The gauge gets the
    // low 16 bits of the result, kept within 0 to 100: 65600 - 65536 = 64, while 300 shows as 100
    // and -32 as 0. A negative total gives 0 percent and the work goes on; with code 3 a total of
    // 0 ends it.
    const Step steps[] = {
        {"code 1 ignores the numbers", 1, 55, 7, 0, "Working", "0 %", 0, true, false},
        {"code 4 at a quarter", 4, 50, 200, 0, "Working", "25 %", 25, true, false},
        {"code 3 above the total", 3, 300, 100, 0, "Working", "300 %", 100, true, false},
        {"a negative total shows 0", 3, 7, -5, 0, "Working", "0 %", 0, true, false},
        {"the product wraps at 32 bits", 4, 30000000, 40000000, 0, "Working", "-32 %", 0, true, false},
        {"the gauge takes the low 16 bits", 4, 656, 1, 0, "Working", "65600 %", 64, true, false},
        {"an unknown code changes nothing", 7, 1, 2, 1, "Working", "65600 %", 64, true, false},
        {"code 2 ends the work", 2, 0, 0, 0, "", "", 0, false, false},
        {"code 3 with current 0 begins", 3, 0, 100, 0, "Working", "0 %", 0, true, false},
        {"code 3 with total 0 ends", 3, 50, 0, 0, "", "", 0, false, false},
        {"a negative total with current 0 begins", 4, 0, -1, 0, "Working", "0 %", 0, true, false},
        {"code 1 of cancellable work enables Stop", 1, 0, 100, 1, "Working", "0 %", 0, true, true},
        {"positions leave Stop as it is", 4, 10, 100, 0, "Working", "10 %", 10, true, true},
        {"code 2 disables Stop", 2, 0, 0, 1, "", "", 0, false, false},
    };
    // All steps go to one frame, so their order matters: the step with the unknown code expects
    // the 65600 % and 64 left by the one before it, and the position after the cancellable start
    // expects Stop still enabled.
    for (const Step& s : steps) {
        Status(s.code, s.current, s.total, s.cancellable);
        EXPECT_EQ(TextOf(frame->StatusText->HWindow), s.status) << s.what;
        EXPECT_EQ(TextOf(frame->PercentText->HWindow), s.percent) << s.what;
        EXPECT_EQ(frame->Gauge->GetValue(), s.gauge) << s.what;
        EXPECT_EQ(Busy(), s.busy) << s.what;
        EXPECT_EQ(StopEnabled(), s.stop) << s.what;
    }
}

TEST_F(FrameTest, TheStatusTextShowsARecordFilledToItsLastCharacter)
{
    StatusMsgRec record;
    // The text gets no terminating null, so the frame has to stop at the end of the field by
    // itself.
    std::memset(record.text, 'x', sizeof record.text);
    SendMessage(frame->HWindow, WM_STATUSMSG, 1, reinterpret_cast<LPARAM>(&record));
    const std::string shown = TextOf(frame->StatusText->HWindow);
    // Either length passes, since the last character may give way to a terminating null.
    EXPECT_GE(shown.size(), 39u);
    EXPECT_LE(shown.size(), 40u);
    EXPECT_EQ(shown.find_first_not_of('x'), std::string::npos);
}

TEST_F(FrameTest, TheBusyStateGraysFileExitCloseAndTheTenButtons)
{
    const HWND window = frame->HWindow;
    // FALSE asks for the window's own system menu in its current state; TRUE would put the default
    // menu back.
    const HMENU system = GetSystemMenu(window, FALSE);
    const auto exit_button = ControlOf(*frame, IDB_EXIT);
    EXPECT_TRUE(IsWindowEnabled(exit_button));

    Status(1, 0, 100, 1);
    EXPECT_TRUE(Grayed(frame->Menu, 0, MF_BYPOSITION));
    EXPECT_TRUE(Grayed(frame->Menu, CM_EXIT, MF_BYCOMMAND));
    EXPECT_TRUE(Grayed(system, SC_CLOSE, MF_BYCOMMAND));
    for (int p = 1; p < 6; ++p)
        EXPECT_FALSE(Grayed(frame->Menu, p, MF_BYPOSITION)) << p;
    // Stop is not in this array, so it can stay usable while these ten are disabled.
    for (TBButton* button : frame->Buttons)
        EXPECT_FALSE(IsWindowEnabled(button->HWindow)) << button->Attr.Id;
    // Neither the menu's Exit nor the close box ends the program now.
    EXPECT_FALSE(automation::ChooseMenuItem(window, 0, CM_EXIT));
    // Pumping after the click gives a wrongly accepted close the chance to destroy the window and
    // post WM_QUIT; without it the two checks that follow would prove little.
    automation::ClickClose(window);
    EXPECT_FALSE(PumpAllSawQuit());
    EXPECT_TRUE(IsWindow(window));

    Status(2, 0, 0);
    EXPECT_FALSE(Grayed(frame->Menu, 0, MF_BYPOSITION));
    EXPECT_FALSE(Grayed(frame->Menu, CM_EXIT, MF_BYCOMMAND));
    EXPECT_FALSE(Grayed(system, SC_CLOSE, MF_BYCOMMAND));
    EXPECT_TRUE(IsWindowEnabled(exit_button));
}

TEST_F(FrameTest, StopPostsOneCancelAndDisablesItself)
{
    Status(1, 0, 100, 1);
    const HWND stop = ControlOf(*frame, IDB_STOP);
    ASSERT_TRUE(IsWindowEnabled(stop));
    // SendMessage returns after the frame has handled the click, so Stop must be disabled before
    // anything is pumped. The id travels in wParam, the control's handle and the notification code
    // in the low and high words of lParam.
    SendMessage(frame->HWindow, WM_COMMAND, IDB_STOP, MAKELPARAM(stop.value, BN_CLICKED));
    EXPECT_FALSE(IsWindowEnabled(stop));
    // The first call takes the posted cancel and reports it as -1; the 0 from the second shows
    // that no other one was waiting.
    EXPECT_EQ(PumpMessages(frame->HWindow), -1);
    EXPECT_EQ(PumpMessages(frame->HWindow), 0);
    EXPECT_TRUE(Busy());
}

TEST_F(FrameTest, AResizeDisablesStopForTheRestOfTheWork)
{
    Status(1, 0, 100, 1);
    ASSERT_TRUE(StopEnabled());
    frame->MoveWindow(10, 10, 520, 400, true);
    EXPECT_FALSE(StopEnabled());
    // A position report leaves Stop as the resize left it. The next start of cancellable work,
    // code 1 with cancellable 1, turns it on again.
    Status(4, 50, 100);
    EXPECT_FALSE(StopEnabled());
    EXPECT_TRUE(Busy());
    Status(1, 0, 100, 1);
    EXPECT_TRUE(StopEnabled());
}

// ---- The frame's own messages ----

TEST_F(FrameTest, ControlsOfTheFrameGetItsGreyBrush)
{
    const HDC dc = GetDC(frame->StatusText->HWindow);
    const LRESULT brush = SendMessage(frame->HWindow, WM_CTLCOLOR, dc.value,
                                      MAKELPARAM(frame->StatusText->HWindow.value, CTLCOLOR_STATIC));
    EXPECT_EQ(brush, frame->GrayBrush.value);
    ReleaseDC(frame->StatusText->HWindow, dc);
}

TEST_F(FrameTest, TheActiveChildIsTheClientsActiveMDIChild)
{
    EXPECT_EQ(frame->GetActiveChild(), nullptr);
    auto* child = new TMDIChild(*frame->GetClientWindow(), "Picture");
    ASSERT_TRUE(child->Create());
    EXPECT_EQ(frame->GetActiveChild(), child);
}

// ---- Closing ----

enum class CloseWay { ExitButton, ExitMenuItem, SystemClose };

class FrameCloseTest : public FrameTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(FrameCloseTest, EndsInCanCloseWhichReleasesTheResourcesAndEndsTheProgram)
{
    const HWND window = frame->HWindow;
    switch (GetParam()) {
    case CloseWay::ExitButton:
        // Posted, not sent, so that the close begins inside the message loop, as with a real
        // click, and the pump below sees all of it.
        PostMessage(window, WM_COMMAND, IDB_EXIT, MAKELPARAM(ControlOf(*frame, IDB_EXIT).value, BN_CLICKED));
        break;
    case CloseWay::ExitMenuItem:
        ASSERT_TRUE(automation::ChooseMenuItem(window, 0, CM_EXIT));
        break;
    case CloseWay::SystemClose:
        automation::ClickClose(window);
        break;
    }
    EXPECT_TRUE(PumpAllSawQuit());
    EXPECT_FALSE(IsWindow(window));
    // The frame object outlives its window, which lets the test read its members here. Closing has
    // to clear the two handles as well as release what they stand for, or these checks fail.
    EXPECT_FALSE(frame->Font);
    EXPECT_FALSE(frame->GrayBrush);
    EXPECT_TRUE(automation::BoxesShown().empty());  // no picture, no question
}

TEST_F(FrameTest, ClosingClosesTheHelpFile)
{
    const auto windows = rtl::HostPath(kernel::WindowsDirectory());
    ASSERT_TRUE(windows.has_value());
    std::filesystem::create_directories(*windows);
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before WinHelp is asked for it.
    std::ofstream(*windows / "tolvarin.hlp") << "<html><body><p>Contents</p></body></html>";
    ASSERT_TRUE(WinHelp(frame->HWindow, "tolvarin.hlp", HELP_INDEX, 0));
    // Without a help window open at this point, the empty list at the end would prove nothing.
    ASSERT_EQ(platform::help::automation::HelpWindowsShown().size(), 1u);

    automation::ClickClose(frame->HWindow);
    EXPECT_TRUE(PumpAllSawQuit());
    EXPECT_TRUE(platform::help::automation::HelpWindowsShown().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, FrameCloseTest,
                         ::testing::Values(CloseWay::ExitButton, CloseWay::ExitMenuItem, CloseWay::SystemClose));

}  // namespace
