#include "tests/main/app/frame_fixture.h"

#include <string>

#include "platform/user/menu.h"
#include "platform/user/message_queue.h"

namespace tolvarin::test {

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
    return state != -1 && (state & MF_GRAYED) != 0;
}

}  // namespace tolvarin::test
