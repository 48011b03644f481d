// Private: the order and groups of a parent's controls. A new child window goes on top of its
// siblings, so creation order (a dialog's template order) is the siblings from the bottom up.
// A group starts at a control with WS_GROUP (or at the first control) and runs to the next
// control with WS_GROUP.
#pragma once

#include <vector>

#include "platform/base/wintypes.h"

namespace platform::controls {

// The parent's child windows in creation order.
std::vector<HWND> ChildrenInOrder(HWND parent);
// The controls of the control's group, the control included.
std::vector<HWND> GroupOf(HWND control);

}  // namespace platform::controls
