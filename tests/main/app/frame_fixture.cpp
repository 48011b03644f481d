/*
 * Starts the application for a test and gives the tests ways to read its windows. SetUp creates
 * the application and its frame, then empties the message queue, so tests begin with the startup
 * messages handled. The remaining helpers turn handles into plain values or send the frame a
 * status message.
 */
#include "tests/main/app/frame_fixture.h"

#include <cstring>
#include <string>

#include "common/status_message.h"
#include "platform/owl/control.h"
#include "platform/resource/module_resources.h"

#include "platform/user/menu.h"
#include "platform/user/message_queue.h"

namespace tolvarin::test {

// WM_QUIT is noted but not dispatched, and the loop goes on, so messages queued behind it are
// still handled.
bool PumpAllSawQuit()
{
    bool quit = false;
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quit = true;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return quit;
}

HWND ControlOf(const TTolvarinWnd& frame, int id)
{
    return GetDlgItem(frame.HWindow, id);
}

RECT PlaceOf(HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    POINT origin{rect.left, rect.top};
    ScreenToClient(GetParent(control), &origin);
    // Moves the screen rectangle into the parent's client area: with origin.x 10 and screen edges
    // 110 and 150, the right edge is 50.
    return {origin.x, origin.y, static_cast<std::int16_t>(origin.x + rect.right - rect.left),
            static_cast<std::int16_t>(origin.y + rect.bottom - rect.top)};
}

std::string TextOf(HWND control)
{
    char text[128] = {};
    GetWindowText(control, text, sizeof text);
    return text;
}

bool Grayed(HMENU menu, UINT item, UINT by)
{
    const int state = GetMenuState(menu, item, by);
    // A missing item gives -1, which has the MF_GRAYED bit set, so it must be ruled out first.
    return state != -1 && (state & MF_GRAYED) != 0;
}

void FrameTest::SetUp()
{
    ASSERT_TRUE(StartLikeTheProgram());
    application = std::make_unique<TTolvarinApp>("Tolvarin 3.5", platform::resource::ProgramInstance(), HINSTANCE(),
                                                  "", SW_SHOWNORMAL);
    application->InitInstance();
    frame = static_cast<TTolvarinWnd*>(application->MainWindow);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->HWindow);
    PumpAllSawQuit();
}

void FrameTest::Status(WPARAM code, std::int32_t current, std::int32_t total, std::int16_t cancellable,
                       const char* text)
{
    StatusMsgRec record;
    std::strncpy(record.text, text, sizeof record.text - 1);
    record.current = current;
    record.total = total;
    record.cancellable = cancellable;
    // SendMessage waits for the frame's answer, so the pointer to the local record stays valid
    // throughout.
    EXPECT_EQ(SendMessage(frame->HWindow, WM_STATUSMSG, code, reinterpret_cast<LPARAM>(&record)), 0);
}

bool FrameTest::Busy() const
{
    return Grayed(frame->Menu, 0, MF_BYPOSITION);
}

bool FrameTest::StopEnabled() const
{
    return IsWindowEnabled(frame->StopButton->HWindow);
}

}  // namespace tolvarin::test
