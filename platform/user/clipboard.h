// The clipboard. It carries bitmaps (CF_BITMAP): a bitmap set on it belongs to it from then on
// (EmptyClipboard deletes it), and a bitmap taken from it stays its own. Other programs see the
// bitmap as an RGB image, converted through the system palette; an RGB image another program
// put there comes back as a bitmap of the display's depth with the nearest system colours.
#pragma once

#include "platform/base/wintypes.h"

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_DIB = 8;
inline constexpr UINT CF_PALETTE = 9;

// One window of the program may have the clipboard open at a time.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Only while open; the opener becomes the clipboard's owner.
BOOL EmptyClipboard();
// Only CF_BITMAP, only while open; returns the bitmap, null on failure.
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
