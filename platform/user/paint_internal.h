// Private: backing stores and invalid regions.
#pragma once

#include <QImage>

#include "platform/user/window_object.h"

namespace platform::user {

// Follows a new client size or place: a grown area (or the whole area for a class with
// CS_HREDRAW / CS_VREDRAW) becomes invalid, and the backing stores of the window and its
// descendants fit what the screen can show of them.
void ResizeBackingStore(Window& window);
// The store the window's drawing goes to: its backing store, made at its first paint while it
// is visible, or an empty surface.
std::shared_ptr<gdi::RgbSurface> StoreToPaint(Window& window);
// The backing store as a Qt image over the same pixels (valid until the store changes); it may
// cover less than the client.
QImage BackingImage(const Window& window);
QRegion WholeClient(const Window& window);
void Invalidate(Window& window, const QRegion& region, bool erase);
// The first visible window (in creation order) with an invalid region that passes the filter.
HWND WindowNeedingPaint(HWND filter);

}  // namespace platform::user
