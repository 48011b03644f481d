/*
 * The constructor loads the bitmap and derives the window's size and centred position from it;
 * SetupWindow then places, shows and paints the window. Later paints go through the same
 * DrawBitmap, and WaitAndClose ends the display.
 */
#include "common/welcome.h"

#include "platform/gdi/gdi.h"
#include "platform/kernel/tick_count.h"
#include "platform/owl/dc.h"
#include "platform/owl/application.h"
#include "platform/resource/load_resources.h"
#include "platform/user/paint.h"

// A delay of 3 gives 6000 ms; widening before the multiplication keeps larger delays out of 16-bit
// range limits.
TWelcome::TWelcome(TWindow* parent, const char* title, int bitmap_id, std::int16_t delay)
    : TFrameWindow(parent, title), MinTime(std::int32_t{delay} * 2000)
{
    Bitmap = LoadBitmap(GetApplication()->GetInstance(), bitmap_id);
    BITMAP size;
    if (Bitmap)
        GetObject(Bitmap, sizeof size, &size);
    Attr.W = size.bmWidth;
    Attr.H = size.bmHeight;
    TScreenDC screen;
    Attr.X = GetDeviceCaps(screen, HORZRES) / 2 - Attr.W / 2;
    Attr.Y = GetDeviceCaps(screen, VERTRES) / 2 - Attr.H / 2;
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_BORDER;
}

TWelcome::~TWelcome()
{
    if (Bitmap)
        DeleteObject(Bitmap);
}

const char* TWelcome::GetClassName()
{
    return "TWelcome";
}

void TWelcome::SetupWindow()
{
    // SWP_NOSIZE makes the two zeros ignored, so the size from Attr stays.
    SetWindowPos(HWindow, HWND_TOPMOST, Attr.X, Attr.Y, 0, 0, SWP_NOSIZE | SWP_NOREDRAW);
    Show(SW_SHOW);
    // Drawn at once, because WaitAndClose dispatches no messages and a queued paint would not
    // arrive meanwhile.
    const HDC dc = GetDC(HWindow);
    DrawBitmap(dc);
    ReleaseDC(HWindow, dc);
}

void TWelcome::Paint(TDC& dc, bool erase, TRect& rect)
{
    TFrameWindow::Paint(dc, erase, rect);
    DrawBitmap(dc);
}

void TWelcome::DrawBitmap(HDC dc)
{
    if (!Bitmap)
        return;
    TMemoryDC memory(dc);
    const HGDIOBJ previous = SelectObject(memory, Bitmap);
    BitBlt(dc, 0, 0, Attr.W, Attr.H, memory, 0, 0, SRCCOPY);
    // The bitmap must leave the memory context before the destructor can delete it.
    SelectObject(memory, previous);
}

void TWelcome::WaitAndClose()
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(MinTime);
    while (GetTickCount() < end) {
    }
    SendMessage(WM_CLOSE);
}
