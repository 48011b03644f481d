#include "platform/user/input.h"
#include "platform/user/mdi_client.h"
#include "platform/user/menu_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

void WindowGoing(Window& window)
{
    const HWND handle = window.handle;
    if (GetCapture() == handle)
        ReleaseCapture();
    ForgetFocusAndActivation(handle);
    MdiWindowGoing(handle);
    ForgetMenusOf(handle);
    ReleaseWindowDCs(window);
}

}  // namespace platform::user
