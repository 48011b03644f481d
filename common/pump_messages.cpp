/*
 * Both entry points share one loop that drains the queue and checks each message for a stop
 * request after dispatching it.
 */
#include "common/pump_messages.h"

#include "common/messages.h"
#include "platform/dialog/dialog.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_messages.h"

namespace {

constexpr UINT kFirstKeyMessage = WM_KEYDOWN;
constexpr UINT kLastKeyMessage = 0x0108;

bool IsKeyFor(const MSG& msg, HWND key_window)
{
    // A null key_window matches nothing, so PumpMessages offers every message to the dialog
    // handling.
    return key_window && msg.hwnd == key_window && msg.message >= kFirstKeyMessage &&
           msg.message <= kLastKeyMessage;
}

std::int16_t Pump(HWND window, HWND key_window)
{
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        // A message that IsDialogMessage has processed must not be translated or dispatched again.
        if (IsKeyFor(msg, key_window) || !IsDialogMessage(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (msg.message == WM_QUIT) {
            // PeekMessage has removed the WM_QUIT, so it is posted anew with its exit code.
            PostQuitMessage(static_cast<std::int16_t>(msg.wParam));
            return -1;
        }
        if (msg.message == WM_CANCELWORK || msg.message == WM_CLOSE)
            return -1;
    }
    return 0;
}

}  // namespace

std::int16_t PumpMessages(HWND window)
{
    return Pump(window, HWND());
}

std::int16_t PumpMessagesWithKeysTo(HWND window, HWND key_window)
{
    return Pump(window, key_window);
}
