// The movie window's play loop: frames drawn in order or at random, each kept on screen for the
// frame time, with the message pump between frames.
#include <chrono>
#include <thread>

#include "common/pump_messages.h"
#include "movie/mov_wnd.h"
#include "movie/random_frame.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/tick_count.h"
#include "platform/rtl/random.h"
#include "platform/rtl/wall_clock.h"
#include "platform/user/paint.h"

namespace {

// Longer waits pump messages, so that Stop, Escape and Close still work during them.
constexpr DWORD kLongestQuietWait = 50;

}  // namespace

std::int16_t TMovWnd::PumpMessages(HWND window)
{
    return PumpMessagesWithKeysTo(window, HWindow);
}

void TMovWnd::Stop()
{
    // Only the flag changes here; the loop in Play notices it after its next pump and unwinds by
    // itself.
    Playing = 0;
}

std::int16_t TMovWnd::Play()
{
    if (Movie.Count <= 0) {
        // An empty movie during a load means that no frame is ready yet, so the dialog is not
        // offered then.
        if (!loading_)
            Open();
        if (Movie.Count <= 0)
            return 0;
    }
    const HDC dc = GetDC(HWindow);
    const HPALETTE former_palette = Palette ? SelectPalette(dc, Palette, FALSE) : HPALETTE();
    if (Palette)
        RealizePalette(dc);
    const HDC memory = CreateCompatibleDC(dc);
    BITMAP size{};
    // Size and origin are worked out once, from the first frame, and serve every blit of this run.
    GetObject(Frames[0], sizeof size, &size);
    const TPoint origin = GetFrameOrigin({size.bmWidth, size.bmHeight});

    rtl::srand(static_cast<unsigned>(rtl::time(nullptr)));
    Playing = 1;
    ++play_depth_;
    std::int16_t result = 0;
    while (Playing && result == 0) {
        for (std::int16_t i = 0; i < Movie.Count; ++i) {
            // Taken before the pump and the drawing, so their time counts towards the frame: at
            // 100 ms per frame, 30 ms of work leaves a wait of 70.
            const DWORD t0 = GetTickCount();
            CurrentFrame = i;
            if (PumpMessages(FrameHWnd) == -1) {
                result = -1;
                break;
            }
            // After a stop the remaining frames pass undrawn, though each still pumps, and then
            // the outer loop ends.
            if (!Playing)
                continue;
            const int k = Movie.Random ? RandomFrameIndex(Movie.Count, rtl::rand()) : i;
            const HGDIOBJ former_bitmap = SelectObject(memory, Frames[k]);
            BitBlt(dc, origin.x, origin.y, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
            SelectObject(memory, former_bitmap);
            if (WaitFrameTime(t0) == -1) {
                result = -1;
                break;
            }
        }
        if (!Movie.Loop)
            Playing = 0;
    }
    if (Palette)
        SelectPalette(dc, former_palette, FALSE);
    ReleaseDC(HWindow, dc);
    DeleteDC(memory);
    // A Play started from the pump after a stop runs nested inside this one; clearing the flag on
    // its way out lets the outer loop end as well.
    Playing = 0;
    // Under a load, what waits runs once the load is done.
    if (--play_depth_ == 0 && !loading_) {
        if (result == 0 && HWindow)
            RunDeferred();
        else
            deferred_ = Deferred::None;
    }
    return result;
}

std::int16_t TMovWnd::WaitFrameTime(DWORD t0)
{
    const DWORD frame_time = Movie.FrameTime > 0 ? static_cast<DWORD>(Movie.FrameTime) : 0;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x00000010
    // is 32 ms.
    while (GetTickCount() - t0 < frame_time) {
        // A 40 ms frame just sleeps and leaves messages to the pump between frames; a 200 ms frame
        // pumps on every round and returns early when stopped.
        if (frame_time > kLongestQuietWait) {
            if (PumpMessages(FrameHWnd) == -1)
                return -1;
            if (!Playing)
                return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}
