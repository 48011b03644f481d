// Private: whether a lock key (VK_CAPITAL, VK_NUMLOCK) is toggled on.
#pragma once

namespace platform::user {

bool LockKeyOn(int virtual_key);

}  // namespace platform::user
