/*
 * Maps the Qt widget that has the keyboard focus back to its window by comparing it with each
 * window record's client widget, and otherwise answers GetFocus().
 */
#include "platform/controls/focus.h"

#include <QApplication>

#include "platform/user/window_object.h"

namespace platform::controls {

HWND FocusedControl()
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return GetFocus();
    for (const HWND window : user::AllWindows()) {
        const user::Window* record = user::FindWindowObject(window);
        if (record != nullptr && record->client.data() == focus)
            return window;
    }
    return GetFocus();
}

}  // namespace platform::controls
