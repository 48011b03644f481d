// The dot texture: the frame's current pattern tiled over a bitmap, and its palette.
#include <algorithm>
#include <vector>

#include "common/messages.h"
#include "main/engine/logical_palette.h"
#include "main/engine/velk_patt.h"
#include "main/windows/velks_wnd.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/rtl/int16.h"
#include "platform/user/message_queue.h"

namespace {
constexpr int kWindowPaletteEntries = 256;
}

TVelkPatt* TVelksWnd::Patterns() const
{
    // The frame answers with a pointer packed into the message result. It can be null, which the
    // callers test, and it is asked for anew at each call, so a changed pattern is picked up.
    return reinterpret_cast<TVelkPatt*>(::SendMessage(FrameWnd, WM_GETPATTERNS, 0, 0));
}

HBITMAP TVelksWnd::CurrentPattern() const
{
    const TVelkPatt* patterns = Patterns();
    return patterns != nullptr ? patterns->GetBitmap() : HBITMAP();
}

void TVelksWnd::TilePattern(HDC dc, std::int16_t width, std::int16_t height)
{
    const HBITMAP pattern = CurrentPattern();
    BITMAP size;
    if (!pattern || !GetObject(pattern, sizeof size, &size))
        return;
    // A pattern without width or height still advances the tiling.
    const int pw = std::max<int>(size.bmWidth, 1);
    const int ph = std::max<int>(size.bmHeight, 1);
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ held = SelectObject(memory, pattern);
    const auto tile = [&](int x, int y) { BitBlt(dc, x, y, pw, ph, memory, 0, 0, SRCCOPY); };
    for (int y = 0; y < height + ph; y += ph) {
        // Method 1 starts at the left edge; the others work from the centre, so a tile is centred
        // there and the rest follow both ways. With width 400 and a pattern 100 wide, tiles start
        // at 150, 250 and on to the right, then at 50 and -50. Tiles beyond the edges are clipped.
        if (Settings->ShiftDir == 1) {
            for (int x = 0; x < width + 2 * pw; x += pw)
                tile(x, y);
        } else {
            for (int x = width / 2 - pw / 2; x < width + 2 * pw; x += pw)
                tile(x, y);
            for (int x = width / 2 - (3 * pw) / 2; x >= -pw; x -= pw)
                tile(x, y);
        }
    }
    SelectObject(memory, held);
    DeleteDC(memory);
}

HPALETTE TVelksWnd::PaletteFromPattern()
{
    const TVelkPatt* patterns = Patterns();
    std::vector<PALETTEENTRY> entries = engine::PaletteEntries(patterns != nullptr ? patterns->GetPalette() : HPALETTE());
    // Entries past a short pattern palette are black.
    entries.resize(kWindowPaletteEntries);
    // PC_NOCOLLAPSE asks GDI to give each entry its own system palette slot, while free ones last,
    // instead of merging it with an equal colour.
    for (PALETTEENTRY& entry : entries)
        entry.peFlags = PC_NOCOLLAPSE;
    // The old handle is dead after this, so Palette must be read again and no device context
    // should still hold it.
    DeleteObject(Palette);
    Palette = engine::MakePalette(entries);
    return Palette;
}
