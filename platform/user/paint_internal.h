// Private: backing stores and invalid regions.
#pragma once

#include <QImage>

#include "platform/user/window_object.h"

namespace platform::user {

// Gives the backing store the client size, keeping what it shows; a grown area (or the whole
// area for a class with CS_HREDRAW / CS_VREDRAW) becomes invalid.
void ResizeBackingStore(Window& window);
// The backing store as a Qt image over the same pixels (valid until the store changes).
QImage BackingImage(const Window& window);
QRegion WholeClient(const Window& window);
void Invalidate(Window& window, const QRegion& region, bool erase);
// The first visible window (in creation order) with an invalid region that passes the filter.
HWND WindowNeedingPaint(HWND filter);

}  // namespace platform::user
