// The message boxes among the boxes and dialogs the layer has recorded, in the order shown.
#pragma once

#include <vector>

#include "platform/user/automation.h"

namespace tolvarin::test {

inline std::vector<platform::user::automation::BoxShown> MessageBoxesShown()
{
    std::vector<platform::user::automation::BoxShown> boxes;
    for (const auto& box : platform::user::automation::BoxesShown())
        if (box.kind.ends_with("MessageBox"))
            boxes.push_back(box);
    return boxes;
}

}  // namespace tolvarin::test
