/*
 * Checks how a framed application routes menu commands, ends its loop and hands the focus around.
 * The frame, its client and the application handle overlapping sets of commands and log each call
 * in a shared list; the tests choose menu items through automation, pump the queue and compare the
 * log. The application's Run is not used: each test calls InitInstance to create the windows and
 * then works through the queue itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog/dialog_automation.h"
#include "platform/owl/application.h"
#include "platform/owl/dialog.h"
#include "platform/owl/frame_window.h"
#include "platform/user/automation.h"
#include "platform/user/menu.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"

namespace {

// Each entry names the handler's owner and the command, so the list shows who got a command as
// well as that it arrived.
std::vector<std::string> calls;

// A frame's client window, the frame and the application, each handling some commands of the
// menu, like the movie player's shell.
class Client : public TWindow {
public:
    Client() : TWindow(nullptr, "Client") {}
    // Shares command 24332 with the frame, which is asked first, so "client:open" must not turn up
    // in the log.
    void CmOpen() { calls.push_back("client:open"); }
    void CmPlay() { calls.push_back("client:play"); }
    static const TResponseTable<Client> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<Client> Client::Responses{&TWindow::Responses, {
    owl::OnCommand(24332, &Client::CmOpen),
    owl::OnCommand(1256, &Client::CmPlay),
}};

class Frame : public TFrameWindow {
public:
    explicit Frame(TWindow* client) : TFrameWindow(nullptr, "Test Frame", client) { AssignMenu("MM"); }
    void CmOpen() { calls.push_back("frame:open"); }
    void CmAbout() { calls.push_back("frame:about"); }
    static const TResponseTable<Frame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<Frame> Frame::Responses{&TFrameWindow::Responses, {
    owl::OnCommand(24332, &Frame::CmOpen),
    owl::OnCommand(903, &Frame::CmAbout),
}};

class Application : public TApplication {
public:
    Application() : TApplication("Test Application") {}
    void InitMainWindow() override { SetMainWindow(new Frame(new Client)); }
    void CmSave() { calls.push_back("app:save"); }
    static const TResponseTable<Application> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<Application> Application::Responses{&TEventHandler::Responses, {
    owl::OnCommand(24333, &Application::CmSave),
}};

// Handles messages until the queue is empty or a quit message comes up.
void Pump()
{
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        // PeekMessage has already removed the quit message, so it is posted again for the caller
        // to find, and pumping stops there. Going on would fetch the new one over and over.
        if (msg.message == WM_QUIT) {
            // Goes through a signed 16-bit value to keep negative exit codes: a wParam of 0xFFFF
            // is posted again as -1.
            PostQuitMessage(static_cast<std::int16_t>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

TEST(FrameWindow, MenuCommandsGoFrameClientApplicationAndUnhandledOnesAreGrayed)
{
    Application application;
    application.InitInstance();
    ASSERT_NE(application.MainWindow, nullptr);
    const HWND frame = application.MainWindow->HWindow;
    ASSERT_TRUE(frame);
    // popup is the position of the submenu in the menu bar, chosen tells whether the item can be
    // picked, and call is the one log entry expected, or null when no handler may run.
    const struct {
        int popup;
        UINT id;
        bool chosen;
        const char* call;
    } cases[] = {
        {0, 24332, true, "frame:open"},   // the frame before its client
        {0, 1256, true, "client:play"},   // then the client
        {0, 24333, true, "app:save"},     // then the application
        {0, 24323, false, nullptr},       // nobody: grayed when the menu opens
        {1, 903, true, "frame:about"},
        {1, 399, false, nullptr},         // grayed in the resource, and nobody handles it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        calls.clear();
        EXPECT_EQ(platform::user::automation::ChooseMenuItem(frame, c.popup, c.id), c.chosen);
        // The handlers' log is compared only after pumping, so a command that the choice has left
        // in the queue counts too.
        Pump();
        EXPECT_EQ(calls, c.call != nullptr ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        // Read after the attempt to choose, because opening the menu is what brings the gray state
        // up to date.
        EXPECT_EQ(GetMenuState(GetSubMenu(GetMenu(frame), c.popup), c.id, MF_BYCOMMAND) & MF_GRAYED,
                  c.chosen ? 0 : int(MF_GRAYED));
    }
}

TEST(FrameWindow, ExitClosesTheMainWindowAndEndsTheLoop)
{
    Application application;
    application.InitInstance();
    const HWND frame = application.MainWindow->HWindow;
    // None of the three tables above lists CM_EXIT, so the handling comes from the library's own
    // classes.
    EXPECT_TRUE(platform::user::automation::ChooseMenuItem(frame, 0, CM_EXIT));
    Pump();
    EXPECT_FALSE(IsWindow(frame));
    MSG msg;
    // Pump put the quit message back, so it is still here to be taken out.
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
}

// Keys reach the client at start-up and after a dialog; a window inside the frame that had the
// focus when another window became active gets it back.
TEST(FrameWindow, TheFocusGoesToTheClientAndBackToTheWindowThatHadIt)
{
    Application application;
    application.InitInstance();
    TFrameWindow* frame = application.MainWindow;
    ShowWindow(frame->HWindow, SW_SHOWNORMAL);
    const HWND client = frame->GetClientWindow()->HWindow;
    EXPECT_EQ(GetActiveWindow(), frame->HWindow);
    EXPECT_EQ(GetFocus(), client);

    // Called while the modal dialog is up: activation and focus must have moved into it. The
    // posted Escape then ends it, which is why Execute gives IDCANCEL.
    platform::dialog::automation::SetModalDialogResponder([client](HWND dialog) {
        EXPECT_EQ(GetActiveWindow(), dialog);
        EXPECT_TRUE(IsChild(dialog, GetFocus()));
        PostMessage(GetDlgItem(dialog, 101), WM_KEYDOWN, VK_ESCAPE, 1);
    });
    TDialog dialog(frame->GetClientWindow(), "NAME");
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    // Removed so that no later dialog is answered by a lambda holding this test's client window.
    platform::dialog::automation::SetModalDialogResponder({});
    EXPECT_EQ(GetActiveWindow(), frame->HWindow);
    EXPECT_EQ(GetFocus(), client);

    // A second child takes the focus from the client. Without it the last check could not tell a
    // frame that remembers the focused window from one that just picks its client.
    TWindow* bar = new TWindow(frame, "Bar");
    bar->Create();
    bar->SetFocus();
    TFrameWindow other(nullptr, "Other");
    other.Create();
    // Showing a second top-level window activates it and takes the focus away from the bar, which
    // the frame has to remember until it is active again.
    ShowWindow(other.HWindow, SW_SHOW);
    EXPECT_EQ(GetFocus(), other.HWindow);
    ShowWindow(other.HWindow, SW_HIDE);  // the frame is active again
    EXPECT_EQ(GetActiveWindow(), frame->HWindow);
    EXPECT_EQ(GetFocus(), bar->HWindow);
}

}  // namespace
