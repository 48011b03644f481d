/*
 * Runs a whole application loop from start to quit and checks when command enabling touches a
 * tool-bar button. InitInstance posts kPlay to the frame; its handler disables the button, posts
 * kStep and drains the queue itself. The application's IdleAction records the button's state after
 * each idle pass and posts the quit message once the play is over. The test then reads the flags,
 * the step count and the recorded states.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/owl/application.h"
#include "platform/owl/command_enabler.h"
#include "platform/owl/control_bar.h"
#include "platform/owl/decorated_frame.h"
#include "platform/user/message_queue.h"

namespace {

constexpr UINT kPlay = WM_USER + 1, kStep = WM_USER + 2;

// A player whose Play disables its own button and then pumps, as a play loop does.
class Frame : public TDecoratedFrame {
public:
    Frame() : TDecoratedFrame(nullptr, "Loop Test", new TWindow(nullptr, "Movie"))
    {
        bar = new TControlBar(this);
        bar->Insert(*new TButtonGadget(1256, 1256));
        Insert(*bar, Top);
    }
    LRESULT EvPlay(WPARAM, LPARAM)
    {
        // The application handles command 1256, so an idle pass would enable this button again.
        // That it is still disabled after the pump shows that no such pass ran in between.
        bar->GadgetWithId(1256)->SetEnabled(false);
        PostMessage(kStep);
        MSG msg;
        // An empty HWND takes messages for any window, and the loop ends when the queue is empty.
        // kStep is already queued, so steps is 1 before played is set.
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        held_while_pumping = !bar->GadgetWithId(1256)->GetEnabled();
        played = true;
        return 0;
    }
    LRESULT EvStep(WPARAM, LPARAM)
    {
        ++steps;
        return 0;
    }
    static const TResponseTable<Frame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    TControlBar* bar;
    bool played = false;
    bool held_while_pumping = false;
    int steps = 0;
};
const TResponseTable<Frame> Frame::Responses{&TDecoratedFrame::Responses, {
    owl::OnMessage(kPlay, &Frame::EvPlay),
    owl::OnMessage(kStep, &Frame::EvStep),
}};

class Application : public TApplication {
public:
    Application() : TApplication("Loop Test") {}
    void InitMainWindow() override { SetMainWindow(frame = new Frame); }
    void InitInstance() override
    {
        TApplication::InitInstance();
        // Posted, not sent, so the play starts from the loop in Run. The base call has to come
        // first, because frame is null until InitMainWindow has run.
        frame->PostMessage(kPlay);
    }
    bool IdleAction(long idle_count) override
    {
        // The base call does the enabling, so the state recorded below is the one it leaves.
        const bool more = TApplication::IdleAction(idle_count);
        enabled_at_idle.push_back(frame->bar->GadgetWithId(1256)->GetEnabled());
        if (frame->played)
            PostQuitMessage(5);
        return more;
    }
    // Empty on purpose of the table entry: having a handler is what lets the idle enabling turn
    // button 1256 on.
    void CmPlay() {}
    static const TResponseTable<Application> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    Frame* frame = nullptr;
    std::vector<bool> enabled_at_idle;
};
const TResponseTable<Application> Application::Responses{&TEventHandler::Responses, {
    owl::OnCommand(1256, &Application::CmPlay),
}};

TEST(TApplication, TheLoopEnablesAtIdleNeverInsideAPumpAndEndsWithTheQuitCode)
{
    Application application;
    EXPECT_EQ(application.Run(), 5);
    EXPECT_EQ(application.Status, 5);
    EXPECT_TRUE(application.frame->played);
    EXPECT_EQ(application.frame->steps, 1);
    EXPECT_TRUE(application.frame->held_while_pumping);
    ASSERT_FALSE(application.enabled_at_idle.empty());
    EXPECT_TRUE(application.enabled_at_idle.back());  // the idle enabling applies again after it
}

}  // namespace
