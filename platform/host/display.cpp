#include "platform/host/display.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace platform::host {

namespace {
bool offscreen = false;

// Whether Qt would show the windows on X11: no other platform was chosen in its variable.
bool GoesToX11()
{
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    return chosen == nullptr || *chosen == '\0' || std::string_view(chosen).starts_with("xcb");
}
}  // namespace

void UseOffscreenDisplay() { offscreen = true; }

bool OffscreenDisplayChosen() { return offscreen; }

std::optional<std::string> DisplayProblem()
{
    if (offscreen || !GoesToX11())
        return std::nullopt;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        return "needs an X11 display, and DISPLAY is not set";
    Display* display = XOpenDisplay(name);
    if (display == nullptr)
        return std::string("needs an X11 display, and the display \"") + name + "\" cannot be opened";
    XCloseDisplay(display);
    return std::nullopt;
}

}  // namespace platform::host
