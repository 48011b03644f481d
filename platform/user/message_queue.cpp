/*
 * Merges three sources into one stream of messages: the posted deque, a pending quit flag, and the
 * windows that have an invalid region. GetMessage, PeekMessage and WaitMessage go through Take,
 * which gets a message from TakeMessage and then does the side work of taking it: activation and
 * the choice of cursor. Qt's event processing runs inside these calls, which is how input reaches
 * the deque while a program loops. WM_QUIT and WM_PAINT have no entry in the deque here; they are
 * made up at the moment of asking, from state that PostQuitMessage and the paint code keep.
 */
#include "platform/user/message_queue.h"

#include <QCoreApplication>
#include <QCursor>

#include <chrono>
#include <deque>

#include "platform/kernel/startup_signal.h"
#include "platform/rtl/int16.h"
#include "platform/user/paint.h"
#include "platform/user/paint_internal.h"
#include "platform/user/posted_queue.h"
#include "platform/user/cursor.h"
#include "platform/user/input_events.h"
#include "platform/user/other_programs.h"
#include "platform/user/user_layer.h"
#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
std::deque<MSG> posted;
bool quit_pending = false;
int quit_code = 0;
MSG last_taken;

POINT CursorPoint()
{
    const QPoint p = QCursor::pos();
    return POINT{rtl::Wrap16(p.x()), rtl::Wrap16(p.y())};
}

// With first and last both 0 every number passes; otherwise both ends are included.
bool InRange(UINT message, UINT first, UINT last) { return (first == 0 && last == 0) || (message >= first && message <= last); }

bool ForWindow(HWND message_window, HWND filter)
{
    return !filter || message_window == filter || IsChild(filter, message_window);
}

// Takes the next message by the queue's order, or returns false when there is none. Qt's events
// run when the queue holds nothing for the taker, and at least every few milliseconds, so that
// a program that keeps posting to itself still sees input and paints.
bool TakeMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    static DWORD events_run_at = 0;
    constexpr DWORD kEventInterval = 10;
    // The difference is unsigned, so it stays right when LayerTime wraps past zero.
    if (LayerTime() - events_run_at >= kEventInterval) {
        events_run_at = LayerTime();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Qt's events run between the two scans, never during one: they may append to posted, which
    // would invalidate the iterator. The second scan picks up what they brought.
    for (int round = 0; round < 2; ++round) {
        for (auto it = posted.begin(); it != posted.end(); ++it) {
            if (!InRange(it->message, first, last) || !ForWindow(it->hwnd, filter))
                continue;
            *msg = *it;
            if (remove)
                posted.erase(it);
            return true;
        }
        if (round == 0) {
            events_run_at = LayerTime();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    // The number range applies to WM_QUIT but the window filter does not, so a loop that takes the
    // messages of a single window still sees it.
    if (quit_pending && InRange(WM_QUIT, first, last)) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = WPARAM(quit_code);
        msg->time = LayerTime();
        msg->pt = CursorPoint();
        if (remove)
            quit_pending = false;
        return true;
    }
    // Nothing is removed for a WM_PAINT, even with remove set: it is offered again until
    // BeginPaint or ValidateRect empties the window's invalid region.
    if (InRange(WM_PAINT, first, last)) {
        if (const HWND invalid = WindowNeedingPaint(filter)) {
            *msg = MSG{};
            msg->hwnd = invalid;
            msg->message = WM_PAINT;
            msg->time = LayerTime();
            msg->pt = CursorPoint();
            return true;
        }
    }
    return false;
}

bool Take(MSG* msg, HWND filter, UINT first, UINT last, bool remove)
{
    static bool first_request = true;
    if (first_request) {
        first_request = false;
        EnsureUserLayer();
        kernel::SignalStarter();  // a WinExec waiting for this program returns now
    }
    MSG taken;
    if (!TakeMessage(&taken, filter, first, last, remove))
        return false;
    // A look without removal counts too, so GetMessageTime also follows PeekMessage with
    // PM_NOREMOVE.
    last_taken = taken;
    // A mouse message lets its window choose the cursor first.
    const bool button_down = taken.message == WM_LBUTTONDOWN || taken.message == WM_RBUTTONDOWN ||
                             taken.message == WM_MBUTTONDOWN;
    // Tied to removal, or a message first peeked at and then taken would activate its window
    // twice.
    if (remove && button_down)
        ActivateTopLevelOf(taken.hwnd);
    if (remove && taken.message >= WM_MOUSEMOVE && taken.message <= WM_MBUTTONDBLCLK && FindWindowObject(taken.hwnd))
        Deliver(taken.hwnd, WM_SETCURSOR, taken.hwnd.value, MAKELPARAM(HTCLIENT, WORD(taken.message)));
    if (msg != nullptr)
        *msg = taken;
    return true;
}

}  // namespace

DWORD LayerTime()
{
    using namespace std::chrono;
    // Time counts from the first call; as 32-bit milliseconds it wraps after about 49.7 days.
    static const steady_clock::time_point start = steady_clock::now();
    return DWORD(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void PostToQueue(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wparam;
    msg.lParam = lparam;
    msg.time = LayerTime();
    msg.pt = CursorPoint();
    posted.push_back(msg);
}

void DropMessagesOf(HWND window)
{
    std::erase_if(posted, [window](const MSG& m) { return m.hwnd == window; });
}

}  // namespace platform::user

namespace user = platform::user;

BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (user::IsRemoteWindow(window))
        return user::PostToRemoteWindow(window, message);
    // A null window passes this test: its message is queued, and DispatchMessage later returns 0
    // for it.
    if (window && user::FindWindowObject(window) == nullptr)
        return FALSE;
    user::PostToQueue(window, message, wparam, lparam);
    return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return user::Deliver(window, message, wparam, lparam);
}

BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last)
{
    // A local copy, because the return value needs the message number even when msg is null.
    MSG taken;
    while (!user::Take(&taken, window, first, last, true))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (msg != nullptr)
        *msg = taken;
    return taken.message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove)
{
    return user::Take(msg, window, first, last, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

void WaitMessage()
{
    // Nothing is removed, so the message that ends the wait is still there for the next
    // GetMessage.
    while (!user::Take(nullptr, nullptr, 0, 0, false))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

BOOL TranslateMessage(const MSG* msg)
{
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    const int character = user::CharacterOfKey(msg->hwnd, msg->wParam);
    if (character == 0)
        return FALSE;
    // The character comes next, before the input that followed the key.
    MSG character_message = *msg;
    character_message.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    character_message.wParam = WPARAM(character);
    user::posted.push_front(character_message);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (msg == nullptr || !msg->hwnd)
        return 0;
    const LRESULT result = user::Deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    if (msg->message == WM_PAINT)
        ValidateRect(msg->hwnd, nullptr);  // a procedure that left it invalid would be asked forever
    return result;
}

void PostQuitMessage(int exit_code)
{
    // This is a flag, not a queue entry: two calls before it is taken give one WM_QUIT with the
    // later code, and messages posted after the call are still taken ahead of it.
    user::quit_pending = true;
    user::quit_code = exit_code;
}

LONG GetMessageTime() { return LONG(user::last_taken.time); }
