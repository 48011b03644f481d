// TVelkPatt, the main frame's collection of at most twenty dot patterns: a bitmap and its
// palette per slot, one of them current. The generator tiles the current pattern's bitmap and
// takes its palette for the stereogram. The collection owns every bitmap and palette it holds.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/wintypes.h"

class TWindow;

class TVelkPatt {
public:
    static constexpr int kMaxPatterns = 20;

    TVelkPatt(TWindow* owner, const char* folder, std::int16_t initial_index);
    virtual ~TVelkPatt();
    TVelkPatt(const TVelkPatt&) = delete;
    TVelkPatt& operator=(const TVelkPatt&) = delete;

    // Sets the current index when it names a held pattern; otherwise nothing changes.
    void SetCurrent(std::int16_t index);
    std::int16_t GetCurrent() const { return CurIndex; }
    std::int16_t GetCount() const { return NumPatt; }
    // The current pattern's bitmap and palette; null when the current index holds no pattern.
    HBITMAP GetBitmap() const;
    HPALETTE GetPalette() const;
    // Takes over a bitmap and its palette (which may be null) into the next slot: 1, or 0 when
    // twenty patterns are held (nothing is taken over then).
    std::int16_t Add(HBITMAP bitmap, HPALETTE palette);
    // Removes and deletes the pattern at index, moving the later ones down; always 1.
    std::int16_t Remove(std::int16_t index);

    HBITMAP Bitmaps[kMaxPatterns] = {};
    HPALETTE Palettes[kMaxPatterns] = {};
    TWindow* Owner;
    std::string Folder;
    std::int16_t CurIndex;
    std::int16_t NumPatt = 0;

private:
    bool Holds(std::int16_t index) const { return index >= 0 && index < NumPatt; }
};
