// Private: backing stores and invalid regions.
#pragma once

#include "platform/user/window_object.h"

namespace platform::user {

// Gives the backing store the client size, keeping what it shows; a grown area (or the whole
// area for a class with CS_HREDRAW / CS_VREDRAW) becomes invalid.
void ResizeBackingStore(Window& window);
void Invalidate(Window& window, const QRegion& region, bool erase);
// The first visible window (in creation order) with an invalid region that passes the filter.
HWND WindowNeedingPaint(HWND filter);
// Shows the backing store's changes on the screen.
void ShowBackingStore(Window& window, const QRegion& region);

}  // namespace platform::user
