/*
 * Builds the single graphics state on first use and keeps its palettes in step with the display
 * depth. State() makes the stock objects first and then calls ResetPalettes, which looks up the
 * stock default palette and refills it. The helpers take the state as a parameter because they run
 * while State() is still initialising; calling State(), Find or AddObject from them would re-enter
 * that initialisation.
 */
#include "platform/gdi/gdi_state.h"

#include <algorithm>

#include "platform/gdi/device_colours.h"
#include "platform/gdi/gdi_types.h"

namespace platform::gdi {

namespace {

template <typename T>
HGDIOBJ AddStock(GdiState& state, std::unique_ptr<T> object)
{
    // Marked before the move, since the table owns the object afterwards and this pointer is
    // empty.
    object->stock = true;
    return HGDIOBJ(state.objects.Add(std::move(object)));
}

HGDIOBJ StockBrush(GdiState& state, UINT style, COLORREF colour)
{
    auto brush = std::make_unique<BrushObject>();
    brush->style = style;
    brush->colour = colour;
    return AddStock(state, std::move(brush));
}

HGDIOBJ StockPen(GdiState& state, int style, COLORREF colour)
{
    auto pen = std::make_unique<PenObject>();
    pen->style = style;
    pen->colour = colour;
    return AddStock(state, std::move(pen));
}

void MakeStockObjects(GdiState& state)
{
    state.stock[WHITE_BRUSH] = StockBrush(state, BS_SOLID, RGB(255, 255, 255));
    state.stock[LTGRAY_BRUSH] = StockBrush(state, BS_SOLID, RGB(192, 192, 192));
    state.stock[GRAY_BRUSH] = StockBrush(state, BS_SOLID, RGB(128, 128, 128));
    state.stock[DKGRAY_BRUSH] = StockBrush(state, BS_SOLID, RGB(64, 64, 64));
    state.stock[BLACK_BRUSH] = StockBrush(state, BS_SOLID, RGB(0, 0, 0));
    state.stock[NULL_BRUSH] = StockBrush(state, BS_NULL, 0);
    state.stock[WHITE_PEN] = StockPen(state, PS_SOLID, RGB(255, 255, 255));
    state.stock[BLACK_PEN] = StockPen(state, PS_SOLID, RGB(0, 0, 0));
    state.stock[NULL_PEN] = StockPen(state, PS_NULL, 0);

    auto font = std::make_unique<FontObject>();
    font->height = 16;
    font->weight = 700;
    font->face = "System";
    state.stock[SYSTEM_FONT] = AddStock(state, std::move(font));

    auto palette = std::make_unique<PaletteObject>();
    palette->is_default = true;
    state.stock[DEFAULT_PALETTE] = AddStock(state, std::move(palette));

    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->width = bitmap->height = bitmap->bits_pixel = 1;
    // One pixel holding index 1, unlike other new bitmaps, which start as zeros.
    bitmap->pixels.assign(1, 1);
    state.stock_bitmap = HBITMAP(AddStock(state, std::move(bitmap)));
}

}  // namespace

void PaletteObject::EntriesChanged()
{
    // The colour table is a copy, so this must follow each change to the entries or colour
    // searches use the old values.
    colours.resize(entries.size());
    std::transform(entries.begin(), entries.end(), colours.begin(), [](const PALETTEENTRY& e) { return RgbOf(e); });
}

void ResetPalettes(GdiState& state)
{
    const ColourTable& statics = StaticColours();
    ColourTable fixed;
    if (state.display_bits == 8) {
        fixed = statics;
        state.system_palette.assign(256, MakeRgb(0, 0, 0));
        // The first ten static colours go to slots 0-9 and the next ten to the top: static 10
        // lands in slot 246 and static 19 in slot 255. Slots 10-245 stay black until a palette is
        // realised.
        for (int i = 0; i < 10; ++i) {
            state.system_palette[std::size_t(i)] = statics[std::size_t(i)];
            state.system_palette[std::size_t(246 + i)] = statics[std::size_t(10 + i)];
        }
    } else {
        fixed = FixedColours(state.display_bits);
        state.system_palette = fixed;
    }
    // Relies on the stock default palette being in the table already; the result is used without a
    // null check.
    auto* palette = dynamic_cast<PaletteObject*>(state.objects.Find(state.stock[DEFAULT_PALETTE].value));
    palette->entries.clear();
    for (Rgb colour : fixed)
        palette->entries.push_back(EntryOf(colour));
    palette->EntriesChanged();
}

GdiState& State()
{
    // Never destroyed: contexts still open at exit keep surfaces whose owners may be gone.
    static GdiState* const state = [] {
        auto* made = new GdiState;
        MakeStockObjects(*made);
        ResetPalettes(*made);
        return made;
    }();
    return *state;
}

}  // namespace platform::gdi
