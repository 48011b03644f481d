// Private: Qt input events of a window's client widget turned into posted messages: mouse
// messages with key states, going to the capture window when there is one; keys as virtual key
// codes with the character they produce kept for TranslateMessage.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/base/wintypes.h"

namespace platform::user {

void PostMouseEvent(HWND window, const QMouseEvent& event);
void PostKeyEvent(HWND window, const QKeyEvent& event);
// The character a WM_KEYDOWN just posted for this key produces (0 for none).
int CharacterOfKey(HWND window, WPARAM virtual_key);
// Key states of the mouse messages (MK_*) for Qt's buttons and modifiers.
WPARAM KeyStates(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

}  // namespace platform::user
