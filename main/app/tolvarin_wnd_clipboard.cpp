// TTolvarinWnd: the clipboard commands. Copy puts a copy of the active picture, or the colour
// table's grid, on the clipboard as a bitmap (never a palette); Paste opens a new, unsaved
// picture window "Clipboard Bitmap" with a copy of the clipboard's bitmap, which stays the
// clipboard's.
#include "common/copy_bitmap.h"
#include "main/app/tolvarin_wnd.h"
#include "main/windows/color_wnd.h"
#include "main/windows/velks_wnd.h"
#include "platform/gdi/gdi.h"
#include "platform/user/clipboard.h"
#include "platform/user/cursor.h"

bool TTolvarinWnd::PutOnClipboard(HBITMAP image)
{
    bool placed = false;
    if (OpenClipboard(HWindow)) {
        placed = EmptyClipboard() && SetClipboardData(CF_BITMAP, image);
        CloseClipboard();
    }
    if (!placed)
        DeleteObject(image);
    return placed;
}

void TTolvarinWnd::CmEditCopy()
{
    if (ColorWnd != nullptr && GetActiveChild() == ColorWnd) {
        if (const HBITMAP grid = ColorWnd->GridBitmap())
            PutOnClipboard(grid);
        return;
    }
    TVelksWnd* picture = ActivePicture();
    if (picture == nullptr)
        return;
    const HCURSOR previous = ::SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    if (picture->Picture) {
        if (const HBITMAP copy = CopyBitmap(HWindow, picture->Picture))
            PutOnClipboard(copy);
    }
    ::SetCursor(previous);
}

void TTolvarinWnd::CmEditPaste()
{
    if (!OpenClipboard(HWindow))
        return;
    const HBITMAP held = HBITMAP(GetClipboardData(CF_BITMAP));
    const HBITMAP copy = held ? CopyBitmap(HWindow, held) : HBITMAP();
    if (copy) {
        // The window owns the copy and, having no palette of its own, takes the display's.
        auto* window = new TVelksWnd(*GetClientWindow(), "Clipboard Bitmap", HWindow, copy, 200, 40,
                                     TVelksWnd::kPictureKind, &Settings);
        window->Create();
        window->SetBitmap(copy);
    }
    CloseClipboard();
}
