/*
 * Turns Qt mouse and key events into messages posted to a window, and keeps the state that later
 * calls read back. Both posting functions first record the buttons and modifiers, so GetKeyState
 * answers from the last event handed in here. Mouse messages go to the capture window while it
 * exists, key messages to the window given. A key press also leaves its character under its window
 * and virtual key, where CharacterOfKey takes it out once.
 */
#include "platform/user/input_events.h"

#include <QGuiApplication>

#include <map>

#include "platform/host/qt_text.h"
#include "platform/rtl/int16.h"
#include "platform/user/input.h"
#include "platform/user/lock_keys.h"
#include "platform/user/posted_queue.h"
#include "platform/user/window_class.h"
#include "platform/user/window_object.h"

namespace platform::user {

namespace {
HWND capture;
// The buttons and modifier keys as the last input event had them: the state GetKeyState tells,
// as of the messages the program is handling rather than of the moment it asks.
bool input_seen = false;
Qt::MouseButtons input_buttons;
Qt::KeyboardModifiers input_modifiers;

// Both posting functions call this before any early return, so an event that posts no message
// still updates what GetKeyState tells.
void NoteInputState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    input_seen = true;
    input_buttons = buttons;
    input_modifiers = modifiers;
}
// The character of the last key press per window and virtual key, for TranslateMessage.
std::map<std::pair<WORD, WPARAM>, int> pending_characters;

UINT MouseMessage(const QMouseEvent& event, const Window& target)
{
    if (event.type() == QEvent::MouseMove)
        return WM_MOUSEMOVE;
    // Without CS_DBLCLKS in the window's class, the second press of a double click becomes a plain
    // button-down message.
    const bool double_click =
        event.type() == QEvent::MouseButtonDblClick && (target.window_class->record.style & CS_DBLCLKS);
    const bool release = event.type() == QEvent::MouseButtonRelease;
    switch (event.button()) {
    case Qt::LeftButton: return release ? WM_LBUTTONUP : double_click ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    case Qt::RightButton: return release ? WM_RBUTTONUP : double_click ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
    case Qt::MiddleButton: return release ? WM_MBUTTONUP : double_click ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
    // Any other button has no message here, and PostMouseEvent drops the event on WM_NULL.
    default: return WM_NULL;
    }
}

// The MDI child that holds the window (itself included), or null.
HWND MdiChildHolding(HWND window)
{
    // The walk starts at the window itself and climbs by parent until a handle finds no window.
    for (const Window* w = FindWindowObject(window); w != nullptr; w = FindWindowObject(w->parent))
        if (w->mdi_child)
            return w->handle;
    return nullptr;
}

// Ctrl+F4 and Ctrl+F6 in an MDI child are its system commands (when Qt's shortcut for them
// has not taken the key first); returns whether the key was one.
bool PostedAsMdiKey(HWND window, const QKeyEvent& event)
{
    // The modifiers must be exactly Ctrl: with Shift held as well, the key goes on as an ordinary
    // key message. A release is not matched either, so it is still posted as a key-up.
    if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::ControlModifier ||
        (event.key() != Qt::Key_F4 && event.key() != Qt::Key_F6))
        return false;
    const HWND child = MdiChildHolding(window);
    if (!child)
        return false;
    PostToQueue(child, WM_SYSCOMMAND, event.key() == Qt::Key_F4 ? SC_CLOSE : SC_NEXTWINDOW, 0);
    return true;
}

int VirtualKey(int qt_key)
{
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
        return qt_key;  // the letters and digits have the same codes
    // Both sets number the function keys in sequence, so the distance from F1 carries over: Key_F5
    // is 4 past Key_F1 and gives VK_F1 + 4.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return VK_F1 + (qt_key - Qt::Key_F1);
    // Some Qt keys share a code: Return and the keypad's Enter both give VK_RETURN, and Backtab,
    // which Qt reports for Shift+Tab, gives VK_TAB.
    static const std::map<int, int> keys = {
        {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
        {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},   {Qt::Key_Backspace, VK_BACK},
        {Qt::Key_Space, VK_SPACE},   {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
        {Qt::Key_End, VK_END},       {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP},         {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
        {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Shift, VK_SHIFT},
        {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},    {Qt::Key_Pause, VK_PAUSE},
        {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_NumLock, VK_NUMLOCK},
    };
    auto it = keys.find(qt_key);
    // 0 stands for a key without a virtual code; PostKeyEvent posts nothing for it.
    return it != keys.end() ? it->second : 0;
}
}  // namespace

WPARAM KeyStates(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM states = 0;
    if (buttons & Qt::LeftButton)
        states |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        states |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        states |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        states |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        states |= MK_CONTROL;
    return states;
}

void PostMouseEvent(HWND window, const QMouseEvent& event)
{
    NoteInputState(event.buttons(), event.modifiers());
    // A capture window that has since been destroyed is passed over, and the event goes to the
    // window it came from.
    const HWND target = capture && FindWindowObject(capture) != nullptr ? capture : window;
    const Window* w = FindWindowObject(target);
    if (w == nullptr || w->client.isNull())
        return;
    const UINT message = MouseMessage(event, *w);
    if (message == WM_NULL)
        return;
    // The position is taken from global coordinates because the target may be the capture window
    // rather than the widget under the mouse. It can then be negative or beyond the client's size.
    const QPoint p = w->client->mapFromGlobal(event.globalPosition().toPoint());
    // Each coordinate takes 16 bits, x in the low word and y in the high one; an x of -5 travels
    // as 0xFFFB.
    PostToQueue(target, message, KeyStates(event.buttons(), event.modifiers()),
                MAKELPARAM(WORD(rtl::Wrap16(p.x())), WORD(rtl::Wrap16(p.y()))));
}

void PostKeyEvent(HWND window, const QKeyEvent& event)
{
    // A key event carries no mouse buttons, so those of the last recorded event are kept; before
    // the first one, Qt is asked.
    NoteInputState(input_seen ? input_buttons : QGuiApplication::mouseButtons(), event.modifiers());
    const int key = VirtualKey(event.key());
    if (key == 0 || PostedAsMdiKey(window, event))
        return;
    const bool down = event.type() == QEvent::KeyPress;
    // The test for the Alt key itself is needed for its release, when the modifiers may no longer
    // include Alt.
    const bool system = (event.modifiers() & Qt::AltModifier) || key == VK_MENU;
    // The low word is a repeat count of 1 and bits 16 to 23 hold the scan code. With scan code
    // 0x1E and no Alt, a first press gives 0x001E0001 and the release 0xC01E0001.
    DWORD flags = 1 | (DWORD(event.nativeScanCode() & 0xFF) << 16);
    if (system)
        flags |= 1u << 29;
    // Bit 30 says the key was already down, which holds for auto-repeat and for a release.
    if (event.isAutoRepeat() || !down)
        flags |= 1u << 30;
    if (!down)
        flags |= 1u << 31;
    if (down) {
        const std::string typed = host::CodePageText(event.text());
        // Only text of exactly one byte in the code page counts as a character; otherwise 0
        // replaces what an earlier press left. The unsigned cast keeps high codes positive: byte
        // 0xE9 is stored as 233, not -23.
        pending_characters[{window.value, WPARAM(key)}] = typed.size() == 1 ? static_cast<unsigned char>(typed[0]) : 0;
    }
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    PostToQueue(window, message, WPARAM(key), LPARAM(flags));
}

int CharacterOfKey(HWND window, WPARAM virtual_key)
{
    auto it = pending_characters.find({window.value, virtual_key});
    if (it == pending_characters.end())
        return 0;
    const int character = it->second;
    // Erasing the entry makes a second call return 0 until the key is pressed again.
    pending_characters.erase(it);
    return character;
}

}  // namespace platform::user

HWND SetCapture(HWND window)
{
    const HWND previous = platform::user::capture;
    // A handle that finds no window clears the capture instead of being stored.
    platform::user::capture = platform::user::FindWindowObject(window) != nullptr ? window : HWND();
    return previous;
}

void ReleaseCapture() { platform::user::capture = nullptr; }

HWND GetCapture() { return platform::user::capture; }

std::int16_t GetKeyState(int virtual_key)
{
    using platform::user::input_seen;
    const Qt::MouseButtons buttons = input_seen ? platform::user::input_buttons : QGuiApplication::mouseButtons();
    const Qt::KeyboardModifiers modifiers =
        input_seen ? platform::user::input_modifiers : QGuiApplication::queryKeyboardModifiers();
    bool down = false;
    switch (virtual_key) {
    case VK_LBUTTON: down = buttons & Qt::LeftButton; break;
    case VK_RBUTTON: down = buttons & Qt::RightButton; break;
    case VK_MBUTTON: down = buttons & Qt::MiddleButton; break;
    case VK_SHIFT: down = modifiers & Qt::ShiftModifier; break;
    case VK_CONTROL: down = modifiers & Qt::ControlModifier; break;
    case VK_MENU: down = modifiers & Qt::AltModifier; break;
    default: break;
    }
    const std::int16_t toggled = platform::user::LockKeyOn(virtual_key) ? 1 : 0;
    // A key that is down makes the result negative and a lock that is on sets bit 0: Shift held
    // gives -128, Caps Lock on gives 1. Keys outside the switch count as up.
    return std::int16_t((down ? -128 : 0) | toggled);
}
