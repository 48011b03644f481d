// The clipboard. It carries bitmaps (CF_BITMAP): a bitmap set on it belongs to it from then on
// (EmptyClipboard deletes it), and a bitmap taken from it stays its own. What it holds is an RGB
// image, which other programs see: a bitmap set on it is converted through the palette the
// screen shows, whose indices a display bitmap holds. A bitmap taken from it, whoever put the
// image there, holds for every colour the nearest slot of the system palette as it stands, as a
// display bitmap without a palette of its own does; so a picture of up to 236 colours comes back
// in exactly its colours while its palette is realised.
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
