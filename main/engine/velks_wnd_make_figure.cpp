// The stereogram of a depth figure: the figure library gives the depth of every pixel, the dot
// texture is the frame's current pattern in a new bitmap, or with UseBMP a copy of the
// window's own picture. The result becomes the window's picture.
#include <algorithm>
#include <new>

#include "common/copy_bitmap.h"
#include "figures/numbelor.h"
#include "graphics/gintf.h"
#include "main/engine/dib_rows.h"
#include "main/engine/stereogram_progress.h"
#include "main/engine/stereogram_run.h"
#include "main/windows/velks_wnd.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/palettes.h"
#include "platform/rtl/int16.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"

using rtl::Div16;
using rtl::Mul16;
using rtl::Sub16;

namespace {

constexpr int kTashkel = 3;

// The depths of the figure for one device-independent row (Y grows upward).
void FigureDepths(DepthArray& depth, const TVelksSettings& settings, int width, int row, std::int16_t g,
                  std::int16_t cx, std::int16_t cy, std::int16_t code)
{
    const std::int16_t range = Sub16(settings.zmax, settings.zmin);
    const std::int16_t y = Sub16(row, settings.dy);
    // MakeFromFigure adds g / 2 to cx, and for method 3 this offset cancels it. With width 400,
    // gap 100 and dx 0, cx is 250: column 200 meets it under method 3, column 250 under the
    // others.
    const std::int16_t x_offset = settings.ShiftDir == kTashkel ? Div16(g, 2) : 0;
    for (int x = 0; x < width; ++x) {
        const std::int16_t level = _GetFigureLevel(rtl::Add16(Sub16(x, settings.dx), x_offset), y, cx, cy,
                                                   settings.da, code);
        // Scales the level so that 63 spans the whole depth range: with zmin 10 and zmax 40, level
        // 21 becomes 21 * 30 / 63 = 10. The result is relative to zmin, which is not added back.
        depth[x] = Div16(Mul16(level, range), 63);
    }
}

}  // namespace

// Works on a separate bitmap and swaps it into Picture only at the end. After a stop or failure
// the window keeps its own picture if that was the texture; otherwise the picture is dropped and
// the window is asked to close.
void TVelksWnd::MakeFromFigure(std::int16_t code)
{
    TStereogramRun run(*this);
    TStereogramProgress progress(FrameWnd);
    progress.Begin();
    const HDC dc = GetDC(HWindow);
    const std::int16_t g = Settings->gapValue;

    // With UseBMP the texture is a copy of the picture, which stays untouched until the end.
    const bool own_picture = Settings->UseBMP != 0 && Picture;
    HBITMAP target;
    int width, height;
    if (own_picture) {
        // The copied picture sets the size here; the w and h settings apply only when the pattern
        // is the texture.
        BITMAP size;
        GetObject(Picture, sizeof size, &size);
        width = size.bmWidth;
        height = size.bmHeight;
        target = CopyBitmap(HWindow, Picture);
    } else {
        width = Settings->w;
        height = Settings->h;
        // A null target stands for a missing pattern, an invalid size or a failed creation; the
        // failure branch below repeats the tests to pick the message. The window's palette is
        // rebuilt only once a target exists.
        target = CurrentPattern() && width > 0 && height > 0 ? CreateCompatibleBitmap(dc, width, height) : HBITMAP();
        if (target)
            PaletteFromPattern();
    }

    // Stays true when there is no target, which leads to the clean-up branch at the end.
    bool stopped = true;
    if (!target) {
        const char* failure = "Insufficient memory";
        if (!own_picture && !CurrentPattern())
            failure = "No pattern is loaded.";
        else if (!own_picture && (width < 1 || height < 1))
            failure = "The stereogram size is not valid.";
        ReportRunFailure(*this, failure);
    } else {
        const auto cx = static_cast<std::int16_t>(rtl::Add16(Div16(static_cast<std::int16_t>(width), 2), Div16(g, 2)));
        const auto cy = Div16(static_cast<std::int16_t>(height), 2);
        const HDC memory = CreateCompatibleDC(dc);
        const HGDIOBJ held = SelectObject(memory, target);
        const HPALETTE previous_palette = SelectPalette(memory, Palette, FALSE);
        RealizePalette(memory);
        progress.Phase("Generating Dots");
        // A copied picture already holds its texture, so only a new bitmap is tiled. Tiling needs
        // the target selected; the row transfers below need it released again.
        if (!own_picture)
            TilePattern(memory, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
        SelectObject(memory, held);
        try {
            TGIntf packer(FrameWnd, HWindow);
            TDibRows target_rows(target, packer, TDibRows::ChunkRows(target));
            const int rows = target_rows.Rows();
            const int pitch = std::max(target_rows.Stride(), width);
            // The same two-fold length that BuildDepthRow uses. Because pitch is at least width,
            // FigureDepths can write width entries without leaving the array.
            const std::size_t depth_entries = 2 * std::size_t(pitch);
            progress.StartShifting(width, height);
            stopped = TStereogramRun::ShiftChunks(*this, progress, height, rows, [&](int y) {
                target_rows.Read(memory, y, rows);
                for (int j = 0; j < std::min(rows, height - y); ++j) {
                    // A new zeroed array for each row, since the previous one was moved into
                    // ShiftRow.
                    DepthArray depth(depth_entries, 0);
                    FigureDepths(depth, *Settings, width, y + j, g, cx, cy, code);
                    ShiftRow(target_rows.Row(j), std::move(depth), g, static_cast<std::int16_t>(width), code);
                }
                target_rows.Write(memory, y, rows);
            });
        } catch (const std::bad_alloc&) {
            ReportRunFailure(*this, "Insufficient memory");
            stopped = true;
        }
        SelectPalette(memory, previous_palette, FALSE);
        DeleteDC(memory);
    }

    if (!stopped) {
        // FinishImage consumes target. The old picture is deleted only after the finished one
        // exists, and Description is then read again so that it matches the new bitmap.
        const HBITMAP finished = FinishImage(dc, target, static_cast<std::int16_t>(width),
                                             static_cast<std::int16_t>(height), g, code);
        DeleteObject(Picture);
        Picture = finished;
        GetObject(Picture, sizeof Description, &Description);
        if (own_picture)
            Invalidate(true);
    } else {
        DeleteObject(target);
        if (!own_picture) {
            DeleteObject(Picture);
            // Cleared so that no handle to the deleted bitmap is left while the window waits to
            // close.
            Picture = HBITMAP();
            run.CloseWindowAfterwards();
        }
    }
    progress.End();
    ReleaseDC(HWindow, dc);
}
