#include "common/pump_messages.h"

#include "common/messages.h"
#include "platform/dialog/dialog.h"
#include "platform/user/message_queue.h"

std::int16_t PumpMessages(HWND window)
{
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        if (!IsDialogMessage(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<std::int16_t>(msg.wParam));
            return -1;
        }
        if (msg.message == WM_CANCELWORK || msg.message == WM_CLOSE)
            return -1;
    }
    return 0;
}
