/*
 * Keeps bitmaps and palettes in two parallel arrays whose slots 0 to NumPatt - 1 are filled
 * without gaps. Patterns enter through Add, directly or by way of the GIF and resource loaders,
 * and ownership of their handles passes with them. The current index is checked at each use, so it
 * may name no pattern while the collection is still being filled.
 */
#include "main/engine/velk_patt.h"

#include <algorithm>

#include "graphics/gif/gif_front_end.h"
#include "platform/gdi/device_context.h"
#include "platform/owl/module.h"
#include "platform/owl/window.h"
#include "platform/resource/load_resources.h"

TVelkPatt::TVelkPatt(TWindow* owner, const char* folder, std::int16_t initial_index)
    : Owner(owner), Folder(folder ? folder : ""), CurIndex(initial_index)
{
}

TVelkPatt::~TVelkPatt()
{
    for (int i = 0; i < NumPatt; ++i) {
        DeleteObject(Bitmaps[i]);
        DeleteObject(Palettes[i]);
    }
}

void TVelkPatt::SetCurrent(std::int16_t index)
{
    if (Holds(index))
        CurIndex = index;
}

HBITMAP TVelkPatt::GetBitmap() const { return Holds(CurIndex) ? Bitmaps[CurIndex] : HBITMAP(); }

HPALETTE TVelkPatt::GetPalette() const { return Holds(CurIndex) ? Palettes[CurIndex] : HPALETTE(); }

void TVelkPatt::KeepCurrentInRange()
{
    // With no patterns held, 0 names nothing either, and the getters still return null.
    if (!Holds(CurIndex))
        CurIndex = 0;
}

std::int16_t TVelkPatt::Add(HBITMAP bitmap, HPALETTE palette)
{
    if (NumPatt >= kMaxPatterns)
        return 0;
    Bitmaps[NumPatt] = bitmap;
    Palettes[NumPatt] = palette;
    ++NumPatt;
    return 1;
}

std::int16_t TVelkPatt::AddGifFile(const char* file_name)
{
    if (NumPatt >= kMaxPatterns)
        return 0;
    // The frame has no parent, so the reader reports no progress.
    TGifIntf reader(GetParent(Owner->HWindow), Owner->HWindow);
    const HBITMAP bitmap = reader.ReadGifFile(file_name);
    if (!bitmap) {
        // The palette of a global table is made before the picture and is ours even now.
        DeleteObject(reader.GifPalette);
        return 0;
    }
    // Both handles pass to the collection here; the reader's palette must not be deleted
    // afterwards.
    return Add(bitmap, reader.GifPalette);
}

std::int16_t TVelkPatt::AddResource(const char* resource_name)
{
    const HBITMAP bitmap = LoadBitmap(Owner->GetModule()->GetInstance(), resource_name);
    if (!bitmap)
        return 0;
    // The bitmap is loaded before the count is checked, so a refused one is still ours to delete.
    if (!Add(bitmap, HPALETTE())) {
        DeleteObject(bitmap);
        return 0;
    }
    return 1;
}

std::int16_t TVelkPatt::Remove(std::int16_t index)
{
    if (!Holds(index))
        return 1;
    // The handles must be deleted before the copies below overwrite them.
    DeleteObject(Bitmaps[index]);
    DeleteObject(Palettes[index]);
    // Removing index 1 of four moves slots 2 and 3 down to 1 and 2.
    std::copy(Bitmaps + index + 1, Bitmaps + NumPatt, Bitmaps + index);
    std::copy(Palettes + index + 1, Palettes + NumPatt, Palettes + index);
    --NumPatt;
    // The vacated slot still repeats the last handle after the move, or holds a deleted one if the
    // last pattern was removed.
    Bitmaps[NumPatt] = HBITMAP();
    Palettes[NumPatt] = HPALETTE();
    return 1;
}
