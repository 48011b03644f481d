/*
 * Copies a bitmap by selecting source and copy into two memory contexts and blitting between them.
 */
#include "common/copy_bitmap.h"

#include "platform/gdi/gdi.h"
#include "platform/user/paint.h"

HBITMAP CopyBitmap(HWND window, HBITMAP bitmap)
{
    BITMAP size;
    GetObject(bitmap, sizeof size, &size);
    const HDC window_dc = GetDC(window);
    // Made from the window's context: a new memory context holds a monochrome bitmap, and a copy
    // compatible with it would lose its colours.
    const HBITMAP copy = CreateCompatibleBitmap(window_dc, size.bmWidth, size.bmHeight);
    if (copy) {
        const HDC source = CreateCompatibleDC(window_dc);
        const HDC destination = CreateCompatibleDC(window_dc);
        const HGDIOBJ old_source = SelectObject(source, bitmap);
        const HGDIOBJ old_destination = SelectObject(destination, copy);
        BitBlt(destination, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
        // Both bitmaps are deselected first, leaving the copy free for the caller to select.
        SelectObject(source, old_source);
        SelectObject(destination, old_destination);
        DeleteDC(source);
        DeleteDC(destination);
    }
    ReleaseDC(window, window_dc);
    return copy;
}
