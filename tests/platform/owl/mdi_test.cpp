/*
 * Drives an MDI frame through its menu and checks which object receives a command. Handlers append
 * to one shared list; Choose clears it, picks the menu item, empties the message queue and returns
 * the list, so a result holds the calls of a single choice. The tests call InitInstance before
 * they touch the frame, because the frame is made in InitMainWindow, which runs inside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/owl/application.h"
#include "platform/owl/mdi.h"
#include "platform/user/automation.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"

namespace {

namespace automation = platform::user::automation;

std::vector<std::string> calls;

class Picture : public TMDIChild {
public:
    // agrees becomes the answer of CanClose, so a child made with false refuses when asked whether
    // it may close.
    Picture(TMDIClient& client, const char* title, bool agrees = true) : TMDIChild(client, title), agrees_(agrees) {}
    bool CanClose() override { return agrees_; }
    void CmZoomIn() { calls.push_back(std::string(Title) + ":zoom"); }
    static const TResponseTable<Picture> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

private:
    bool agrees_;
};
// There is no entry for 110 here, so with a picture active that command has to fall through to the
// frame.
const TResponseTable<Picture> Picture::Responses{&TMDIChild::Responses, {
    owl::OnCommand(101, &Picture::CmZoomIn),
}};

class Frame : public TMDIFrame {
public:
    Frame() : TMDIFrame("MDI Test", "MDI", *new TMDIClient) {}
    void CmZoomIn() { calls.push_back("frame:zoom"); }
    void CmColorTable() { calls.push_back("frame:table"); }
    static const TResponseTable<Frame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<Frame> Frame::Responses{&TMDIFrame::Responses, {
    owl::OnCommand(101, &Frame::CmZoomIn),
    owl::OnCommand(110, &Frame::CmColorTable),
}};

class Application : public TApplication {
public:
    Application() : TApplication("MDI Test") {}
    void InitMainWindow() override { SetMainWindow(frame = new Frame); }
    Frame* frame = nullptr;
};

// Handles what is waiting in the queue and returns once it is empty; a GetMessage loop would block
// there instead.
void Pump()
{
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// popup is the position of the popup in the menu bar, counted from 0: 0 holds Zoom In and 1 the
// window commands.
std::vector<std::string> Choose(HWND frame, int popup, UINT id)
{
    calls.clear();
    EXPECT_TRUE(automation::ChooseMenuItem(frame, popup, id)) << id;
    Pump();
    return calls;
}

TEST(Mdi, CommandsGoToTheActiveChildThenTheFrameAndWindowCommandsNeedChildren)
{
    Application application;
    application.InitInstance();
    const HWND frame = application.frame->HWindow;
    TMDIClient& client = *application.frame->GetClientWindow();
    ASSERT_TRUE(client.HWindow);

    // Without children the window commands are grayed, and the frame takes Zoom.
    EXPECT_FALSE(automation::ChooseMenuItem(frame, 1, CM_CASCADECHILDREN));
    EXPECT_EQ(Choose(frame, 0, 101), std::vector<std::string>{"frame:zoom"});

    auto* first = new Picture(client, "first");
    ASSERT_TRUE(first->Create());
    auto* second = new Picture(client, "second");
    ASSERT_TRUE(second->Create());
    EXPECT_EQ(client.GetActiveMDIChild(), second);
    EXPECT_EQ(Choose(frame, 0, 101), std::vector<std::string>{"second:zoom"});
    EXPECT_EQ(Choose(frame, 0, 110), std::vector<std::string>{"frame:table"});
    // The client is told which child to activate by its window handle; the same command 101 then
    // changes its receiver from second to first.
    SendMessage(client.HWindow, WM_MDIACTIVATE, first->HWindow.value, 0);
    EXPECT_EQ(Choose(frame, 0, 101), std::vector<std::string>{"first:zoom"});

    // Close All is grayed in the resource but enabled while children exist.
    EXPECT_TRUE(automation::ChooseMenuItem(frame, 1, CM_CASCADECHILDREN));
    EXPECT_TRUE(automation::ChooseMenuItem(frame, 1, CM_CLOSECHILDREN));
    Pump();
    EXPECT_TRUE(client.Children().empty());
    EXPECT_FALSE(automation::ChooseMenuItem(frame, 1, CM_CLOSECHILDREN));
}

TEST(Mdi, CloseAllStopsWhenAChildRefusesAndAUsersCloseDeletesTheChild)
{
    Application application;
    application.InitInstance();
    TMDIClient& client = *application.frame->GetClientWindow();
    auto* keeps = new Picture(client, "unsaved", false);
    keeps->Create();
    auto* closes = new Picture(client, "saved");
    closes->Create();
    // One refusal keeps both children: "saved" would agree to close, yet it is still there
    // afterwards.
    EXPECT_FALSE(client.CloseChildren());
    EXPECT_EQ(client.Children().size(), 2u);

    // The handle is copied out first because closing deletes the object, so closes must not be
    // read after the click.
    const HWND window = closes->HWindow;
    automation::ClickClose(window);
    Pump();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(client.Children(), std::vector<TWindow*>{keeps});
}

}  // namespace
