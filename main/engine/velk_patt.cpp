#include "main/engine/velk_patt.h"

#include <algorithm>

#include "platform/gdi/device_context.h"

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

std::int16_t TVelkPatt::Add(HBITMAP bitmap, HPALETTE palette)
{
    if (NumPatt >= kMaxPatterns)
        return 0;
    Bitmaps[NumPatt] = bitmap;
    Palettes[NumPatt] = palette;
    ++NumPatt;
    return 1;
}

std::int16_t TVelkPatt::Remove(std::int16_t index)
{
    if (!Holds(index))
        return 1;
    DeleteObject(Bitmaps[index]);
    DeleteObject(Palettes[index]);
    std::copy(Bitmaps + index + 1, Bitmaps + NumPatt, Bitmaps + index);
    std::copy(Palettes + index + 1, Palettes + NumPatt, Palettes + index);
    --NumPatt;
    Bitmaps[NumPatt] = HBITMAP();
    Palettes[NumPatt] = HPALETTE();
    return 1;
}
