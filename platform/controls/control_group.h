// Private: the groups of a parent's controls. A group starts at a control with WS_GROUP (or at
// the first control) and runs to the next control with WS_GROUP, in creation order.
#pragma once

#include <vector>

#include "platform/base/wintypes.h"

namespace platform::controls {

// The parent's child windows in creation order.
std::vector<HWND> ChildrenInOrder(HWND parent);
// The controls of the control's group, the control included.
std::vector<HWND> GroupOf(HWND control);

}  // namespace platform::controls
