// The toggle state of Caps Lock and Num Lock: Qt reports no lock state, so the layer reads the
// keyboard indicators of the X server Qt is connected to. On any other display they are off.
#include "platform/user/lock_keys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

#include "platform/user/input.h"

namespace platform::user {

bool LockKeyOn(int virtual_key)
{
    if (virtual_key != VK_CAPITAL && virtual_key != VK_NUMLOCK)
        return false;
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return false;
    static const Atom caps_lock = XInternAtom(display, "Caps Lock", False);
    static const Atom num_lock = XInternAtom(display, "Num Lock", False);
    Bool on = False;
    if (!XkbGetNamedIndicator(display, virtual_key == VK_CAPITAL ? caps_lock : num_lock, nullptr, &on, nullptr,
                              nullptr))
        return false;
    return on != False;
}

}  // namespace platform::user
