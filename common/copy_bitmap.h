// A copy of a device-dependent bitmap, compatible with a window's device context.
#pragma once

#include "platform/base/wintypes.h"

// A new bitmap of the same size holding a 1:1 copy of `bitmap`, which stays unchanged and must
// not be selected into a device context; null when the new bitmap cannot be made. The caller
// owns the copy.
HBITMAP CopyBitmap(HWND window, HBITMAP bitmap);
