/*
 * Answers which windows are a window's parent, owner, siblings or controls, and moves a child to
 * another parent. The parent link lives in two places that must agree: the parent handle in the
 * child's record and the children list in the parent's. GetWindow walks such a list from the top
 * down, while GetDlgItem searches it from the bottom up.
 */
#include <algorithm>

#include "platform/user/window_geometry.h"
#include "platform/user/window_object.h"

namespace user = platform::user;

namespace platform::user {
namespace {
// The window and its siblings, top first: the parent's children, or the top-level windows
// (newest on top).
std::vector<HWND> Siblings(const Window& w)
{
    if (const Window* parent = FindWindowObject(w.parent))
        return parent->children;
    std::vector<HWND> top_level;
    // The handles come in rising order, so inserting at the front turns 0x0100, 0x0102 into
    // 0x0102, 0x0100.
    for (HWND h : AllWindows())
        if (FindWindowObject(h)->IsTopLevel())
            top_level.insert(top_level.begin(), h);
    return top_level;
}
}  // namespace
}  // namespace platform::user

HWND GetParent(HWND window)
{
    const user::Window* w = user::FindWindowObject(window);
    if (w == nullptr)
        return nullptr;
    return w->IsTopLevel() ? w->owner : w->parent;
}

HWND SetParent(HWND child, HWND new_parent)
{
    user::Window* w = user::FindWindowObject(child);
    user::Window* parent = user::FindWindowObject(new_parent);
    if (w == nullptr || parent == nullptr || w->IsTopLevel() || w->mdi_child || parent->client.isNull())
        return nullptr;
    const HWND previous = w->parent;
    // Taken off the old list before joining the new one, so naming the same parent again leaves no
    // duplicate, only a child on top.
    if (user::Window* old = user::FindWindowObject(previous))
        std::erase(old->children, child);
    parent->children.insert(parent->children.begin(), child);
    w->parent = new_parent;
    // Qt's setParent moves the widget to (0, 0) and hides it, so the rectangle is saved here and a
    // visible child is shown again below.
    const QRect rect = w->outer->geometry();
    w->outer->setParent(parent->client);
    w->outer->setGeometry(rect);
    if (w->style & WS_VISIBLE)
        w->outer->show();
    return previous;
}

HWND GetWindow(HWND window, UINT relation)
{
    const user::Window* w = user::FindWindowObject(window);
    if (w == nullptr)
        return nullptr;
    if (relation == GW_CHILD)
        return w->children.empty() ? HWND() : w->children.front();
    if (relation == GW_OWNER)
        return w->owner;
    const std::vector<HWND> siblings = user::Siblings(*w);
    const auto at = std::find(siblings.begin(), siblings.end(), window);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    // In a list A, B, C, the window after B is C, and after C comes the zero handle.
    case GW_HWNDNEXT: return at + 1 < siblings.end() ? *(at + 1) : HWND();
    case GW_HWNDPREV: return at != siblings.begin() ? *(at - 1) : HWND();
    default: return nullptr;
    }
}


BOOL IsChild(HWND parent, HWND window)
{
    // Climbs through any depth and stops at a top-level window, so ownership does not count. A
    // window is not its own child.
    for (const user::Window* w = user::FindWindowObject(window); w != nullptr && !w->IsTopLevel();
         w = user::FindWindowObject(w->parent))
        if (w->parent == parent)
            return TRUE;
    return FALSE;
}

int GetDlgCtrlID(HWND window)
{
    const user::Window* w = user::FindWindowObject(window);
    return w != nullptr ? w->id : 0;
}

HWND GetDlgItem(HWND parent, int id)
{
    const user::Window* w = user::FindWindowObject(parent);
    if (w == nullptr)
        return nullptr;
    // The first child created with the id wins: children are kept top first, and new ones on top.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
        if (user::FindWindowObject(*it)->id == WORD(id))
            return *it;
    return nullptr;
}
