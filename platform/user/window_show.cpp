
/*
 * Shows, hides, minimises and maximises windows, keeping the Qt widget and the record's style bits
 * in step. ShowWindow reduces the show state to a ShowState, tells the program by WM_SHOWWINDOW
 * when visibility changes, applies the state to Qt, updates WS_VISIBLE, WS_MINIMIZE and
 * WS_MAXIMIZE, and last settles geometry and activation. The three queries at the end read those
 * bits and not the widget.
 */
#include "platform/user/message_queue.h"
#include "platform/user/paint_internal.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
enum class ShowState { Hidden, Normal, Maximized, Minimized, Unchanged };

ShowState StateFor(int show_state)
{
    switch (show_state) {
    case SW_HIDE: return ShowState::Hidden;
    case SW_SHOWNORMAL:
    case SW_RESTORE: return ShowState::Normal;
    case SW_SHOWMAXIMIZED: return ShowState::Maximized;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: return ShowState::Minimized;
    default: return ShowState::Unchanged;  // SW_SHOW, SW_SHOWNA, SW_SHOWNOACTIVATE
    }
}

// Takes the raw show state, because SW_SHOW and SW_SHOWNA become the same ShowState yet only
// SW_SHOW activates.
bool Activates(int show_state)
{
    return show_state != SW_HIDE && show_state != SW_SHOWNA && show_state != SW_SHOWNOACTIVATE &&
           show_state != SW_SHOWMINNOACTIVE && show_state != SW_MINIMIZE;
}

void ApplyToQt(Window& w, ShowState state)
{
    QWidget& outer = *w.outer;
    const bool framed = w.IsTopLevel() || w.mdi_child;
    switch (state) {
    case ShowState::Hidden: outer.hide(); return;
    case ShowState::Normal:
        if (!framed) {
            outer.show();
            return;
        }
        outer.showNormal();
        // restore_rect stays invalid until it is first saved on leaving the normal state, so a
        // first normal show leaves the geometry alone.
        if (w.IsTopLevel() && w.restore_rect.isValid())
            SetOuterRect(w, w.restore_rect);
        return;
    case ShowState::Maximized:
        // The window system may take its time to maximise; the layer places the window at once.
        if (w.IsTopLevel())
            SetOuterRect(w, ScreenRect());
        outer.showMaximized();
        return;
    case ShowState::Minimized: outer.showMinimized(); return;
    case ShowState::Unchanged: outer.show(); return;
    }
}
}  // namespace

}  // namespace platform::user

namespace user = platform::user;

BOOL ShowWindow(HWND window, int show_state)
{
    user::Window* w = user::FindWindowObject(window);
    if (w == nullptr || w->outer.isNull())
        return FALSE;
    const bool was_visible = w->style & WS_VISIBLE;
    user::ShowState state = user::StateFor(show_state);
    // Hiding keeps the maximise and minimise bits, so SW_SHOWMAXIMIZED, SW_HIDE, SW_SHOW ends
    // maximised again.
    if (state == user::ShowState::Unchanged)
        state = w->style & WS_MAXIMIZE   ? user::ShowState::Maximized
                : w->style & WS_MINIMIZE ? user::ShowState::Minimized
                                         : user::ShowState::Unchanged;
    const bool visible = state != user::ShowState::Hidden;
    if (visible != was_visible)
        SendMessage(window, WM_SHOWWINDOW, visible ? 1 : 0, 0);
    // The program may destroy the window while handling the message, so the pointer from before
    // the call cannot be relied on.
    if ((w = user::FindWindowObject(window)) == nullptr)
        return FALSE;
    const bool leaves_normal = state == user::ShowState::Maximized || state == user::ShowState::Minimized;
    // Must come before Qt changes the geometry. Going from maximised to minimised saves nothing,
    // so the normal rectangle is not overwritten by the full-screen one.
    if (leaves_normal && !(w->style & (WS_MAXIMIZE | WS_MINIMIZE)))
        w->restore_rect = user::OuterRect(*w);
    {
        // Lives to the end of the block, so it spans both calls below.
        user::LayerGeometryChange change;
        user::ApplyToQt(*w, state);
        user::LayOut(*w);
    }
    if (visible) {
        w->style |= WS_VISIBLE;
        if (state == user::ShowState::Maximized || state == user::ShowState::Normal)
            w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
        if (state == user::ShowState::Maximized)
            w->style |= WS_MAXIMIZE;
        // Clearing the other bit keeps at most one of the two set after a change of state.
        if (state == user::ShowState::Minimized)
            w->style = (w->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
    } else {
        w->style &= ~WS_VISIBLE;
    }
    if (visible && !was_visible)
        user::Invalidate(*w, user::WholeClient(*w), true);
    user::SyncGeometry(*w, true);
    // Only top-level windows take part in activation. SW_SHOWNA matches neither branch, so the
    // active window stays as it is.
    if (w->IsTopLevel() && user::Activates(show_state) && IsWindow(window))
        SetActiveWindow(window);
    else if (w->IsTopLevel() && !visible)
        user::ActiveWindowGoing(window);
    return was_visible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window)
{
    // Each window up to the top level must carry WS_VISIBLE: a visible button in a hidden dialog
    // gives FALSE. Owners are not asked.
    for (const user::Window* w = user::FindWindowObject(window); w != nullptr; w = user::FindWindowObject(w->parent)) {
        if (!(w->style & WS_VISIBLE))
            return FALSE;
        if (w->IsTopLevel())
            return TRUE;
    }
    return FALSE;
}

BOOL IsIconic(HWND window)
{
    const user::Window* w = user::FindWindowObject(window);
    // Still TRUE for a window hidden while minimised, since hiding leaves this bit set.
    return w != nullptr && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND window)
{
    const user::Window* w = user::FindWindowObject(window);
    return w != nullptr && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}
