/*
 * Supplies the default handling behind an MDI frame and its child windows. Frame commands that
 * fall in the window list's id range become activation requests to the client, and child messages
 * about closing, activating or cycling are likewise sent to the client, the child's parent. The
 * keyboard helper feeds the same path by posting system commands to the active child.
 */
#include "platform/user/input.h"
#include "platform/user/mdi.h"
#include "platform/user/mdi_client.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "platform/user/window_parts.h"

namespace user = platform::user;

LRESULT DefFrameProc(HWND frame, HWND mdi_client, UINT message, WPARAM wparam, LPARAM lparam)
{
    user::MdiClientState* state = user::FindMdiClient(mdi_client);
    if (state != nullptr) {
        switch (message) {
        case WM_COMMAND: {
            const UINT id = wparam;
            // The ids run parallel to the children vector: with first_child_id 500 and three
            // children, 501 activates children[1] and 503 is out of range.
            if (id >= state->first_child_id && id < state->first_child_id + state->children.size()) {
                SendMessage(mdi_client, WM_MDIACTIVATE, state->children[id - state->first_child_id].value, 0);
                return 0;
            }
            if (id >= 0xF000 && state->active)  // a system command of the maximised child
                return SendMessage(state->active, WM_SYSCOMMAND, wparam, lparam);
            return 0;
        }
        case WM_SIZE: {
            RECT client;
            GetClientRect(frame, &client);
            MoveWindow(mdi_client, 0, 0, client.right, client.bottom, TRUE);
            return 0;
        }
        case WM_SETFOCUS: SetFocus(mdi_client); return 0;
        default: break;
        }
    }
    return DefWindowProc(frame, message, wparam, lparam);
}

BOOL TranslateMDISysAccel(HWND mdi_client, const MSG* msg)
{
    const user::MdiClientState* state = user::FindMdiClient(mdi_client);
    // A negative key state means Ctrl is held down, so zero or more rules the shortcut out.
    if (state == nullptr || msg == nullptr || msg->message != WM_KEYDOWN || !state->active ||
        GetKeyState(VK_CONTROL) >= 0)
        return FALSE;
    // Ctrl+F4 closes the active child and Ctrl+F6 moves to the next one.
    const WPARAM command = msg->wParam == VK_F1 + 3 ? SC_CLOSE : msg->wParam == VK_F1 + 5 ? SC_NEXTWINDOW : 0;
    if (command == 0)
        return FALSE;
    PostMessage(state->active, WM_SYSCOMMAND, command, 0);
    return TRUE;
}

LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wparam, LPARAM lparam)
{
    const HWND client = GetParent(child);
    switch (message) {
    case WM_CLOSE: SendMessage(client, WM_MDIDESTROY, child.value, 0); return 0;
    case WM_CHILDACTIVATE: SendMessage(client, WM_MDIACTIVATE, child.value, 0); return 0;
    case WM_ACTIVATE:  // a child told to become active becomes the client's active child
        if (LOWORD(wparam) != WA_INACTIVE)
            SendMessage(client, WM_MDIACTIVATE, child.value, 0);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are masked off before the comparison.
        if ((wparam & 0xFFF0) == SC_NEXTWINDOW) {
            SendMessage(client, WM_MDINEXT, child.value, 0);
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProc(child, message, wparam, lparam);
}
