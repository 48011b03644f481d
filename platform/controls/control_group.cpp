/*
 * Reads the siblings' stacking order to list a parent's controls, then widens from one control to
 * both edges of its WS_GROUP run.
 */
#include "platform/controls/control_group.h"

#include <algorithm>

#include "platform/controls/control_widget.h"

namespace platform::controls {

std::vector<HWND> ChildrenInOrder(HWND parent)
{
    std::vector<HWND> children;
    const HWND top = GetWindow(parent, GW_CHILD);
    for (HWND child = top ? GetWindow(top, GW_HWNDLAST) : HWND(); child; child = GetWindow(child, GW_HWNDPREV))
        children.push_back(child);
    return children;
}

std::vector<HWND> GroupOf(HWND control)
{
    const std::vector<HWND> children = ChildrenInOrder(GetParent(control));
    const auto at = std::find(children.begin(), children.end(), control);
    if (at == children.end())
        return {control};
    auto first = at;
    while (first != children.begin() && (StyleOf(*first) & WS_GROUP) == 0)
        --first;
    // Starting past the control keeps its own WS_GROUP from ending the group: with A and D marked
    // among A, B, C, D, asking for A or C gives A, B, C.
    auto last = at + 1;
    while (last != children.end() && (StyleOf(*last) & WS_GROUP) == 0)
        ++last;
    return std::vector<HWND>(first, last);
}

}  // namespace platform::controls
