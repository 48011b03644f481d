// The stereogram of a picture window's own picture: the picture is the depth map, the frame's
// current pattern the dot texture; the result goes to a new bitmap and the picture stays.
#include <algorithm>
#include <cmath>
#include <new>

#include "graphics/gintf.h"
#include "main/engine/dib_rows.h"
#include "main/engine/stereogram_progress.h"
#include "main/engine/stereogram_run.h"
#include "main/windows/velks_wnd.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/palettes.h"
#include "platform/kernel/message_beep.h"
#include "platform/user/cursor.h"
#include "platform/user/paint.h"

namespace {

constexpr int kTashkel = 3;
constexpr int kMaxSize = 32767;

// The caption up to the first "(" found at positions 1 to length - 2 (the blank before it
// stays), or the caption without its last character, then "{velk}".
std::string StereogramTitle(const std::string& caption)
{
    // "Flower (2)" becomes "Flower {velk}", "Flower" becomes "Flowe{velk}", and an empty caption
    // gives just "{velk}".
    std::size_t end = caption.empty() ? 0 : caption.size() - 1;
    for (std::size_t i = 1; i + 2 <= caption.size(); ++i) {
        if (caption[i] == '(') {
            end = i;
            break;
        }
    }
    return caption.substr(0, end) + "{velk}";
}

}  // namespace

// The request brings the gap and palette in and takes the title, size and bitmap out. Its result
// stays null unless the shifting ran to the end, and the window's own Picture is only read.
void TVelksWnd::MakeFromBitmap(TMakeRequest* request)
{
    const HCURSOR previous_cursor = ::SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    request->result = HBITMAP();
    request->title = StereogramTitle(Caption);
    if (!Picture) {
        ::SetCursor(previous_cursor);  // a window whose picture never came has no depth map
        return;
    }
    if (!CurrentPattern()) {
        ReportRunFailure(*this, "No pattern is loaded.");
        ::SetCursor(previous_cursor);
        return;
    }
    TStereogramRun run(*this);
    const bool gap_added = Settings->ShiftDir != kTashkel;
    const int picture_width = static_cast<int>(std::trunc(Width * ZoomFactor));
    const int g = static_cast<int>(std::trunc(request->gap * ZoomFactor));
    // Methods 1 and 2 consume one gap of texture beside the picture, so the work bitmap is wider
    // by g: a picture of 400 with gap 100 at zoom 1 needs 500. Method 3 takes its separation from
    // the row width and needs no extra columns.
    const int width = picture_width + (gap_added ? g : 0);
    const int height = static_cast<int>(std::trunc(Height * ZoomFactor));
    if (width > kMaxSize || width < 1 || height < 1) {
        ReportRunFailure(*this, "The stereogram would be too large.");
        ::SetCursor(previous_cursor);
        return;
    }
    request->width = static_cast<std::int16_t>(width);
    request->height = static_cast<std::int16_t>(height);

    const HDC dc = GetDC(HWindow);
    const HDC memory = CreateCompatibleDC(dc);
    // The request's palette has to be in the device context before the texture is drawn, because
    // GDI matches colours through the selected palette.
    const HPALETTE previous_palette = SelectPalette(memory, request->palette, FALSE);
    RealizePalette(memory);
    HBITMAP result = CreateCompatibleBitmap(dc, width, height);
    // Preset to 1 so that a failed bitmap creation takes the same path as a stopped run.
    std::int16_t stopped = 1;
    if (!result) {
        ReportRunFailure(*this, "Insufficient memory");
    } else {
        const HGDIOBJ held = SelectObject(memory, result);
        TilePattern(memory, request->width, request->height);
        // The bitmap leaves the device context before its rows are worked on: GDI's
        // device-independent row transfers require a bitmap that is not selected anywhere.
        SelectObject(memory, held);
        stopped = ShiftDots(memory, request->width, request->height, static_cast<std::int16_t>(g), result, Picture,
                            request->palette);
    }
    SelectPalette(memory, previous_palette, FALSE);
    DeleteDC(memory);

    if (stopped) {
        DeleteObject(result);
    } else {
        if (gap_added)
            request->width = static_cast<std::int16_t>(request->width - request->gap);
        // FinishImage takes over the worked bitmap and deletes it once the cropped copy exists, so
        // only the returned handle may be used from here on.
        request->result = FinishImage(dc, result, request->width, request->height, request->gap, 0);
        Invalidate(true);
    }
    ReleaseDC(HWindow, dc);
    ::SetCursor(previous_cursor);
}

// Returns 1 when the run was stopped or memory ran out, 0 when all chunks were done. The result
// bitmap remains the caller's to delete in either case.
std::int16_t TVelksWnd::ShiftDots(HDC dc, std::int16_t width, std::int16_t height, std::int16_t g, HBITMAP result,
                                  HBITMAP source, HPALETTE pattern_palette)
{
    TStereogramProgress progress(FrameWnd);
    progress.Begin();
    progress.Phase("Generating Dots");
    const bool tashkel = Settings->ShiftDir == kTashkel;
    // The extra g columns have no picture behind them, so the depth map covers width - g. For
    // method 3 the whole width counts, and a depth gap of 0 makes BuildDepthRow fill up to n.
    const int source_width = tashkel ? width : width - g;
    const std::int16_t depth_gap = tashkel ? 0 : g;
    bool stopped = false;
    try {
        TGIntf packer(FrameWnd, HWindow);
        TDibRows result_rows(result, packer, TDibRows::ChunkRows(result));
        const int rows = result_rows.Rows();
        // Both row buffers get the same number of rows, so index i means the same picture row in
        // each of them.
        TDibRows source_rows(source, packer, rows);
        const auto n = static_cast<std::int16_t>(std::max(result_rows.Stride(), source_width));
        // The depth map is read within the picture's own size, whatever the zoom.
        const int depth_width = std::min(source_width, source_rows.Width());
        progress.StartShifting(width, height);
        // One device context serves two bitmaps with different palettes. The pattern's palette
        // must be selected to read and write the result, and the window's own to read the depth
        // map; in the wrong order, the pixel values would be matched against the wrong colours.
        stopped = TStereogramRun::ShiftChunks(*this, progress, height, rows, [&](int y) {
            SelectPalette(dc, pattern_palette, FALSE);
            RealizePalette(dc);
            result_rows.Read(dc, y, rows);
            SelectPalette(dc, Palette, FALSE);
            RealizePalette(dc);
            source_rows.Read(dc, y, rows);
            // The last chunk may reach past the picture: with height 100, 40 rows a chunk and y at
            // 80, only 20 rows are shifted.
            for (int i = 0; i < std::min(rows, height - y); ++i) {
                DepthArray depth = BuildDepthRow(source_rows.Row(i).first(std::max(depth_width, 0)), n, depth_gap);
                ShiftRow(result_rows.Row(i), std::move(depth), g, width, 0);
            }
            SelectPalette(dc, pattern_palette, FALSE);
            RealizePalette(dc);
            result_rows.Write(dc, y, rows);
        });
        if (stopped)
            MessageBeep(0);
    } catch (const std::bad_alloc&) {
        // Running out of memory counts as a stop, so progress.End below still runs and
        // MakeFromBitmap deletes the unfinished bitmap.
        ReportRunFailure(*this, "Insufficient memory");
        stopped = true;
    }
    progress.End();
    return stopped ? 1 : 0;
}
