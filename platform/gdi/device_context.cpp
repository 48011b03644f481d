/*
 * Creates and deletes device contexts, and tracks which objects they hold. Contexts and objects
 * live in two tables of the shared state and refer to each other by handle. An object's selections
 * count says how many times it is selected, and DeleteObject refuses while it is above zero; a
 * bitmap also records its one context in selected_in. Selecting and DeleteDC must therefore keep
 * both records in step with the handles in the context.
 */
#include "platform/gdi/device_context.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi_state.h"

using namespace platform::gdi;

namespace platform::gdi {

HDC AddDeviceContext(DcKind kind, std::shared_ptr<RgbSurface> surface, HWND window, int dots_per_inch)
{
    GdiState& state = State();
    auto dc = std::make_unique<DeviceContext>();
    dc->kind = kind;
    dc->surface = std::move(surface);
    dc->window = window;
    dc->dots_per_inch = dots_per_inch;
    dc->palette = HPALETTE(state.stock[DEFAULT_PALETTE]);
    dc->pen = HPEN(state.stock[BLACK_PEN]);
    dc->brush = HBRUSH(state.stock[WHITE_BRUSH]);
    dc->font = HFONT(state.stock[SYSTEM_FONT]);
    if (kind == DcKind::Page) {
        // A printer's default font: a 12-point cell at the page's resolution.
        auto font = std::make_unique<FontObject>();
        // At 300 dots per inch this is 300 * 12 / 72 = 50 pixels.
        font->height = dots_per_inch * 12 / 72;
        font->weight = 400;
        font->face = "MS Sans Serif";
        dc->page_font = dc->font = AddObject<HFONT>(std::move(font));
    }
    if (kind == DcKind::Memory)
        dc->bitmap = state.stock_bitmap;
    // Copied out first because the move below leaves dc empty, and the font must still be deleted
    // if no context could be stored. That works because its selections count is still zero at that
    // point.
    const HFONT page_font = dc->page_font;
    const HDC handle(state.contexts.Add(std::move(dc)));
    if (!handle) {
        DeleteObject(page_font);
        return nullptr;
    }
    const DeviceContext& added = *FindDC(handle);
    // Counted only once the context is stored, so a failed creation leaves no counts to undo. A
    // context that is not a memory context has no bitmap; the lookup then finds nothing and the
    // entry is skipped.
    for (HGDIOBJ selected : {HGDIOBJ(added.palette), HGDIOBJ(added.pen), HGDIOBJ(added.brush), HGDIOBJ(added.font),
                             HGDIOBJ(added.bitmap)})
        if (GdiObject* object = state.objects.Find(selected.value))
            ++object->selections;
    return handle;
}

}  // namespace platform::gdi

namespace {

// The bitmap must exist, as its object is used without a null check; SelectObject has looked it up
// before calling.
HGDIOBJ SelectBitmap(HDC handle, DeviceContext& dc, HBITMAP bitmap)
{
    BitmapObject* object = Find<BitmapObject>(bitmap);
    if (dc.kind != DcKind::Memory)
        return nullptr;
    // The shared 1 x 1 bitmap may sit in any number of fresh contexts; others in one only.
    if (!object->stock && object->selected_in != 0 && object->selected_in != handle.value)
        return nullptr;
    // The old bitmap is released before the new one is claimed, as both may be the same. Selecting
    // a bitmap again into its own context clears selected_in and then sets it back; in the other
    // order it would end as 0 while still selected.
    if (BitmapObject* old = Find<BitmapObject>(dc.bitmap); old != nullptr && !old->stock)
        old->selected_in = 0;
    if (!object->stock)
        object->selected_in = handle.value;
    return SwapSelected(dc.bitmap, bitmap);
}

}  // namespace

HDC CreateCompatibleDC(HDC)
{
    return AddDeviceContext(DcKind::Memory, nullptr, nullptr, 96);
}

BOOL DeleteDC(HDC handle)
{
    DeviceContext* dc = FindDC(handle);
    if (dc == nullptr)
        return FALSE;
    // Without this the bitmap would keep the handle of a context that is gone, and SelectBitmap
    // would refuse it everywhere else.
    if (BitmapObject* bitmap = Find<BitmapObject>(dc->bitmap); bitmap != nullptr && !bitmap->stock)
        bitmap->selected_in = 0;
    // The selections are given up before the page font is deleted, since DeleteObject keeps an
    // object that is still selected. The context itself goes last because its fields are read
    // until then.
    SwapSelected(dc->bitmap, HBITMAP());
    SwapSelected(dc->palette, HPALETTE());
    SwapSelected(dc->pen, HPEN());
    SwapSelected(dc->brush, HBRUSH());
    SwapSelected(dc->font, HFONT());
    DeleteObject(dc->page_font);
    State().contexts.Remove(handle.value);
    return TRUE;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object)
{
    DeviceContext* dc = FindDC(handle);
    GdiObject* found = State().objects.Find(object.value);
    if (dc == nullptr || found == nullptr)
        return nullptr;
    // The object's real type decides which slot it goes into, not the kind of handle passed. A
    // palette matches none of the four and ends at the null return.
    if (dynamic_cast<BitmapObject*>(found) != nullptr)
        return SelectBitmap(handle, *dc, HBITMAP(object));
    if (dynamic_cast<PenObject*>(found) != nullptr)
        return SwapSelected(dc->pen, HPEN(object));
    if (dynamic_cast<BrushObject*>(found) != nullptr)
        return SwapSelected(dc->brush, HBRUSH(object));
    if (dynamic_cast<FontObject*>(found) != nullptr)
        return SwapSelected(dc->font, HFONT(object));
    return nullptr;
}

HGDIOBJ GetStockObject(int index)
{
    if (index < 0 || index >= kStockObjectCount)
        return nullptr;
    return State().stock[std::size_t(index)];
}

BOOL DeleteObject(HGDIOBJ handle)
{
    GdiObject* object = State().objects.Find(handle.value);
    if (object == nullptr)
        return FALSE;
    // Tested before the selections count, so deleting a stock object reports success even while it
    // is selected.
    if (object->stock)
        return TRUE;
    if (object->selections > 0)
        return FALSE;
    State().objects.Remove(handle.value);
    return TRUE;
}

int GetObject(HGDIOBJ handle, int size, void* out)
{
    if (out == nullptr || size <= 0)
        return 0;
    if (const auto* bitmap = Find<BitmapObject>(handle)) {
        BITMAP description;
        description.bmWidth = std::int16_t(bitmap->width);
        description.bmHeight = std::int16_t(bitmap->height);
        // Rows are counted in whole 16-bit words: 17 pixels at 1 bit give (17 + 15) / 16 * 2 = 4
        // bytes, and 5 pixels at 8 bits give 55 / 16 * 2 = 6.
        description.bmWidthBytes = std::int16_t((bitmap->width * bitmap->bits_pixel + 15) / 16 * 2);
        description.bmPlanes = 1;
        description.bmBitsPixel = BYTE(bitmap->bits_pixel);
        // A smaller buffer gets just the leading bytes of the description, and the return value
        // tells how many.
        const int bytes = std::min(size, int(sizeof description));
        std::memcpy(out, &description, std::size_t(bytes));
        return bytes;
    }
    if (const auto* palette = Find<PaletteObject>(handle)) {
        if (size < int(sizeof(WORD)))
            return 0;
        const WORD count = WORD(palette->entries.size());
        std::memcpy(out, &count, sizeof count);
        return int(sizeof count);
    }
    return 0;
}

int GetDeviceCaps(HDC handle, int index)
{
    const DeviceContext* dc = FindDC(handle);
    if (dc == nullptr)
        return 0;
    const GdiState& state = State();
    const bool page = dc->kind == DcKind::Page;
    const bool palette_display = !page && state.display_bits == 8;
    // Memory and window contexts report the whole screen, not their own bitmap or surface. A page
    // must have a surface, which is read here whatever index is asked for.
    const int width = page ? dc->surface->Width() : state.screen_width;
    const int height = page ? dc->surface->Height() : state.screen_height;
    switch (index) {
    case DRIVERVERSION: return 0x30A;
    case TECHNOLOGY: return page ? DT_RASPRINTER : DT_RASDISPLAY;
    // Millimetres, with 25.4 per inch scaled by ten to stay in integers: 640 pixels at 96 dots per
    // inch give 162560 / 960 = 169.
    case HORZSIZE: return width * 254 / (dc->dots_per_inch * 10);
    case VERTSIZE: return height * 254 / (dc->dots_per_inch * 10);
    case HORZRES: return width;
    case VERTRES: return height;
    case BITSPIXEL: return page ? 24 : state.display_bits;
    case PLANES: return 1;
    // A palette display counts just its 20 static colours; at 4 bits the result is 16 and at 1 bit
    // it is 2.
    case NUMCOLORS: return page ? -1 : palette_display ? 20 : 1 << state.display_bits;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | (palette_display ? RC_PALETTE : 0);
    case LOGPIXELSX:
    case LOGPIXELSY: return dc->dots_per_inch;
    case SIZEPALETTE: return palette_display ? 256 : 0;
    case NUMRESERVED: return palette_display ? 20 : 0;
    case COLORRES: return palette_display ? 18 : 0;
    default: return 0;
    }
}
