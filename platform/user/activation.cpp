// Activation of top-level windows as Windows does it: WM_ACTIVATE goes to the window that loses
// and then to the window that gains; when the active window is hidden or destroyed its owner, or
// else another visible top-level window, becomes active; a button press on a window of an
// inactive top-level window activates that one before the press is handled, and so does the
// focus set on a window of one that is enabled. The layer's own message boxes take the
// activation while they are shown, as a box window would.
#include <utility>

#include "platform/user/message_queue.h"
#include "platform/user/window_parts.h"
#include "platform/user/window_object.h"

namespace platform::user {

namespace {
HWND active;
}  // namespace

HWND TopLevelOf(HWND window)
{
    for (const Window* w = FindWindowObject(window); w != nullptr; w = FindWindowObject(w->parent))
        if (w->IsTopLevel())
            return w->handle;
    return nullptr;
}

namespace {

bool OwnedBy(const Window& w, HWND owner)
{
    for (const Window* o = &w; o != nullptr; o = FindWindowObject(TopLevelOf(o->owner)))
        if (o->handle == owner)
            return true;
    return false;
}

// A window that may take the activation from one that goes.
bool CanTakeActivation(HWND window, HWND going)
{
    const Window* w = FindWindowObject(window);
    return w != nullptr && w->IsTopLevel() && !w->destroying && w->enabled && (w->style & WS_VISIBLE) &&
           !OwnedBy(*w, going);
}

LPARAM ActivationLParam(HWND other, HWND window) { return MAKELPARAM(other.value, IsIconic(window) ? 1 : 0); }
}  // namespace

void ActiveWindowGoing(HWND window)
{
    if (window != active)
        return;
    HWND next = TopLevelOf(FindWindowObject(window)->owner);
    if (!CanTakeActivation(next, window)) {
        next = nullptr;
        const std::vector<HWND> all = AllWindows();
        for (auto it = all.rbegin(); it != all.rend() && !next; ++it)
            if (CanTakeActivation(*it, window))
                next = *it;
    }
    if (next) {
        SetActiveWindow(next);
        return;
    }
    active = nullptr;
    SendMessage(window, WM_ACTIVATE, WA_INACTIVE, ActivationLParam(nullptr, window));
    const HWND focus = GetFocus();
    if (focus == window || IsChild(window, focus))
        SetFocus(nullptr);
}

void ActivateTopLevelOf(HWND window)
{
    const HWND top = TopLevelOf(window);
    if (top && top != active && IsWindowEnabled(top))
        SetActiveWindow(top);
}

HWND DeactivateForBox()
{
    const HWND previous = std::exchange(active, HWND());
    if (!previous)
        return previous;
    SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, ActivationLParam(nullptr, previous));
    const HWND focus = GetFocus();
    if (focus == previous || IsChild(previous, focus))
        SetFocus(nullptr);
    return previous;
}

void ReactivateAfterBox(HWND window)
{
    if (!active && CanTakeActivation(window, nullptr))
        SetActiveWindow(window);
}

void ForgetActivation(HWND window)
{
    if (active == window)
        active = nullptr;
}

}  // namespace platform::user

namespace user = platform::user;

HWND GetActiveWindow() { return user::active; }

HWND SetActiveWindow(HWND window)
{
    const HWND previous = user::active;
    user::Window* w = user::FindWindowObject(window);
    if (w == nullptr || !w->IsTopLevel())
        return previous;
    if (window == previous) {
        // Already this program's active window; it still comes to the top of the screen, as
        // when another program asks it to show itself.
        if (!w->outer.isNull())
            w->outer->raise();
        return previous;
    }
    if (previous)
        SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, user::ActivationLParam(window, previous));
    user::active = window;
    if ((w = user::FindWindowObject(window)) != nullptr && !w->outer.isNull()) {
        w->outer->raise();
        w->outer->activateWindow();
    }
    SendMessage(window, WM_ACTIVATE, WA_ACTIVE, user::ActivationLParam(previous, window));
    return previous;
}
