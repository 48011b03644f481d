/*
 * Sets up the movie window, paints it and handles its keys; loading and the play loop work on the
 * same object. Painting relies on Movie.Count, Frames and Palette agreeing, and it draws through
 * the same origin calculation as the play loop. Playing is the flag that links the two sides: keys
 * and closing change it through Play and Stop, and the loop watches it.
 */
#include "movie/mov_wnd.h"

#include "platform/gdi/gdi.h"
#include "platform/owl/dc.h"
#include "platform/owl/module.h"
#include "platform/owl/window_events.h"
#include "platform/resource/load_resources.h"
#include "platform/user/input.h"
#include "platform/user/paint.h"

const TResponseTable<TMovWnd> TMovWnd::Responses{&TWindow::Responses, {
    owl::OnKeyDown(&TMovWnd::EvKeyDown),
}};

TMovWnd::TMovWnd(TWindow* parent, const char* title, const char* movie_path, HWND frame)
    : TWindow(parent, title), MoviePath(movie_path ? movie_path : ""), FrameHWnd(frame)
{
}

TMovWnd::~TMovWnd()
{
    DeleteFrames();
    DeleteObject(Background);
    DeleteObject(Palette);
}

const char* TMovWnd::GetClassName()
{
    return "TMovieWindow";
}

void TMovWnd::GetWindowClass(WNDCLASS& window_class)
{
    TWindow::GetWindowClass(window_class);
    // The frame is centred in the window, so a change of size repaints all of it.
    window_class.style |= CS_HREDRAW | CS_VREDRAW;
    window_class.hIcon = HICON();
    // The pattern bitmap is loaded once and kept for later calls, while each call makes a new
    // brush from it.
    if (!Background)
        Background = LoadBitmap(GetModule()->GetInstance(), "B2");
    window_class.hbrBackground = CreatePatternBrush(Background);
}

void TMovWnd::SetupWindow()
{
    // The base class goes first, because the cursor and the repaint below need the finished
    // window.
    TWindow::SetupWindow();
    // A movie read before the window existed (the command line's) shows its cursor now.
    if (cursor_ != 0)
        SetCursor(GetModule(), MAKEINTRESOURCE(cursor_));
    Invalidate(true);
}

void TMovWnd::SetFrameWindow(TWindow* frame)
{
    Frame = frame;
    FrameHWnd = frame != nullptr ? frame->HWindow : HWND();
}

// Halves are taken separately and a negative result becomes 0: a bitmap 100 wide in a client 301
// wide starts at 150 - 50 = 100, while one 400 wide in a client of 300 gives -50 and starts at 0,
// so its left edge stays visible.
TPoint TMovWnd::GetFrameOrigin(const TSize& bitmap_size) const
{
    const TRect client = GetClientRect();
    const auto centred = [](int outer, int inner) {
        const int at = outer / 2 - inner / 2;
        return at > 0 ? at : 0;
    };
    return {centred(client.Width(), bitmap_size.cx), centred(client.Height(), bitmap_size.cy)};
}

void TMovWnd::SetCurrentFrame(std::int16_t n)
{
    // Only the upper bound is checked here; a negative n is turned into 0 by Paint.
    CurrentFrame = n < Movie.Count ? n : 0;
    Invalidate(true);
    UpdateWindow();
}

void TMovWnd::Paint(TDC& dc, bool, TRect&)
{
    if (Movie.Count <= 0)
        return;
    if (CurrentFrame < 0 || CurrentFrame >= Movie.Count)
        CurrentFrame = 0;
    // The palette has to be selected and realized before the blit, so that the frame's colours map
    // through it.
    const HPALETTE former_palette = Palette ? SelectPalette(dc, Palette, FALSE) : HPALETTE();
    if (Palette)
        RealizePalette(dc);
    const HBITMAP frame = Frames[CurrentFrame];
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ former_bitmap = SelectObject(memory, frame);
    BITMAP size{};
    GetObject(frame, sizeof size, &size);
    const TPoint origin = GetFrameOrigin({size.bmWidth, size.bmHeight});
    BitBlt(dc, origin.x, origin.y, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
    // The frame is taken out of the memory context before that is deleted; a bitmap still selected
    // into a context could not be selected elsewhere or deleted.
    SelectObject(memory, former_bitmap);
    DeleteDC(memory);
    if (Palette)
        SelectPalette(dc, former_palette, FALSE);
}

bool TMovWnd::CanClose()
{
    Stop();
    return true;
}

void TMovWnd::EvKeyDown(UINT key, UINT, UINT)
{
    // Each key acts in one state only, so Enter during playback does not start a second loop.
    if (key == VK_ESCAPE && Playing)
        Stop();
    else if (key == VK_RETURN && !Playing)
        Play();
}
