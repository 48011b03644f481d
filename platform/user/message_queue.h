// The program's one message queue. PostMessage appends to it, SendMessage calls the window
// procedure at once. GetMessage and PeekMessage take, in this order: posted messages (input that
// Qt has delivered meanwhile becomes posted messages too), WM_QUIT once PostQuitMessage asked for
// it, then WM_PAINT for a window with an invalid region. PeekMessage never blocks; GetMessage
// waits for the next message and returns 0 for WM_QUIT. A user's click on a window's close
// button arrives as a posted WM_SYSCOMMAND with SC_CLOSE, so only a WM_CLOSE that the program
// posts itself is ever taken from the queue.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/user/window_messages.h"

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
inline constexpr UINT PM_NOYIELD = 0x0002;

// A null window posts a message to the queue without a window (dispatched to nobody). A window
// of another program found by FindWindow receives the message number with both parameters 0.
BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The filter arguments limit what is taken: messages of the window (and its children) and
// message numbers from first to last; 0 for both takes everything.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
// Waits until the queue holds something.
void WaitMessage();

// Posts WM_CHAR for a WM_KEYDOWN of a key that produces a character; returns whether it did.
BOOL TranslateMessage(const MSG* msg);
// Calls the window procedure of the message's window; a WM_PAINT is answered by the default
// processing when the procedure leaves the region invalid.
LRESULT DispatchMessage(const MSG* msg);
// WM_QUIT with the exit code is taken once the posted messages before it are gone.
void PostQuitMessage(int exit_code);

// Time (milliseconds since start) of the last message taken.
LONG GetMessageTime();
