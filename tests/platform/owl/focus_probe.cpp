// A program for the focus test on a real X server: a decorated frame with a tool bar and a client
// window. The client names in the frame's title each key that reaches it, with the lock keys'
// states (Return: "Return caps 0 num 0"); the key M shows a message box first.
#include <cstdio>

#include "platform/owl/application.h"
#include "platform/owl/control_bar.h"
#include "platform/owl/decorated_frame.h"
#include "platform/kernel/program_entry.h"
#include "platform/owl/window_events.h"
#include "platform/user/input.h"
#include "platform/user/message_box.h"

namespace {

class Client : public TWindow {
public:
    Client() : TWindow(nullptr, "Client") {}
    void EvKeyDown(UINT key, UINT, UINT)
    {
        if (key == 'M')
            ::MessageBox(HWindow, "Probe", "Note", MB_OK);
        char title[80];
        std::snprintf(title, sizeof title, "Focus Probe: %s caps %d num %d",
                      key == VK_RETURN ? "Return" : key == VK_ESCAPE ? "Escape" : "other", GetKeyState(VK_CAPITAL) & 1,
                      GetKeyState(VK_NUMLOCK) & 1);
        ::SetWindowText(Parent->HWindow, title);
    }
    static const TResponseTable<Client> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<Client> Client::Responses{&TWindow::Responses, {
    owl::OnKeyDown(&Client::EvKeyDown),
}};

class Probe : public TApplication {
public:
    Probe() : TApplication("Focus Probe") {}
    void InitMainWindow() override
    {
        auto* frame = new TDecoratedFrame(nullptr, "Focus Probe", new Client, true);
        auto* bar = new TControlBar(frame);
        bar->Insert(*new TSeparatorGadget(200));
        frame->Insert(*bar, TDecoratedFrame::Top);
        frame->Attr.X = frame->Attr.Y = 0;
        frame->Attr.W = 400;
        frame->Attr.H = 300;
        SetMainWindow(frame);
    }
};

}  // namespace

int OwlMain(int, char*[])
{
    Probe probe;
    return probe.Run();
}
